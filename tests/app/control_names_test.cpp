// Every control and menu name the program's code looks up exists in the main
// window, as the kind its lookup expects: a misspelt name fails here, not in
// front of an operator. The names are read from the sources under src/ as
// they are now, so code added later is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/window_form.h"
#include "common/gbk.h"
#include "ui/controls.h"

#ifndef NZT_SOURCE_DIR
#error "NZT_SOURCE_DIR must name the src folder"
#endif

namespace {

// A name the code passes: to which lookup ("edit", ..., "any" for a name the
// code holds as a literal of its own, "menu", "menu item"), UTF-8, and where.
struct use {
    std::string lookup, name, item, where;
    bool operator==(const use& o) const { return lookup == o.lookup && name == o.name && item == o.item; }
};

std::ostream& operator<<(std::ostream& out, const use& u)
{
    return out << u.lookup << "(\"" << u.name << (u.item.empty() ? "" : "\", \"" + u.item) << "\") at " << u.where;
}

// A source text read once: its code with the comments blanked out (line breaks
// kept, literals as they are), and where each string literal's content starts.
struct lexed {
    std::string code;
    std::vector<std::pair<std::size_t, std::string>> literals;
};

// The quote at i separates digits, as in 10'000.
bool digit_separator(const std::string& code, std::size_t i)
{
    auto digit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (i == 0 || i + 1 >= code.size() || !digit(code[i - 1]) || !digit(code[i + 1])) return false;
    std::size_t start = i;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '\'' ||
                         code[start - 1] == '_'))
        --start;
    return std::isdigit(static_cast<unsigned char>(code[start])) != 0;
}

lexed lex(const std::string& text)
{
    lexed out{text, {}};
    std::string& code = out.code;
    enum { plain, line_comment, block_comment, string_literal, char_literal } state = plain;
    std::size_t literal_start = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case plain:
            if (c == '/' && next == '/')
                state = line_comment;
            else if (c == '/' && next == '*')
                state = block_comment;
            else if (c == '"')
                state = string_literal, literal_start = i + 1;
            else if (c == '\'' && !digit_separator(code, i))
                state = char_literal;
            break;
        case string_literal:
        case char_literal:
            if (c == '\\') {
                ++i;
            } else if (c == (state == string_literal ? '"' : '\'')) {
                if (state == string_literal)
                    out.literals.emplace_back(literal_start, code.substr(literal_start, i - literal_start));
                state = plain;
            }
            break;
        case line_comment:
            if (c == '\n') state = plain;
            break;
        case block_comment:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = plain;
            }
            break;
        }
        if ((state == line_comment || state == block_comment) && code[i] != '\n') code[i] = ' ';
    }
    return out;
}

// Whether a literal is written as a control name: a kind's prefix as the
// form's names have it ("按钮", "外形框", ...) followed by "_" or a digit.
bool looks_like_control_name(const std::string& literal, const std::set<std::string>& prefixes)
{
    for (const std::string& p : prefixes) {
        if (literal.size() > p.size() && literal.compare(0, p.size(), p) == 0) {
            const char after = literal[p.size()];
            if (after == '_' || (after >= '0' && after <= '9')) return true;
        }
    }
    return false;
}

