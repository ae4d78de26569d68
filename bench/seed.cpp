/*
 * Fills the benchmark's shop database with the same rows on each run. A fixed-seed splitmix64
 * generator drives small helpers that make names, phone numbers and record times, and an inserter
 * batches rows into multi-row INSERTs. seed_shop empties the five tables, then writes operators,
 * items, members, recharges and consumptions inside one transaction, in that order, because the
 * later tables copy ids, names and prices kept from the earlier ones. Each inserter is flushed
 * before its ok flag is read, and the combined flag decides whether COMMIT and the ANALYZE
 * statements run.
 */
#include "seed.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_env.h"
#include "operators/password_hash.h"

namespace bench {

namespace {

// splitmix64: the same numbers on every machine and library.
class generator {
public:
    // The state starts at the seed itself, so equal seeds give equal sequences.
    explicit generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        // Each call advances the state by a fixed constant and mixes it through two
        // multiply-xorshift rounds. The output depends only on the state and on wrapping 64-bit
        // unsigned arithmetic.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // True for percent values out of 100: chance(70) holds for the 70 draws 0..69 of below(100).
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t n>
    const T& pick(const std::array<T, n>& from)
    {
        // The array's size is fixed at compile time, and below(n) can return any index in it.
        return from[static_cast<std::size_t>(below(static_cast<int>(n)))];
    }

private:
    std::uint64_t state_;
};

// Name parts are picked by index, so changing any of these arrays, or their order, changes every
// row the seed produces.
constexpr std::array<const char*, 40> surnames = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周",
                                                  "徐", "孙", "马", "朱", "胡", "郭", "何", "高", "林", "罗",
                                                  "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯", "邓", "曹",
                                                  "彭", "曾", "肖", "田", "董", "袁", "潘", "于", "蒋", "蔡"};
constexpr std::array<const char*, 48> given = {"伟", "芳", "娜", "敏", "静", "丽", "强", "磊", "军", "洋", "勇", "艳",
                                               "杰", "娟", "涛", "明", "超", "兰", "霞", "平", "刚", "桂", "英", "华",
                                               "建", "国", "红", "玉", "文", "辉", "鹏", "婷", "雪", "琳", "浩", "宇",
                                               "欣", "怡", "佳", "鑫", "慧", "斌", "波", "晨", "凯", "亮", "倩", "丹"};
constexpr std::array<const char*, 10> item_bases = {"足疗", "足浴", "按摩", "采耳", "修脚",
                                                    "推拿", "艾灸", "刮痧", "拔罐", "泡脚"};
constexpr std::array<const char*, 5> item_grades = {"", "精品", "中药", "至尊", "套餐"};
constexpr std::array<const char*, 4> pay_methods = {"现金", "微信", "支付宝", "银行卡"};
constexpr std::array<int, 7> pay_amounts = {100, 200, 300, 500, 800, 1000, 2000};
// Two of the four entries are empty, so about half the members get no address.
constexpr std::array<const char*, 4> addresses = {"", "", "幸福路12号", "人民大道88号"};

std::string name(generator& g)
{
    // A surname, then one given character, plus a second one in 70 of 100 draws.
    std::string n = g.pick(surnames);
    n += g.pick(given);
    if (g.chance(70)) n += g.pick(given);
    return n;
}

std::string phone(generator& g)
{
    static constexpr std::array<const char*, 6> heads = {"13", "15", "18", "17", "19", "16"};
    std::string p = g.pick(heads);
    // A two-digit head plus nine random digits, so every number has eleven digits.
    for (int i = 0; i < 9; ++i) p += static_cast<char>('0' + g.below(10));
    return p;
}

// Pads to two digits: two(7) gives "07", two(12) gives "12".
std::string two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The date-time text of second `s` from 2023-07-01 00:00:00, over two years.
std::string record_time(std::int64_t s)
{
    static constexpr std::array<int, 12> days_in = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2023, month = 7, day = 1;
    // Whole days are walked forward a month at a time, and the remainder becomes the clock time.
    // For example, s = 90061 gives days = 1 and rest = 3661, so the day moves on by one and the
    // time reads 01:01:01.
    std::int64_t days = s / 86400;
    const int rest = static_cast<int>(s % 86400);
    while (days > 0) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const int in_month = days_in[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
        // step never goes past the current month's last day. Reaching beyond it rolls to day 1 of
        // the next month, and after December to the next year; February has 29 days in Gregorian
        // leap years.
        const std::int64_t step = std::min<std::int64_t>(days, in_month - day + 1);
        days -= step;
        day += static_cast<int>(step);
        if (day > in_month) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return std::to_string(year) + "-" + two(month) + "-" + two(day) + " " + two(rest / 3600) + ":" +
           two(rest / 60 % 60) + ":" + two(rest % 60);
}

// 730 days in seconds, the span the shop times are spread over.
constexpr std::int64_t two_years = 730LL * 86400;

// Shop hours, 10:00 to 23:00: the i-th of n records, in time order.
std::string shop_time(generator& g, int i, int n)
{
    // Records are spread evenly over the 730 days by index: i = 50000 of n = 100000 lands on day
    // 365. The added 36000 + below(46800) seconds keep the clock between 10:00:00 and 22:59:59.
    const std::int64_t day = two_years / 86400 * i / n;
    return record_time(day * 86400 + 36000 + g.below(13 * 3600));
}

// Writes rows through multi-row INSERTs of escaped literals.
class inserter {
public:
    inserter(MYSQL* m, std::string head) : m_(m), head_(std::move(head)) {}
    ~inserter() { flush(); }
    void row(const std::vector<std::string>& values)
    {
        // The first row opens the statement with head_ and VALUES, and each later row adds a
        // comma-separated tuple.
        sql_ += sql_.empty() ? head_ + " VALUES (" : ",(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) sql_ += ',';
            sql_ += '\'';
            // Every value, numbers included, goes in as a quoted string literal. The buffer of
            // twice the length plus one gives the escape call its room, and the result is cut to
            // the length it returns.
            std::string escaped(values[i].size() * 2 + 1, '\0');
            escaped.resize(mysql_real_escape_string(m_, escaped.data(), values[i].data(), values[i].size()));
            sql_ += escaped;
            sql_ += '\'';
        }
        sql_ += ')';
        // A statement is sent once it passes 512 KiB, so a large table goes out in many statements
        // rather than one.
        if (sql_.size() > 512 * 1024) flush();
    }
    void flush()
    {
        // A failed statement only clears ok: its rows are dropped and later rows still go out. An
        // empty buffer sends nothing, so the destructor's flush after an explicit one is a no-op.
        if (!sql_.empty() && !bare_execute(m_, sql_)) ok = false;
        sql_.clear();
    }
    bool ok = true;

private:
    MYSQL* m_;
    std::string head_;
    std::string sql_;
};

struct person {
    std::string id, name;
};

}  // namespace

