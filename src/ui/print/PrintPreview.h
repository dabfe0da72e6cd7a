#pragma once

#include <QDialog>

class QAction;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

// The print preview: the pages as they will print, one or two side by side,
// with zoom, and the caller's own commands (print, close) on its toolbar.
class PrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreview(QPrinter& printer, QWidget* parent = nullptr);

    // How many pages stand side by side: 1 or 2.
    int PagesSideBySide() const;
    void SetPagesSideBySide(int pages);

    // Buttons for `actions` at the end of the toolbar.
    void AddToolbarActions(const QList<QAction*>& actions);

signals:
    // The preview needs the pages drawn on `printer`.
    void paintRequested(QPrinter* printer);

private:
    void MakeReachableByKeyboard();

    QPrintPreviewWidget* pages_;
    QToolBar* toolBar_;
    QAction* singlePage_;
    QAction* facingPages_;
};
