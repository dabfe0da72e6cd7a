#include "PrivatePlaces.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests run inside an application object, as the program does, so that
// paths beside the executable and Qt's plugins resolve.
int main(int argc, char** argv)
{
    // The atlas imported from the game, the desktop registration, the
    // settings and the program's socket go to places of this run's own,
    // never to the user's, for this process and the programs it starts.
    const QTemporaryDir root;
    PrivatePlaces(root.path()).ApplyToThisProcess();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