// The names one source text looks up. `prefixes` as looks_like_control_name.
std::vector<use> uses_in(const std::string& text, const std::string& file, const std::set<std::string>& prefixes)
{
    const lexed source = lex(text);
    const std::string& code = source.code;
    auto where = [&](std::size_t pos) {
        return file + ":" + std::to_string(1 + std::count(code.begin(), code.begin() + static_cast<long>(pos), '\n'));
    };
    const std::string literal = R"re("([^"\\\n]*)")re";
    std::vector<use> found;
    std::set<std::size_t> looked_up;  // literals already taken by a lookup, by where their content starts
    const std::regex lookup(R"(\bui::(any|edit|label|button|panel|check|combo|list_box|list|tabs|date)\s*\(\s*)" +
                            literal);
    for (std::sregex_iterator m(code.begin(), code.end(), lookup), end; m != end; ++m) {
        found.push_back({(*m)[1], (*m)[2], "", where(m->position())});
        looked_up.insert(static_cast<std::size_t>(m->position(2)));
    }
    const std::regex menu(R"(\bui::popup_menu\s*\(\s*)" + literal);
    for (std::sregex_iterator m(code.begin(), code.end(), menu), end; m != end; ++m)
        found.push_back({"menu", (*m)[1], "", where(m->position())});
    const std::regex menu_item(R"(\bui::on_menu_item\s*\(\s*)" + literal + R"(\s*,\s*)" + literal);
    for (std::sregex_iterator m(code.begin(), code.end(), menu_item), end; m != end; ++m)
        found.push_back({"menu item", (*m)[1], (*m)[2], where(m->position())});
    for (const auto& [pos, content] : source.literals)
        if (!looked_up.count(pos) && looks_like_control_name(content, prefixes))
            found.push_back({"any", content, "", where(pos)});
    return found;
}

// The kind prefixes of the form's names, UTF-8: "按钮" of "按钮_登录系统", "外形框" of "外形框10".
std::set<std::string> form_prefixes()
{
    std::set<std::string> prefixes;
    for (auto area : app::window_form())
        for (const auto& c : area) {
            std::string name = common::gbk_to_utf8(c.name);
            name = name.substr(0, name.find('_'));
            while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
            if (!name.empty()) prefixes.insert(name);
        }
    return prefixes;
}

// Sources are UTF-8, and the literals here GBK.
std::string u8(const std::string& gbk) { return common::gbk_to_utf8(gbk); }

TEST(ControlNames, TheSourcesAreReadForLookupsAndNamesOutsideComments)
{
    std::set<std::string> prefixes;
    for (const char* p : {"按钮", "编辑框", "外形框", "标签", "超级列表框"}) prefixes.insert(u8(p));
    struct case_ {
        const char* what;
        std::string text;
        std::vector<use> found;
    };
    const case_ cases[] = {
        {"a lookup", R"(ui::edit("编辑框_密码").text();)", {{"edit", "编辑框_密码"}}},
        {"blanks around the name", "ui::list ( \"超级列表框_甲\" )", {{"list", "超级列表框_甲"}}},
        {"menus and their items",
         R"(ui::popup_menu("会员操作"); ui::on_menu_item("充值操作", "删除充值记录", f);)",
         {{"menu", "会员操作"}, {"menu item", "充值操作", "删除充值记录"}}},
        {"a name held apart",
         R"(.list = "按钮_甲", .links = {"外形框10"}, "按钮名", "标签")",
         {{"any", "按钮_甲"}, {"any", "外形框10"}}},
        {"comments do not count", "// ui::edit(\"编辑框_密马\")\n/* \"按钮_乙\" */ x", {}},
        {"quotes inside literals",
         R"(f("a\"b", '"', 10'000); ui::label("标签_甲"); g("按钮_乙");)",
         {{"label", "标签_甲"}, {"any", "按钮_乙"}}},
        {"other functions",
         R"(my::edit("编辑框_甲"); ui::editor("编辑框_乙");)",
         {{"any", "编辑框_甲"}, {"any", "编辑框_乙"}}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<use> expected;
        for (const use& e : c.found) expected.push_back({e.lookup, u8(e.name), u8(e.item), ""});
        EXPECT_EQ(uses_in(u8(c.text), "f.cpp", prefixes), expected);
    }
    EXPECT_EQ(uses_in(u8("\n\nui::edit(\"编辑框_甲\")"), "f.cpp", prefixes).front().where, "f.cpp:3");
}

class ControlNamesInTheWindow : public app_test::main_window_test {};

TEST_F(ControlNamesInTheWindow, EveryNameTheCodeLooksUpIsThereAsItsKind)
{
    // The check itself tells a missing control and a control of another kind.
    open_window();
    EXPECT_NE(ui::testing::lookup_problem("edit", "编辑框_密马"), "");
    EXPECT_NE(ui::testing::lookup_problem("list", "编辑框_密码"), "");
    EXPECT_EQ(ui::testing::lookup_problem("edit", "编辑框_密码"), "");

    std::map<std::string, std::set<std::string>> menus;
    for (auto area : app::window_menus())
        for (const auto& m : area)
            for (const char* item : m.items) menus[common::gbk_to_utf8(m.name)].insert(common::gbk_to_utf8(item));

    const std::set<std::string> prefixes = form_prefixes();
    const std::filesystem::path src = NZT_SOURCE_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
    std::vector<use> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto found = uses_in(text.str(), std::filesystem::relative(entry.path(), src).string(), prefixes);
        uses.insert(uses.end(), found.begin(), found.end());
    }
    // The reading works: the login's lookup is among them.
    ASSERT_NE(std::find(uses.begin(), uses.end(), use{"combo", u8("组合框_登录用户名")}), uses.end());

    for (const use& u : uses) {
        if (u.lookup == "menu" || u.lookup == "menu item") {
            EXPECT_TRUE(menus.count(u.name) && (u.item.empty() || menus[u.name].count(u.item)))
                << "no such menu or item: " << u;
            continue;
        }
        const std::string problem = ui::testing::lookup_problem(u.lookup, common::utf8_to_gbk(u.name).c_str());
        EXPECT_TRUE(problem.empty()) << problem << ": " << u;
    }
}

}  // namespace
