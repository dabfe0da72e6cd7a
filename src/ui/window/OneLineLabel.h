#pragma once

#include <QLabel>

// A label of exactly one line, present even when empty: a text too long for
// it ends in an ellipsis instead of wrapping, so nothing around it moves as
// its text changes.
class OneLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit OneLineLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
