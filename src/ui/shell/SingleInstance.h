#pragma once

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalSocket;

// One program window for every file the desktop opens. The first start
// listens on a local socket of the user's own; a later start hands it the
// path of its file and ends, and the first opens the file in its window.
//
// Whatever connects is held to what a later start sends: one path of at most
// kMaxMessageBytes, within kSilenceLimit; a peer that breaks a limit is cut
// off. At most kMaxConnections stay open at once, the oldest making room for
// the newest, and the first start goes on listening whatever peers do.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A first start that does not answer within this time is given up on.
    static constexpr std::chrono::milliseconds kAnswerTime{3000};
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kSilenceLimit{2000};
    static constexpr int kMaxConnections = 16;

    // A peer is cut off once it has been connected for `silenceLimit`.
    explicit SingleInstance(QString socketPath, std::chrono::milliseconds silenceLimit = kSilenceLimit,
                            QObject* parent = nullptr);

    // Hands `path` to the running first start. True when it took the path;
    // false when none runs or it did not answer in time.
    bool HandOver(const QString& path) const;

    // Listens for the paths of later starts, taking over a socket that a
    // start which ended without closing it left behind (a crash). False when
    // another start listens already or the socket cannot be made.
    bool Listen();

signals:
    // A later start's path, told once the start has had its answer and the
    // connection is done with: a slot may take its time.
    void pathReceived(const QString& path);

private:
    void Accept();
    void Answer(QLocalSocket* socket);

    QString socketPath_;
    std::chrono::milliseconds silenceLimit_;
    // Before the server: its connections, its children, leave the list as
    // the server goes.
    QList<QLocalSocket*> open_; // oldest first
    QLocalServer server_;
};
