/*
 * Prints and previews the one-page document on the printer the object keeps. The print dialog,
 * direct printing and the preview all end in PrintOn, which opens a painter on the given printer
 * and hands the renderer the printable rectangle. The preview pointer is set only while its modal
 * loop runs, so ClosePreview reaches it only then.
 */
#include "ui/print/DocumentPrinter.h"

#include "ui/print/PrintPreview.h"
#include "ui/print/PrintSetupDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

bool DocumentPrinter::Print(QWidget* parent, const PageRenderer& page)
{
    QPrintDialog dialog(&printer_, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // PrintOn runs only after the user accepts; a cancel returns false.
    return dialog.exec() == QDialog::Accepted && PrintOn(printer_, page);
}

bool DocumentPrinter::PrintDirect(const PageRenderer& page) { return HasPrinter() && PrintOn(printer_, page); }

bool DocumentPrinter::HasPrinter()
{
    // Qt falls back to PDF output when the system has no printer.
    return printer_.outputFormat() == QPrinter::PdfFormat ? !printer_.outputFileName().isEmpty()
                                                          : !printer_.printerName().isEmpty();
}

bool DocumentPrinter::SelectPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    printer_.setPrinterName(info.printerName());
    return true;
}

void DocumentPrinter::PageSetup(QWidget* parent)
{
    PrintSetupDialog dialog(printer_, parent);
    dialog.exec();
}

void DocumentPrinter::Preview(QWidget* parent, int& pages, const QList<QAction*>& toolbarActions,
                              const PageRenderer& page)
{
    PrintPreview preview(printer_, parent);
    QObject::connect(&preview, &PrintPreview::paintRequested, &preview,
                     [page](QPrinter* printer) { PrintOn(*printer, page); });
    if (pages != 0)
        preview.SetPagesSideBySide(pages);
    preview.AddToolbarActions(toolbarActions);
    preview_ = &preview;
    preview.exec();
    // Cleared once exec returns, so a later ClosePreview does nothing.
    preview_ = nullptr;
    pages = preview.PagesSideBySide();
}

void DocumentPrinter::ClosePreview()
{
    if (preview_)
        preview_->close();
}

// The painter's origin is the printable area's top-left corner; the
// printer's own size is that area's.
bool DocumentPrinter::PrintOn(QPrinter& printer, const PageRenderer& page)
{
    QPainter painter;
    // A painter that cannot start on the printer gives false before anything is drawn; end reports
    // whether the page went out.
    if (!painter.begin(&printer))
        return false;
    page(painter, QRect(0, 0, printer.width(), printer.height()));
    return painter.end();
}
