#pragma once
// The real main window over the test database: each test gets emptied tables,
// a configuration folder of its own and a fresh window, shown and active as the
// program shows it. A dialog that comes up unplanned fails the test at once.
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "support/test_env.h"

namespace app_test {

class main_window_test : public test_env::db_test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the window and waits until the focus has settled.
    void open_window();
    void close_window();

    // Adds an operator row; returns its boss_id.
    static std::string add_operator(const std::string& tel, const std::string& name, const std::string& key);

    // Waits until the login-name list holds `count` items with item `current` current.
    static ::testing::AssertionResult wait_for_login_names(int count, int current);

    // Logs in through the window: types the name and the password, clicks the button.
    static void log_in(const std::string& tel, const std::string& password);

    std::unique_ptr<QWidget> window;

private:
    // A dialog that the test neither answered through the seam nor waits for
    // fails the test, saying its text, and is closed: nothing hangs on it.
    std::unique_ptr<QTimer> watchdog_;
};

// The balloon tip as shown last: its text (GBK) and the screen point it points at.
struct balloon_state {
    bool shown = false;
    std::string text;
    QPoint point;
};
balloon_state balloon();
// Hides the balloon tip, so that a later check sees only a balloon shown after this.
void hide_balloon();

// Saves the window into the PNG file that NZT_SCREENSHOT names: the picture tests.
// A window of its own that lies over it (a dialog, a calendar pop-up) is drawn
// at its place on the screen, as the operator sees the two.
::testing::AssertionResult save_screenshot(QWidget& window, QWidget* over = nullptr);

// Readable GBK in assertion output.
std::string u8(const std::string& gbk);

}  // namespace app_test
