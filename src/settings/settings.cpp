#include "settings/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace settings {

namespace {

// A line without its line ending; a file written on Windows ends lines with "\r\n".
struct line {
    std::string text;
    std::string ending;
};

// Only a regular file is read: a FIFO or a device in its place would block
// or never end, and the window would never appear.
std::optional<std::string> read_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> content;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        content.emplace();
        char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                content->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                content.reset();
                break;
            }
        }
    }
    ::close(fd);
    return content;
}

std::vector<line> split_lines(const std::string& content)
{
    std::vector<line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back({content.substr(start), ""});
            break;
        }
        std::size_t text_end = end;
        if (text_end > start && content[text_end - 1] == '\r') --text_end;
        lines.push_back({content.substr(start, text_end - start), content.substr(text_end, end + 1 - text_end)});
        start = end + 1;
    }
    return lines;
}

// The section named by a line "[name]". GBK trail bytes can be "]", so the
// name runs to the last "]" of the line.
std::optional<std::string> section_of(const std::string& text)
{
    if (text.empty() || text[0] != '[') return std::nullopt;
    const std::size_t close = text.rfind(']');
    if (close == std::string::npos || close == 0) return std::nullopt;
    return text.substr(1, close - 1);
}

// The key of a line "key=value"; "=" never occurs inside a GBK character.
bool line_has_key(const std::string& text, const std::string& key)
{
    return text.size() > key.size() && text[key.size()] == '=' && text.compare(0, key.size(), key) == 0;
}

struct found {
    std::optional<std::size_t> key_line;     // the line holding the key
    std::optional<std::size_t> section_end;  // one past the last line of the first matching section
};

// The first occurrence of the key in a section of that name decides, as it
// does for the reader.
found find_key(const std::vector<line>& lines, const std::string& section, const std::string& key)
{
    found result;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = section_of(lines[i].text)) {
            if (inside && !result.section_end) result.section_end = i;
            inside = *name == section;
            continue;
        }
        if (inside && line_has_key(lines[i].text, key)) {
            result.key_line = i;
            return result;
        }
    }
    if (inside && !result.section_end) result.section_end = lines.size();
    return result;
}

bool has_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Writes the whole content to a temporary file next to the target and renames
// it over the target.
void replace_file(const std::string& path, const std::string& content)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return;
    bool ok = true;
    for (std::size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

}  // namespace

std::string config_home()
{
    // The XDG rule: a relative or empty value is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0]) {
        home = env;
    } else {
        // Reentrant: the login-name fill reads settings on its own thread.
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    return home + "/.config";
}

std::string ini_path() { return config_home() + "/nzt.ini"; }

std::string read_value(const std::string& section, const std::string& key)
{
    const auto content = read_file(ini_path());
    if (!content) return {};
    const auto lines = split_lines(*content);
    const found where = find_key(lines, section, key);
    if (!where.key_line) return {};
    return lines[*where.key_line].text.substr(key.size() + 1);
}

void write_value(const std::string& section, const std::string& key, const std::string& value)
{
    if (has_line_break(section) || has_line_break(key) || has_line_break(value)) return;
    if (key.find('=') != std::string::npos) return;

    std::error_code error;
    std::filesystem::create_directories(config_home(), error);
    const std::string path = ini_path();
    const auto content = read_file(path);
    // An existing file that cannot be read, or is no regular file, must not be
    // replaced by one that holds only this key.
    if (!content && ::access(path.c_str(), F_OK) == 0) return;

    auto lines = split_lines(content.value_or(""));
    const std::string ending = lines.empty() || lines.front().ending.empty() ? "\n" : lines.front().ending;
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = ending;

    const std::string entry = key + "=" + value;
    const found where = find_key(lines, section, key);
    if (where.key_line) {
        lines[*where.key_line].text = entry;
    } else if (where.section_end) {
        // After the section's last non-blank line, so a blank line that
        // separates it from the next section stays where it is.
        std::size_t at = *where.section_end;
        while (at > 0 && lines[at - 1].text.empty()) --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line{entry, ending});
    } else {
        lines.push_back({"[" + section + "]", ending});
        lines.push_back({entry, ending});
    }

    std::string out;
    for (const auto& l : lines) out += l.text + l.ending;
    replace_file(path, out);
}

}  // namespace settings
