// The one-window socket: later starts hand their paths over; whatever else
// connects is held to what a later start sends, and the socket stays.

#include "TestFiles.h"

#include "ui/shell/SingleInstance.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Short enough for the silent peer's test not to wait long, long enough for
// a crowd of idle peers to stand while a later start gets through.
constexpr std::chrono::milliseconds kSilenceLimit{300};

class OneWindowSocket : public ::testing::Test {
protected:
    OneWindowSocket() { EXPECT_TRUE(first.Listen()); }

    // A later start's hand-over, run beside the first start's event loop.
    bool HandOver(const QString& path)
    {
        std::atomic<int> taken{-1};
        std::thread later([&] { taken = SingleInstance(socketPath).HandOver(path) ? 1 : 0; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return taken >= 0; }, 10000));
        later.join();
        return taken == 1;
    }

    // A peer that sends `bytes` and then keeps the connection open.
    std::unique_ptr<QLocalSocket> Peer(const QByteArray& bytes)
    {
        auto peer = std::make_unique<QLocalSocket>();
        peer->connectToServer(socketPath);
        EXPECT_TRUE(peer->waitForConnected(2000));
        peer->write(bytes);
        peer->flush();
        return peer;
    }

    static bool CutOff(const QLocalSocket& peer, int withinMilliseconds)
    {
        return QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, withinMilliseconds);
    }

    TestFiles files;
    const QString socketPath = files.Path("velmora.socket");
    SingleInstance first{socketPath, kSilenceLimit};
    QSignalSpy received{&first, &SingleInstance::pathReceived};
};

TEST_F(OneWindowSocket, APathIsToldAfterTheLaterStartHasItsAnswer)
{
    for (const QString& path : {QStringLiteral("/maps/Остров.mp2"), QString()}) {
        received.clear();
        EXPECT_TRUE(HandOver(path));
        EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 2000));
        EXPECT_EQ(received.value(0).value(0).toString(), path);
    }
}

TEST_F(OneWindowSocket, PeersThatBreakTheLimitsAreCutOffAndTheSocketStays)
{
    QByteArray huge;
    QDataStream(&huge, QIODevice::WriteOnly) << quint32(0x7FFF'FFFF);
    huge += QByteArray(4096, 'x');
    const auto tooLong = Peer(huge);
    EXPECT_TRUE(CutOff(*tooLong, 2000)) << "a length beyond a path's";

    const auto silent = Peer({});
    EXPECT_TRUE(CutOff(*silent, 2 * int(kSilenceLimit.count()) + 1000)) << "a silent peer";

    std::vector<std::unique_ptr<QLocalSocket>> crowd;
    for (int i = 0; i < 3 * SingleInstance::kMaxConnections; ++i)
        crowd.push_back(Peer({}));
    QTest::qWait(100);
    EXPECT_TRUE(HandOver(QStringLiteral("/maps/A.mp2"))) << "a later start gets through a crowd of idle peers";
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 2000));
    EXPECT_TRUE(received.isEmpty() || received.value(0).value(0).toString() == "/maps/A.mp2");
}

} // namespace
