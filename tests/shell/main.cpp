#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Two screens side by side, as a desk with a second monitor has them.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" PELIX_FIXTURES "/screens.json", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
