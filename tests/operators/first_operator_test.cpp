// The first-operator command, run as a program against the test database.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

// Holds the raw status that waitpid fills in, so tests read it through WIFEXITED, WEXITSTATUS and
// the signal macros; it stays -1 until waitpid succeeds.
struct outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// Starts the command with the test's configuration folder and the given
// password (none: unset); its output goes to a pipe.
pid_t start_command(const char* password, int& output_fd)
{
    // When pipe fails, -1 is returned as the pid, which each test rejects with ASSERT_GT(pid, 0).
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return -1;
    const pid_t pid = fork();
    // In the child both standard output and standard error go to the one write end, so the two
    // streams arrive mixed in a single string; the original descriptors are closed so that only
    // the duplicates keep the pipe open.
    if (pid == 0) {
        dup2(pipe_fds[1], 1);
        dup2(pipe_fds[1], 2);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        // No terminal: a command that would ask ends instead.
        setsid();
        if (password)
            setenv("NZT_CHIEF_PASSWORD", password, 1);
        else
            unsetenv("NZT_CHIEF_PASSWORD");
        // The path is passed again as argv[0]; if exec fails, _exit(127) ends the child without
        // running the test program's exit handlers.
        execl(NZT_FIRST_OPERATOR, NZT_FIRST_OPERATOR, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its copy of the write end, or the read loop in finish_command would
    // never see end of file.
    close(pipe_fds[1]);
    output_fd = pipe_fds[0];
    return pid;
}

outcome finish_command(pid_t pid, int output_fd)
{
    outcome result;
    char buffer[4096];
    // Reads until read returns 0 (every write end closed) or an error, and only then waits, so a
    // child with much output cannot block on a full pipe before it is reaped.
    for (ssize_t n; (n = read(output_fd, buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
    close(output_fd);
    waitpid(pid, &result.status, 0);
    return result;
}

using FirstOperatorCommand = test_env::db_test;

// All four commands are started before any is waited on, so they run at the same time against one
// database; each must exit with 0, exactly one may report the addition, and the table must end
// with a single Chief row.
TEST_F(FirstOperatorCommand, CommandsAtOnceAddOneChief)
{
    constexpr int commands = 4;
    std::vector<std::pair<pid_t, int>> started;
    for (int i = 0; i < commands; ++i) {
        int fd = -1;
        const pid_t pid = start_command("Secret1", fd);
        ASSERT_GT(pid, 0);
        started.emplace_back(pid, fd);
    }
    int added = 0;
    for (const auto& [pid, fd] : started) {
        const outcome result = finish_command(pid, fd);
        EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0) << result.output;
        if (result.output.find("operator Chief added") != std::string::npos) ++added;
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM bosslist"), "1");
    EXPECT_EQ(test_env::sql_value("SELECT boss_tel FROM bosslist"), "Chief");
}

// With the database pointed at nothing, the command must exit with 1, pass on the client library's
// message with the host it tried, and add no row.
TEST_F(FirstOperatorCommand, SaysTheClientLibrarysErrorWhenItCannotConnect)
{
    test_env::point_db_at_nothing();
    int fd = -1;
    const pid_t pid = start_command("Secret1", fd);
    ASSERT_GT(pid, 0);
    const outcome result = finish_command(pid, fd);
    EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 1);
    // The library's own words name the host it tried.
    EXPECT_NE(result.output.find("cannot connect"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("127.0.0.2"), std::string::npos) << result.output;
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM bosslist"), "0");
}

// Reads the terminal until the text appears or the time is up.
bool read_until(int fd, const std::string& text, std::string& seen)
{
    // The 10-second deadline is checked between polls of at most 100 ms each; a read of 0 or an
    // error, as when the command closes its side of the terminal, ends the wait with false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, n);
    }
    return true;
}

// forkpty gives the command a real terminal, so it prompts instead of ending; the test writes the
// terminal's own interrupt character, so SIGINT comes from the terminal rather than from kill.
TEST_F(FirstOperatorCommand, CtrlCAtThePasswordPromptRestoresEcho)
{
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        unsetenv("NZT_CHIEF_PASSWORD");
        execl(NZT_FIRST_OPERATOR, NZT_FIRST_OPERATOR, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string seen;
    const bool asked = read_until(terminal, "Password for the operator Chief: ", seen);
    EXPECT_TRUE(asked) << seen;
    termios settings{};
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    // The master and the command's side share one set of terminal settings, so reading them
    // through the master shows whether the command turned echo off.
    EXPECT_FALSE(settings.c_lflag & ECHO) << "echo is off while the password is typed";
    const char interrupt = static_cast<char>(settings.c_cc[VINTR]);
    ASSERT_EQ(write(terminal, &interrupt, 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    // The command must both die by SIGINT, not exit, and leave echo back on, checked after it is
    // gone; no operator row may be added.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    EXPECT_TRUE(settings.c_lflag & ECHO) << "Ctrl-C left the terminal without echo";
    close(terminal);
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM bosslist"), "0");
}

}  // namespace
