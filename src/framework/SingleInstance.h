#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalSocket;

// One program window for every file the desktop opens. The first start
// listens on a local socket of the user's own; a later start hands it the
// path of its file and ends, and the first opens the file in its window.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A first start that does not answer within this time is given up on.
    static constexpr std::chrono::milliseconds kAnswerTime{3000};

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // Hands `path` to the running first start. True when it took the path;
    // false when none runs or it did not answer in time.
    bool HandOver(const QString& path) const;

    // Listens for the paths of later starts, taking over a socket that a
    // start which ended without closing it left behind (a crash). False when
    // another start listens already or the socket cannot be made.
    bool Listen();

signals:
    void pathReceived(const QString& path);

private:
    void Answer(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer server_;
};
