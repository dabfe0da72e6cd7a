#pragma once

#include <QPrinter>

#include <functional>

class QAction;
class QPainter;
class QWidget;

// The program's printer, kept for the whole run so that the page set-up and
// the printer chosen in the print dialog hold until the program ends, and the
// ways of printing the document on it. The document is one page; what it
// shows is drawn by the renderer each print or preview is given, which keeps
// what it draws for as long as that print or preview lasts.
class DocumentPrinter {
public:
    // Draws the document into `printable`, the page's printable area in device
    // pixels. Drawing nothing leaves a blank page.
    using PageRenderer = std::function<void(QPainter& painter, const QRect& printable)>;

    QPrinter& Printer() { return printer_; }

    // The print dialog, then the page on the printer chosen there. False when
    // the user cancelled or the printer refused the page.
    bool Print(QWidget* parent, const PageRenderer& page);

    // The page on the current printer, without a dialog. False when there is
    // no printer or it refused the page.
    bool PrintDirect(const PageRenderer& page);

    // Whether there is something to print on: a file named, or a printer of
    // the system's (with none installed there is no default either).
    bool HasPrinter();

    // Makes the printer named `name` the current one; false when no installed
    // printer has that name.
    bool SelectPrinter(const QString& name);

    // The print set-up: the printer, then paper, orientation and margins.
    void PageSetup(QWidget* parent);

    // Shows the page as it will print, modally. `pages` is how many pages
    // stand side by side (1 or 2; 0 leaves the preview's own choice) and is
    // set to the user's last choice when the preview closes. `toolbarActions`
    // go at the end of the preview's toolbar.
    void Preview(QWidget* parent, int& pages, const QList<QAction*>& toolbarActions, const PageRenderer& page);

    // Closes the preview, if one is shown.
    void ClosePreview();

private:
    static bool PrintOn(QPrinter& printer, const PageRenderer& page);

    QPrinter printer_{QPrinter::HighResolution};
    QWidget* preview_ = nullptr;
};
