#pragma once

#include <QObject>

class QFont;
class QString;

// Widens every dialog that opens, as far as it may grow, to show its whole
// title: the desktop elides a title wider than its window ("Настр… ечати").
// Installed on the application, it sees the dialogs of Qt's own too.
class DialogTitleWidth : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The width a window needs to show `title` in its title bar, beside the
    // window's icon and buttons.
    static int WidthFor(const QString& title, const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
