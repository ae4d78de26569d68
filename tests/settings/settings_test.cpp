/*
 * Tests the settings INI file in a fresh configuration folder per test. `XDG_CONFIG_HOME` points
 * at a path under a `mkdtemp` folder and is restored afterwards. Values go through
 * `settings::write_value` and `read_value`, and the raw file bytes are checked after decoding from
 * GBK. The cases pin down the file's location, empty reads for anything missing, byte-exact round
 * trips, kept foreign lines and CRLF, first-occurrence lookup, refused line breaks, GBK trail
 * bytes and silent write failures. They also check that a FIFO or folder at the path is neither
 * read nor replaced.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "common/gbk.h"
#include "settings/settings.h"

namespace {

// Each test gets a configuration folder of its own.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is saved so `TearDown` can restore it, or unset the variable when there
        // was none.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        // `mkdtemp` rewrites the XXXXXX in place, so the name must be a writable array. A null
        // result fails the setup.
        char folder[] = "/tmp/nzt-settings-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root_ = folder;
        config_ = root_ + "/config";  // not there yet: the first write creates it
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override
    {
        if (saved_)
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root_);
    }

    std::string file_content() const
    {
        // Binary mode keeps CR bytes. A missing file reads as an empty string.
        std::ifstream in(settings::ini_path(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void put_file(const std::string& content) const
    {
        // `SetUp` does not create the folder, so this helper must.
        std::filesystem::create_directories(config_);
        std::ofstream(settings::ini_path(), std::ios::binary) << content;
    }

    std::optional<std::string> saved_;
    std::string root_, config_;
};

}  // namespace

TEST_F(SettingsFile, LivesDirectlyInTheConfigurationFolder)
{
    EXPECT_EQ(settings::ini_path(), config_ + "/nzt.ini");
    // An empty `XDG_CONFIG_HOME` falls back to `HOME/.config`. The check is skipped when `HOME` is
    // unset.
    setenv("XDG_CONFIG_HOME", "", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(settings::ini_path(), home + "/.config/nzt.ini");
    }
}

TEST_F(SettingsFile, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "");
    EXPECT_FALSE(std::filesystem::exists(settings::ini_path()));  // reading creates nothing
    settings::write_value("配置", "最近登录的用户名", "Chief");
    EXPECT_EQ(settings::read_value("充值", "最近登录的用户名"), "");
    EXPECT_EQ(settings::read_value("配置", "默认充值方式"), "");
    // Neither a prefix of a key nor a prefix of a section name matches.
    EXPECT_EQ(settings::read_value("配置", "最近登录的"), "");  // a key's prefix is no key
    EXPECT_EQ(settings::read_value("配", "最近登录的用户名"), "");
}

TEST_F(SettingsFile, WritesThenReadsGbkTexts)
{
    settings::write_value("列表显示配置", "新纪录在最前", "真");
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "真");
    // the file holds GBK bytes
    EXPECT_EQ(common::gbk_to_utf8(file_content()),
              reinterpret_cast<const char*>(u8"[列表显示配置]\n新纪录在最前=真\n"));
    settings::write_value("列表显示配置", "新纪录在最前", "假");
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "假");
}

TEST_F(SettingsFile, ValuesComeBackByteForByte)
{
    // Leading and trailing spaces, empty text, '=', brackets, backslashes, quotes and tabs must
    // all come back unchanged, so no trimming or escaping may happen.
    const char* values[] = {"真 ", " 真", "", "a=b", "[配置]", "微信", "张三\\", "O'Brien \"x\"", "=", "tab\there"};
    for (const char* value : values) {
        settings::write_value("配置", "最近登录的用户名", value);
        EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), value) << value;
    }
    // 记 and 纪 are different keys
    settings::write_value("列表显示配置", "新纪录在最前", "真");
    EXPECT_EQ(settings::read_value("列表显示配置", "新记录在最前"), "");
    // letter case counts in sections and keys
    settings::write_value("Section", "Key", "x");
    EXPECT_EQ(settings::read_value("section", "Key"), "");
    EXPECT_EQ(settings::read_value("Section", "key"), "");
}

TEST_F(SettingsFile, SameKeyInTwoSectionsAndUpdatesKeepTheRest)
{
    settings::write_value("配置", "最近登录的用户名", "Chief");
    settings::write_value("充值", "默认充值方式", "微信");
    settings::write_value("充值", "最近登录的用户名", "other");
    settings::write_value("列表显示配置", "新纪录在最前", "真");
    settings::write_value("配置", "最近登录的用户名", "13800000000");
    settings::write_value("充值", "默认充值方式", "现金");

    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "13800000000");
    EXPECT_EQ(settings::read_value("充值", "最近登录的用户名"), "other");
    EXPECT_EQ(settings::read_value("充值", "默认充值方式"), "现金");
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "真");
    // Sections stay in the order they were first written. A new key goes at the end of its
    // section. An update rewrites the existing line in place.
    EXPECT_EQ(common::gbk_to_utf8(file_content()), reinterpret_cast<const char*>(u8"[配置]\n"
                                                                                 u8"最近登录的用户名=13800000000\n"
                                                                                 u8"[充值]\n"
                                                                                 u8"默认充值方式=现金\n"
                                                                                 u8"最近登录的用户名=other\n"
                                                                                 u8"[列表显示配置]\n"
                                                                                 u8"新纪录在最前=真\n"));
}

TEST_F(SettingsFile, KeepsForeignLinesAndWindowsLineEndings)
{
    // a file from elsewhere: CRLF, a comment, blank lines, no final line break
    put_file("; comment\r\n[充值]\r\n默认充值方式=支付宝\r\n\r\n[配置]\r\nother=1\r\n\r\n[x]\r\ny=2");
    EXPECT_EQ(settings::read_value("充值", "默认充值方式"), "支付宝");
    EXPECT_EQ(settings::read_value("x", "y"), "2");
    settings::write_value("配置", "最近登录的用户名", "Chief");
    settings::write_value("充值", "默认充值方式", "现金");
    // Existing lines keep their CRLF and added lines use CRLF too. The new key lands after its
    // section's last key, before the blank line. A line break is added after the final "y=2".
    EXPECT_EQ(common::gbk_to_utf8(file_content()),
              reinterpret_cast<const char*>(u8"; comment\r\n[充值]\r\n默认充值方式=现金\r\n\r\n"
                                            u8"[配置]\r\nother=1\r\n最近登录的用户名=Chief\r\n\r\n[x]\r\ny=2\r\n"));
    EXPECT_EQ(settings::read_value("配置", "other"), "1");
}

TEST_F(SettingsFile, FirstOccurrenceDecides)
{
    // There are two `[a]` sections and a repeated `k`. The first `k` wins for both reading and
    // writing, while `j` is still found in the second `[a]`.
    put_file("[a]\nk=1\nk=2\n[a]\nk=3\nj=4\n");
    EXPECT_EQ(settings::read_value("a", "k"), "1");
    EXPECT_EQ(settings::read_value("a", "j"), "4");
    settings::write_value("a", "k", "5");
    EXPECT_EQ(settings::read_value("a", "k"), "5");
    // Only the first `k` line changes; the other lines stay as they were.
    EXPECT_EQ(file_content(), "[a]\nk=5\nk=2\n[a]\nk=3\nj=4\n");
}

TEST_F(SettingsFile, LineBreaksCannotInjectAKey)
{
    settings::write_value("配置", "最近登录的用户名", "Chief");
    const std::string before = file_content();
    settings::write_value("配置", "最近登录的用户名", "x\n[列表显示配置]\n新纪录在最前=真");
    settings::write_value("配置", "最近登录的用户名", "x\r");
    settings::write_value("配置\n[a]", "k", "v");
    settings::write_value("配置", "k=v", "w");
    // Each of these writes has CR or LF in a section, key or value, or '=' in a key. Every one
    // leaves the file byte-for-byte unchanged.
    EXPECT_EQ(file_content(), before);
    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "Chief");
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "");
}

TEST_F(SettingsFile, GbkTrailBytesThatLookLikeBrackets)
{
    // the trail byte of a GBK character can be "]" (0x5D) or "[" (0x5B)
    const std::string section = "\x81\x5D\x81\x5B";
    settings::write_value(section, "k", "v");
    settings::write_value("b", "k", "w");
    EXPECT_EQ(settings::read_value(section, "k"), "v");
    EXPECT_EQ(settings::read_value("b", "k"), "w");
    // A section made of the lone first byte matches nothing.
    EXPECT_EQ(settings::read_value("\x81", "k"), "");
}

TEST_F(SettingsFile, FailedWriteIsSilentAndLeavesNoFile)
{
    // the configuration "folder" is a file: nothing can be written
    std::ofstream(config_) << "not a folder";
    settings::write_value("配置", "最近登录的用户名", "Chief");
    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "");
    // no temporary file left behind next to the target
    std::filesystem::remove(config_);
    // After the blocking file is removed, the write succeeds. The folder must hold only `nzt.ini`,
    // with no temporary file left next to it.
    settings::write_value("配置", "最近登录的用户名", "Chief");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(config_)) {
        EXPECT_EQ(entry.path().filename(), "nzt.ini");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsFile, OnlyARegularFileIsReadOrReplaced)
{
    // A FIFO in the file's place: reading must neither block nor replace it.
    std::filesystem::create_directories(config_);
    const std::string path = settings::ini_path();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The read and write run on another thread, so a blocking open cannot hang the test thread.
    auto touched = std::async(std::launch::async, [] {
        const std::string value = settings::read_value("配置", "最近登录的用户名");
        settings::write_value("配置", "最近登录的用户名", "Chief");
        return value;
    });
    if (touched.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Unblock every read so the test fails instead of hanging.
        while (touched.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "reading a FIFO in place of nzt.ini blocked";
    }
    EXPECT_EQ(touched.get(), "");
    struct stat info {};
    // `lstat` reports the entry at the path itself.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";

    // A folder in its place is neither read nor replaced either.
    std::filesystem::remove(path);
    // A folder now sits where the file would be.
    std::filesystem::create_directories(path);
    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "");
    settings::write_value("配置", "最近登录的用户名", "Chief");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}
