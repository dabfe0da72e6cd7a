#include "ui/shell/SingleInstance.h"

#include "core/platform/FilePaths.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

// A later start sends the path's bytes as the system names the file (a
// QDataStream byte array: a 32-bit length, then the bytes); the first start
// answers with one byte once it has them, before it opens the file, so that
// a message box shown by the open does not keep the later start waiting.
namespace {

constexpr char kTaken = 'k';
constexpr qint64 kLengthBytes = 4;

} // namespace

SingleInstance::SingleInstance(QString socketPath, std::chrono::milliseconds silenceLimit, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), silenceLimit_(silenceLimit)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

// A crowd of connections makes room for the newest: a later start that
// connects now is served, and the oldest idle peer goes.
void SingleInstance::Accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (open_.size() >= kMaxConnections) {
            QLocalSocket* oldest = open_.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
        open_.append(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] { open_.removeOne(socket); });
        socket->setReadBufferSize(kLengthBytes + kMaxMessageBytes);
        auto* silence = new QTimer(socket);
        silence->setSingleShot(true);
        connect(silence, &QTimer::timeout, socket, &QLocalSocket::abort);
        silence->start(silenceLimit_);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Answer(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
    // A server that could not take a connection closes: listen again.
    if (!server_.isListening())
        Listen();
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
    const QByteArray length = socket->peek(kLengthBytes);
    if (length.size() < kLengthBytes)
        return; // the rest is still on its way
    const quint32 declared = qFromBigEndian<quint32>(length.constData());
    if (declared > kMaxMessageBytes) { // also a null array's 0xFFFFFFFF
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + declared)
        return;
    socket->skip(kLengthBytes);
    const QByteArray path = socket->read(declared);
    disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr); // one path a connection
    socket->putChar(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    // Told from the event loop, once this connection is left alone.
    QMetaObject::invokeMethod(
        this, [this, received = PathFromNative(path)] { emit pathReceived(received); }, Qt::QueuedConnection);
}
