#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // A laptop's 1024 x 768 screen and a smaller one beside it.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" PELIX_FIXTURES "/screens.json", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
