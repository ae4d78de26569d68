// Where a click lands is the window system's decision, so it is tested with
// real input: an X server of the tests' own (Xvfb), the xcb platform, and
// clicks sent through the XTest extension, as a mouse would send them.
// Skipped, saying why, only where no X server can be started.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/x_clicks.h"

using namespace Qt::StringLiterals;

namespace {

// The X server of this run: its display (":N"), or why there is none.
struct x_server {
    pid_t pid = 0;
    std::string display;
    std::string failure;
};
x_server server;

// Starts Xvfb on a display number it finds free itself (-displayfd), so runs
// side by side do not meet.
x_server start_x_server()
{
    int number[2];
    if (pipe(number) != 0) return {0, {}, "no pipe for the display number"};
    const pid_t pid = fork();
    if (pid < 0) return {0, {}, "cannot fork for Xvfb"};
    if (pid == 0) {
        close(number[0]);
        const std::string fd = std::to_string(number[1]);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(number[1]);
    std::string display;
    pollfd readable{number[0], POLLIN, 0};
    char c = 0;
    while (poll(&readable, 1, 10'000) > 0 && read(number[0], &c, 1) == 1 && c != '\n') display += c;
    close(number[0]);
    if (display.empty() || c != '\n') {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return {0, {}, "no X server could be started (Xvfb, package xvfb)"};
    }
    return {pid, ":" + display, {}};
}

void stop_x_server()
{
    if (server.pid <= 0) return;
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

class RealInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (server.pid <= 0) GTEST_SKIP() << server.failure;
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 300);
        ui::set_main_window(window.get());
        button = new QPushButton(u"确定"_s, window.get());
        button->setGeometry(100, 100, 120, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        centre = button->mapToGlobal(button->rect().center());
    }

    void TearDown() override
    {
        if (!window) return;  // skipped: there is no application either
        ui::set_main_window(nullptr);
        window.reset();
    }

    QLabel* tip() const { return window->findChild<QLabel*>(u"气球提示框1"_s); }

    // Clicks at the button's centre and waits for the click to arrive, or
    // gives up after a while: a click eaten by a window over it never does.
    bool button_takes_a_click()
    {
        const int before = clicks;
        if (!x_input::click_at(server.display, centre.x(), centre.y())) return false;
        return test_env::wait_until([&] { return clicks == before + 1; }, 2000);
    }

    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
    QPoint centre;
    int clicks = 0;
};

TEST_F(RealInput, ClicksGoThroughTheBalloonToTheButtonUnderIt)
{
    ASSERT_TRUE(button_takes_a_click()) << "a click on the bare button";

    // The body lies over the button: the pointer's tip 20 pixels below its centre.
    const auto show = [&](const char* text) { ui::show_balloon(text, centre.x(), centre.y() + 20, -1, true); };
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a balloon just shown", [&] { show("新增成功\r\n\r\n请继续"); }},
        {"its text replaced while it is up", [&] { show("操作成功\r\n\r\n请继续"); }},
        {"shown again after it went",
         [&] {
             tip()->hide();
             ASSERT_TRUE(test_env::wait_until([&] { return !tip()->windowHandle()->isExposed(); }, 2000));
             show("充值成功\r\n\r\n请继续");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        ASSERT_NE(tip(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tip()));
        ASSERT_TRUE(tip()->geometry().contains(centre)) << "the balloon must lie over the button";
        EXPECT_TRUE(button_takes_a_click());
        EXPECT_TRUE(tip()->isVisible()) << "the click went through, it did not close the balloon";
    }
}

}  // namespace

// The X server first, then the application on it; whatever the environment
// said (the test command sets the offscreen platform), this one runs on X.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    server = start_x_server();
    if (server.pid <= 0) return RUN_ALL_TESTS();  // every test says why it is skipped
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    int code = 0;
    {
        QApplication application(argc, argv);
        code = RUN_ALL_TESTS();
        ui::end_tasks();
    }
    stop_x_server();
    return code;
}
