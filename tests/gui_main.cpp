#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for every window test, on the platform the test command chose.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
