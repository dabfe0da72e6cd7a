#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests run inside an application object, as the program does, so that
// paths beside the executable and Qt's plugins resolve.
int main(int argc, char** argv)
{
    // The atlas imported from the game goes to a place of this run's own,
    // never to the user's, for this process and the programs it starts.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
