/*
 * Measures how much resident memory the main window's largest lists take, in a child process
 * started as "program --memory". memory_child shows an empty window the size of the start-up
 * baseline's and reads its resident size. It then logs in, opens the member page and both
 * all-records views, and reads the size again. It also sums the bytes of every cell text in the
 * four lists and prints the three numbers on one line. measure_memory in the parent parses that
 * line into megabytes for the table.
 */
#include "memory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "members/member_list.h"
#include "operations.h"
#include "support/wait.h"
#include "ui/controls.h"

namespace bench {

namespace {

double resident_bytes()
{
    // The second field of /proc/self/statm is the resident set in pages, hence the multiplication
    // by the page size. If the file cannot be read, both values stay 0 and the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double text_bytes(const ui::list_view& list)
{
    double bytes = 0;
    const int rows = list.row_count(), columns = list.column_count();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) bytes += static_cast<double>(list.cell(r, c).size());
    return bytes;
}

}  // namespace

int memory_child()
{
    QWidget empty;
    empty.resize(1000, 887);
    empty.show();
    // Waits until the empty window is really on screen, then handles pending events, so the
    // "before" figure already includes Qt's window and drawing setup.
    test_env::wait_until([&] { return empty.windowHandle() && empty.windowHandle()->isExposed(); });
    QCoreApplication::processEvents();
    const double before = resident_bytes();

    shop_window window;
    // Any opening that fails ends the child with code 1, which the parent reports as a failed
    // measurement.
    if (!open_member_page() || !open_all_records("按钮_会员充值", "按钮_充值管理_所有用户", "标签_充值管理_汇总信息") ||
        !open_all_records("按钮_会员消费", "按钮_消费管理_所有用户", "标签_消费管理_汇总信息"))
        return 1;
    QCoreApplication::processEvents();
    const double after = resident_bytes();
    const double texts = text_bytes(members::member_list()) + text_bytes(members::backup_list()) +
                         text_bytes(ui::list("超级列表框_会员充值_充值列表")) +
                         text_bytes(ui::list("超级列表框_会员消费_消费列表"));
    std::printf("%.0f %.0f %.0f\n", before, after, texts);
    return 0;
}

result measure_memory(const std::string& program)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program.c_str()), {QStringLiteral("--memory")});
    child.waitForFinished(-1);
    double before = 0, after = 0, texts = 0;
    const QByteArray out = child.readAllStandardOutput();
    result r;
    r.operation = "memory after loading the member page and both records views";
    r.unit = "MB";
    r.target = 3;
    // A non-zero exit code, or fewer than three numbers, leaves ours and baseline NaN. The line
    // then prints dashes and counts as missed.
    if (child.exitCode() != 0 || std::sscanf(out.constData(), "%lf %lf %lf", &before, &after, &texts) != 3) {
        r.note = "the measuring process failed";
        return r;
    }
    // Bytes become decimal megabytes, e.g. 52,000,000 - 40,000,000 gives 12 MB. Target 3 applies
    // to the ratio of this growth to the texts' size.
    r.ours = (after - before) / 1e6;
    r.baseline = texts / 1e6;
    char note[400];
    std::snprintf(note, sizeof note,
                  "resident memory of a process of its own after logging in, the member page with its sums and both "
                  "records views listing every record (%.1f MB), less the same process with an empty Qt window "
                  "shown (%.1f MB); baseline: the bytes of the texts of every row of the four lists (both member "
                  "lists and both records views).",
                  after / 1e6, before / 1e6);
    r.note = note;
    std::fprintf(stderr, "  memory: ours %.1f MB, baseline %.1f MB\n", r.ours, r.baseline);
    return r;
}

}  // namespace bench
