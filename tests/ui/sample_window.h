#pragma once
// A small window built from a form of every kind of control, for the ui tests.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>

namespace ui_test {

class SampleWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control with that form name (UTF-16), found as the tests of the whole window find it.
    template <class T = QWidget>
    T* find(const char16_t* name) const
    {
        return window->findChild<T*>(QString::fromUtf16(name));
    }

    // Shows the window and waits until it is on the (offscreen) screen.
    void show_window();

    std::unique_ptr<QWidget> window;
};

}  // namespace ui_test
