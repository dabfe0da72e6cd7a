/*
 * Lets the user pick the printer and, through the standard page set-up, its paper and margins,
 * writing straight into the shared printer. The name and page layout are kept at construction. If
 * the dialog is cancelled, done puts both back, even after the page set-up has changed them. OK
 * applies the chosen name.
 */
#include "ui/print/PrintSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), printers_(new QComboBox(this)), printerBefore_(printer.printerName()),
      layoutBefore_(printer.pageLayout())
{
    setWindowTitle(tr("Настройка печати"));
    const QStringList names = QPrinterInfo::availablePrinterNames();
    printers_->addItems(names);
    // With no printers the list holds one disabled line, which ApplyChosenPrinter never applies.
    if (names.isEmpty()) {
        printers_->addItem(tr("Принтеры не установлены"));
        printers_->setEnabled(false);
    }
    // A printer with no name yet shows the system default. A name missing from the list makes
    // findText return -1, which max turns into the first entry.
    const QString current = printer_.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName() : printerBefore_;
    printers_->setCurrentIndex(std::max(0, printers_->findText(current)));

    auto* page = new QPushButton(tr("&Бумага и поля..."), this);
    connect(page, &QPushButton::clicked, this, [this] {
        // The page set-up offers the paper of the printer chosen here.
        ApplyChosenPrinter();
        QPageSetupDialog(&printer_, this).exec();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&Принтер:"), printers_);
    layout->addRow(page);
    layout->addRow(buttons);
}

void PrintSetupDialog::ApplyChosenPrinter()
{
    if (printers_->isEnabled())
        printer_.setPrinterName(printers_->currentText());
}

void PrintSetupDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        ApplyChosenPrinter();
    } else {
        // Cancel, Escape or closing the window come here, and both values are restored, since the
        // page set-up has already written into the printer.
        printer_.setPrinterName(printerBefore_);
        printer_.setPageLayout(layoutBefore_);
    }
    QDialog::done(result);
}
