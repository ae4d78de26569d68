// nzt-first-operator: creates the operator "Chief" when `bosslist` holds no
// operator yet. The password comes from NZT_CHIEF_PASSWORD or is asked twice at
// the terminal without echo; it is stored as an Argon2id hash, never in the clear.
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "common/gbk.h"
#include "db/connection.h"
#include "db/private_connection.h"
#include "db/statement.h"
#include "operators/password_hash.h"

namespace {

// The terminal's settings while echo is off, put back by a signal that ends
// the command (Ctrl-C at the prompt) as well as on the ordinary way.
int hidden_fd = -1;
termios shown_settings{};

extern "C" void restore_echo_and_end(int signal_number)
{
    if (hidden_fd >= 0) tcsetattr(hidden_fd, TCSAFLUSH, &shown_settings);
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// One line from the terminal with echo off; nullopt without a terminal.
std::optional<std::string> ask_hidden(const char* prompt)
{
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty) return std::nullopt;
    const int fd = fileno(tty);
    termios saved{};
    const bool have_termios = tcgetattr(fd, &saved) == 0;
    constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction previous[std::size(ending_signals)]{};
    if (have_termios) {
        shown_settings = saved;
        hidden_fd = fd;
        struct sigaction restore {};
        restore.sa_handler = restore_echo_and_end;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < std::size(ending_signals); ++i)
            sigaction(ending_signals[i], &restore, &previous[i]);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    // Asked only once echo is off, so nothing typed after the prompt shows.
    std::fputs(prompt, tty);
    std::fflush(tty);
    std::string line;
    int c;
    while ((c = std::fgetc(tty)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (have_termios) {
        tcsetattr(fd, TCSAFLUSH, &saved);
        hidden_fd = -1;
        for (std::size_t i = 0; i < std::size(ending_signals); ++i) sigaction(ending_signals[i], &previous[i], nullptr);
    }
    std::fputs("\n", tty);
    std::fclose(tty);
    if (c == EOF && line.empty()) return std::nullopt;
    return line;
}

std::optional<std::string> chief_password()
{
    if (const char* env = std::getenv("NZT_CHIEF_PASSWORD"); env && *env) return std::string(env);
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<std::string> first = ask_hidden("Password for the operator Chief: ");
        if (!first) {
            std::cerr << "no terminal to ask the password at; set NZT_CHIEF_PASSWORD\n";
            return std::nullopt;
        }
        if (first->empty()) {
            std::cerr << "the password may not be empty\n";
            continue;
        }
        std::optional<std::string> second = ask_hidden("The same password again: ");
        if (second && *second == *first) return first;
        std::cerr << "the two entries differ\n";
    }
    return std::nullopt;
}

bool operators_exist(MYSQL* connection, bool& exist)
{
    std::optional<db::record_set> count = db::query(connection, "SELECT COUNT(*) AS `n` FROM `nuanzutang`.`bosslist`");
    if (!count || count->row_count() != 1) {
        std::cerr << "cannot read the operators table: " << mysql_error(connection) << "\n";
        return false;
    }
    exist = count->number("n") > 0;
    return true;
}

// Serialises the check for an empty operators table and the insert across
// every first-operator command on the server; held until the connection ends.
constexpr const char* lock_name = "nuanzutang.first_operator";
constexpr const char* lock_wait_seconds = "60";

}  // namespace

int main()
{
    db::library_init();
    db::private_connection connection;  // closed on every way out
    if (!connection.get()) {
        std::cerr << "cannot connect to the database named in " << db::option_file_path() << ": " << connection.error()
                  << "\n";
        return 1;
    }
    bool exist = false;
    if (!operators_exist(connection.get(), exist)) return 1;
    if (exist) {
        std::cout << "operators exist already; none added\n";
        return 0;
    }

    std::optional<std::string> password = chief_password();
    if (!password) return 1;
    // The login compares the GBK bytes the window hands over.
    std::string gbk = common::utf8_to_gbk(*password);
    if (common::gbk_to_utf8(gbk) != *password) {
        std::cerr << "the password holds characters the program cannot keep (not GBK)\n";
        return 1;
    }
    const std::string hash = operators::hash_password(gbk);
    std::fill(gbk.begin(), gbk.end(), '\0');
    std::fill(password->begin(), password->end(), '\0');
    if (hash.empty()) {
        std::cerr << "cannot hash the password\n";
        return 1;
    }

    std::optional<db::record_set> locked =
        db::query(connection.get(), "SELECT GET_LOCK(?, ?) AS `locked`", {lock_name, lock_wait_seconds});
    if (!locked || locked->row_count() != 1 || locked->number("locked") != 1) {
        std::cerr << "cannot take the lock for adding the first operator: " << mysql_error(connection.get()) << "\n";
        return 1;
    }
    // Another command may have added one while the password was asked for.
    if (!operators_exist(connection.get(), exist)) return 1;
    if (exist) {
        std::cout << "operators exist already; none added\n";
        return 0;
    }
    if (!db::execute(connection.get(),
                     "INSERT INTO `nuanzutang`.`bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES (?, ?, ?)",
                     {"Chief", "Chief", hash})) {
        std::cerr << "cannot add the operator Chief: " << mysql_error(connection.get()) << "\n";
        return 1;
    }
    std::cout << "operator Chief added\n";
    return 0;
}
