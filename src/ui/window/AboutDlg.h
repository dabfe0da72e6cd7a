#pragma once

#include <QDialog>

// The About box: the program's icon, name and version, and its makers.
// "ОК", Enter and Esc close it; its caption has no close box.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
