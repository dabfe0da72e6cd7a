#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every message box shown while it lives, keeping their texts.
class MessageBoxWatcher {
public:
    MessageBoxWatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    const QStringList& Texts() const { return texts_; }
    // Their informative texts, and their detailed texts, in the same order.
    const QStringList& Details() const { return details_; }
    const QStringList& Detailed() const { return detailed_; }

private:
    void Poll()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts_ += box->text();
            details_ += box->informativeText();
            detailed_ += box->detailedText();
            box->accept();
        }
    }
    QTimer timer_;
    QStringList texts_;
    QStringList details_;
    QStringList detailed_;
};
