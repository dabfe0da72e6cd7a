#include "framework/SingleInstance.h"

#include "framework/FilePaths.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>

// A later start sends the path's bytes as the system names the file; the
// first start answers with one byte once it has them, before it opens the
// file, so that a message box shown by the open does not keep the later start
// waiting.
namespace {

constexpr char kTaken = 'k';

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::HandOver(const QString& path) const
{
    const QDeadlineTimer deadline(kAnswerTime);
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    QDataStream out(&socket);
    out << PathToNative(path);
    socket.flush();
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::Listen()
{
    if (server_.listen(socketPath_))
        return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalSocket probe;
    probe.connectToServer(socketPath_);
    if (probe.waitForConnected(int(kAnswerTime.count())))
        return false; // a first start is there, busy or not
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

void SingleInstance::Answer(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.startTransaction();
    QByteArray path;
    in >> path;
    if (!in.commitTransaction())
        return; // the rest is still on its way
    socket->putChar(kTaken);
    socket->flush();
    emit pathReceived(PathFromNative(path));
}
