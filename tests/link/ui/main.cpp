#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The layout tests' screens: a laptop's 1024 x 768 and a smaller one beside it.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" PELIX_FIXTURES "/../../../editors/layout/fixtures/screens.json", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