bool seed_shop(const shop_size& size)
{
    bare_connection m = bare_connect();
    if (!m) return false;
    for (const char* table : {"userlist", "paylist", "costlist", "xmlist", "bosslist"})
        if (!bare_execute(m.get(), std::string("TRUNCATE TABLE `nuanzutang`.`") + table + "`")) return false;
    bool ok = bare_execute(m.get(), "START TRANSACTION");
    // All rows below repeat exactly from run to run as long as the calls on g keep the same order.
    generator g(20240601);

    std::vector<person> operators;
    {
        inserter in(m.get(), "INSERT INTO `nuanzutang`.`bosslist` (`boss_tel`, `boss_name`, `boss_key`)");
        for (int i = 1; i <= size.operators; ++i) {
            // Rows written outside the program may keep their keys in the clear.
            const bool me = i == 1;
            const std::string tel = me ? bench_login : phone(g);
            // The first operator is the benchmark's login, with its password hashed by the
            // program's own hasher; every other operator gets a random number as its key.
            const std::string key = me ? operators::hash_password(bench_password) : "k" + std::to_string(g.next());
            // Operator ids count from 1 in insertion order and are kept with the names for the
            // records' boss columns.
            operators.push_back({std::to_string(i), name(g)});
            in.row({tel, operators.back().name, key});
        }
        in.flush();
        ok = ok && in.ok;
    }

    std::vector<std::pair<std::string, std::string>> items;  // id, then name and price
    {
        inserter in(m.get(), "INSERT INTO `nuanzutang`.`xmlist` (`xm_name`, `xm_money`, `xm_del`, `xm_notes`)");
        for (int i = 0; i < size.items; ++i) {
            // The name follows from the index: i = 23 gives grade index 2 and base index 3, so 50
            // items cover the 5 grades times the 10 bases once each.
            const std::string item = std::string(item_grades[static_cast<std::size_t>(i / 10 % 5)]) +
                                     item_bases[static_cast<std::size_t>(i % 10)];
            // The price is 38 + 10 × 0..26, so 38 to 298 in steps of 10.
            const std::string money = std::to_string(38 + 10 * g.below(27));
            // Kept as the id and "name[price]", so consumptions can both show the entry and read
            // the price back.
            items.push_back({std::to_string(i + 1), item + "[" + money + "]"});
            // Every 17th item (i = 16, 33, ...) is marked deleted but stays in items, so
            // consumptions can still pick it.
            in.row({item, money, i % 17 == 16 ? "1" : "0", ""});
        }
        in.flush();
        ok = ok && in.ok;
    }

    std::vector<person> members;
    {
        inserter in(m.get(), "INSERT INTO `nuanzutang`.`userlist` (`user_id`, `user_del`, `user_name`, `user_tel`, "
                             "`user_key`, `user_add`, `user_wxid`, `user_notes`)");
        for (int i = 1; i <= size.members; ++i) {
            members.push_back({std::to_string(i), name(g)});
            // 3 in 100 members are marked deleted, 2 in 100 have no phone and 5 in 100 get a note.
            in.row({members.back().id, g.chance(3) ? "1" : "0", members.back().name, g.chance(2) ? "" : phone(g), "",
                    g.pick(addresses), "", g.chance(5) ? "老顾客" : ""});
        }
        in.flush();
        ok = ok && in.ok;
    }

    // Picks a uniformly drawn element, so the vector must not be empty.
    const auto some = [&g](const std::vector<person>& from) -> const person& {
        return from[static_cast<std::size_t>(g.below(static_cast<int>(from.size())))];
    };
    {
        inserter in(m.get(), "INSERT INTO `nuanzutang`.`paylist` (`pay_time`, `pay_money`, `pay_give`, `pay_total`, "
                             "`pay_method`, `pay_notes`, `pay_del`, `user_id`, `user_name`, `boss_id`, `boss_name`)");
        for (int i = 0; i < size.recharges; ++i) {
            const int money = g.pick(pay_amounts);
            // The bonus is 0, 10 or 20 percent: money 500 with 20 gives give = 100 and a total of
            // 600.
            const int give = money * g.pick(std::array<int, 3>{0, 10, 20}) / 100;
            const person& member = some(members);
            const person& boss = some(operators);
            in.row({shop_time(g, i, size.recharges), std::to_string(money), std::to_string(give),
                    std::to_string(money + give), g.pick(pay_methods), g.chance(10) ? "生日活动" : "",
                    g.chance(5) ? "1" : "0", member.id, member.name, boss.id, boss.name});
        }
        in.flush();
        ok = ok && in.ok;
    }

    {
        inserter in(m.get(), "INSERT INTO `nuanzutang`.`costlist` (`cost_notes`, `cost_money`, `cost_del`, "
                             "`cost_date`, `xm_id`, `xm_name`, `xm_money`, `user_id`, `user_name`, `boss_id`, "
                             "`boss_name`)");
        for (int i = 0; i < size.consumptions; ++i) {
            // 80 in 100 consumptions take one item, and the rest take 2 or 3.
            const int picks = g.chance(80) ? 1 : 2 + g.below(2);
            std::string notes, xm_id, xm_name;
            int total = 0;
            for (int p = 0; p < picks; ++p) {
                const auto& [id, entry] = items[static_cast<std::size_t>(g.below(static_cast<int>(items.size())))];
                const std::size_t open = entry.find('[');
                // stoi reads the digits after '[' and stops at ']', so an entry ending in "[48]"
                // adds 48.
                total += std::stoi(entry.substr(open + 1));
                if (p) notes += "\r\n";
                // Each pick becomes a "{id}name[price]" line, and the lines are joined by CRLF.
                notes += "{" + id + "}" + entry;
                if (picks == 1) {
                    xm_id = id;
                    xm_name = entry.substr(0, open);
                }
            }
            // With several items xm_id stays empty, and the name column holds the count instead.
            if (picks != 1) xm_name = std::to_string(picks) + "个项目";
            const person& member = some(members);
            const person& boss = some(operators);
            const std::string money = std::to_string(total);
            // cost_money and xm_money both get the summed price.
            in.row({notes, money, g.chance(5) ? "1" : "0", shop_time(g, i, size.consumptions), xm_id, xm_name, money,
                    member.id, member.name, boss.id, boss.name});
        }
        in.flush();
        ok = ok && in.ok;
    }
    // COMMIT is sent only when every earlier step succeeded, and the short-circuit also skips
    // every ANALYZE after a failure.
    ok = ok && bare_execute(m.get(), "COMMIT");
    // Fresh statistics, as a shop's server has them after a day's work.
    for (const char* table : {"userlist", "paylist", "costlist", "xmlist", "bosslist"})
        ok = ok && bare_fetch_all(m.get(), std::string("ANALYZE TABLE `nuanzutang`.`") + table + "`") >= 0;
    return ok;
}

}  // namespace bench
