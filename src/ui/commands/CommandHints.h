#pragma once

#include <QObject>

class QAction;
class QFont;
class QIcon;
class QStatusBar;

// Shows a command's texts wherever the pointer rests on it, greyed or not:
// the first line of its prompt in the status bar while the pointer is over a
// menu item (Qt says nothing for a disabled one), and, over a toolbar button,
// a tooltip with the button's picture, its name in bold, a line and its
// description. Install it on the application.
class CommandHints : public QObject {
    Q_OBJECT
public:
    explicit CommandHints(QStatusBar& statusBar, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The description never makes the tooltip wider than this; a shorter one
    // stays on one line.
    static constexpr int kMaxDescriptionWidth = 200;

    // The tooltip's rich text for a command shown with `icon`, `name` and
    // `description`, laid out for `font`; the name alone when the description
    // says the same.
    static QString TooltipText(const QIcon& icon, const QString& name, const QString& description, const QFont& font);

private:
    bool ShowTooltip(QObject* watched, QEvent* event) const;
    void ShowGreyedPrompt(QObject* watched, QEvent* event);

    QStatusBar& statusBar_;
    // The greyed item whose prompt the status bar shows, if any.
    QAction* prompted_ = nullptr;
};
