#include <gtest/gtest.h>

#include <QApplication>

#include "ui/platform.h"

// One QApplication for every window test, on the platform the test command chose.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    // No task may hand over to the application once it is gone.
    ui::end_tasks();
    return code;
}
