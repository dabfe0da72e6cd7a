#include <QCoreApplication>

#include <gtest/gtest.h>

// The tests run inside an application object, as the program does, so that
// paths beside the executable and Qt's plugins resolve.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
