#pragma once

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QPrinter;

// The print set-up: which printer the program prints on, and, through the
// page set-up, its paper, orientation and margins. Cancel leaves the
// printer as it was.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrintSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void ApplyChosenPrinter();

    QPrinter& printer_;
    QComboBox* printers_;
    const QString printerBefore_;
    const QPageLayout layoutBefore_;
};
