#include "PrivatePlaces.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Widget tests run on Qt's offscreen platform unless told otherwise, so they
// need no display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings, the imported atlas and the search for the game use places of
    // this run's own, never the user's, and runs side by side do not share
    // them.
    const QTemporaryDir root;
    PrivatePlaces(root.path()).ApplyToThisProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
