// Report list views: rows of GBK cells, current row and selection.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include "ui/controls.h"
#include "ui/sample_window.h"

namespace {

using UiListView = ui_test::SampleWindow;

std::vector<std::vector<std::string>> member_rows(int n)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) rows.push_back({std::to_string(1000 + i), "会员" + std::to_string(i)});
    return rows;
}

std::vector<int> rows_selected_in_view(QTableView* view)
{
    std::vector<int> rows;
    for (const QModelIndex& i : view->selectionModel()->selectedRows(1)) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(UiListView, RowsAndCells)
{
    ui::list_view list = ui::list("超级列表框_列表");
    EXPECT_EQ(list.row_count(), 0);
    EXPECT_EQ(list.current_row(), -1);
    EXPECT_EQ(list.append_row({"1", "张三", "13800000000"}), 0);
    EXPECT_EQ(list.append_row(), 1);
    EXPECT_EQ(list.row_count(), 2);
    EXPECT_EQ(list.cell(0, 1), "张三");
    EXPECT_EQ(list.cell(1, 2), "");

    list.set_cell(1, 2, "13911112222");
    EXPECT_EQ(list.cell(1, 2), "13911112222");
    auto* view = find<QTableView>(u"超级列表框_列表");
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), u"张三");
    EXPECT_EQ(view->model()->index(1, 2).data().toString(), u"13911112222");

    // Outside the rows and columns: nothing is written, "" is read.
    list.set_cell(5, 0, "x");
    list.set_cell(0, 3, "x");
    EXPECT_EQ(list.cell(5, 0), "");
    EXPECT_EQ(list.cell(0, 3), "");
    EXPECT_EQ(list.cell(-1, 0), "");
    EXPECT_EQ(list.row_count(), 2);

    list.delete_row(0);
    EXPECT_EQ(list.row_count(), 1);
    EXPECT_EQ(list.cell(0, 2), "13911112222");
    list.delete_all();
    EXPECT_EQ(list.row_count(), 0);
}

TEST_F(UiListView, FindRowFromARowAndWriteARunOfCells)
{
    ui::list_view list = ui::list("超级列表框_列表");
    for (const char* card : {"7", "12", "7", "070", ""}) list.append_row({card, "x"});
    struct case_ {
        int from, column;
        std::string text;
        int found;
    };
    const case_ cases[] = {
        {0, 0, "7", 0},   {1, 0, "7", 2},   {3, 0, "7", -1},
        {-5, 0, "12", 1}, {0, 0, "70", -1},  // whole cells only, byte for byte
        {0, 0, "", 4},    {0, 2, "", 0},     // an empty text equals only an empty cell; no cell reads ""
        {0, 3, "", -1},   {9, 0, "7", -1},
    };
    for (const case_& c : cases)
        EXPECT_EQ(list.find_row(c.from, c.column, c.text), c.found) << c.from << "," << c.column << " " << c.text;

    // One change for the whole run, clipped at the last column.
    auto* view = find<QTableView>(u"超级列表框_列表");
    std::vector<std::pair<QModelIndex, QModelIndex>> changes;
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b) { changes.emplace_back(a, b); });
    list.set_cells(1, 1, {"李四", "139", "dropped"});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, view->model()->index(1, 1));
    EXPECT_EQ(changes[0].second, view->model()->index(1, 2));
    EXPECT_EQ(list.cell(1, 0), "12");
    EXPECT_EQ(list.cell(1, 1), "李四");
    EXPECT_EQ(list.cell(1, 2), "139");
    list.set_cells(9, 0, {"x"});
    list.set_cells(0, 3, {"x"});
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UiListView, CurrentRowOfASingleSelectionList)
{
    ui::list_view list = ui::list("超级列表框_列表");
    list.append_rows(member_rows(5));
    EXPECT_EQ(list.current_row(), -1);

    list.set_current_row(2);
    EXPECT_EQ(list.current_row(), 2);
    EXPECT_EQ(list.selected_rows(), std::vector<int>{2});
    list.select_row(4);  // one selected row at most
    EXPECT_EQ(list.selected_rows(), std::vector<int>{4});
    EXPECT_EQ(list.current_row(), 4);
    list.deselect_row(4);
    EXPECT_EQ(list.current_row(), -1);
    EXPECT_TRUE(list.selected_rows().empty());

    list.set_current_row(1);
    list.set_current_row(-1);
    EXPECT_EQ(list.current_row(), -1);
    list.set_current_row(9);  // no such row: nothing changes
    EXPECT_EQ(list.current_row(), -1);

    list.set_current_row(3);
    list.delete_row(3);  // the selected row is gone
    EXPECT_EQ(list.current_row(), -1);
    list.set_current_row(1);
    list.delete_all();
    EXPECT_EQ(list.current_row(), -1);
    list.append_rows(member_rows(2));
    EXPECT_EQ(list.current_row(), -1);
}

TEST_F(UiListView, SeveralSelectedRowsInTheBackupList)
{
    ui::list_view backup = ui::list("超级列表框_备用");
    backup.append_rows(member_rows(10));
    for (int r : {7, 2, 5, 3}) backup.select_row(r);
    EXPECT_EQ(backup.selected_rows(), (std::vector<int>{2, 3, 5, 7}));
    backup.deselect_row(5);
    backup.deselect_row(9);  // not selected: no change
    EXPECT_EQ(backup.selected_rows(), (std::vector<int>{2, 3, 7}));
    backup.scroll_to(7);  // hidden: nothing to scroll, no harm

    // Deleting a row moves the selection of the rows after it.
    backup.delete_row(0);
    EXPECT_EQ(backup.selected_rows(), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(backup.cell(1, 0), "1002");

    // Reloading removes the selection together with the rows.
    backup.delete_all();
    backup.append_rows(member_rows(10));
    EXPECT_TRUE(backup.selected_rows().empty());
}

TEST_F(UiListView, TheViewShowsTheProgramsSelectionAndTheOperatorsComesBack)
{
    ui::list_view backup = ui::list("超级列表框_备用");
    backup.append_rows(member_rows(12));
    for (int r : {1, 3, 4, 9}) backup.select_row(r);
    backup.set_visible(true);
    backup.move(10, 10);
    show_window();
    auto* view = find<QTableView>(u"超级列表框_备用");
    view->resize(400, 400);
    view->repaint();  // drawing brings the view's selection in line
    EXPECT_EQ(rows_selected_in_view(view), (std::vector<int>{1, 3, 4, 9}));

    // A plain click selects that row alone; a ctrl-click adds one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(6, 1)).center());
    EXPECT_EQ(backup.selected_rows(), std::vector<int>{6});
    EXPECT_EQ(backup.current_row(), 6);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(8, 1)).center());
    EXPECT_EQ(backup.selected_rows(), (std::vector<int>{6, 8}));

    // The program deselects while shown: the view follows before the next click counts.
    backup.deselect_row(6);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(10, 1)).center());
    EXPECT_EQ(backup.selected_rows(), (std::vector<int>{8, 10}));
    EXPECT_EQ(rows_selected_in_view(view), (std::vector<int>{8, 10}));
}

TEST_F(UiListView, FiftyThousandRowsAtOnce)
{
    ui::list_view list = ui::list("超级列表框_列表");
    list.append_rows(member_rows(50'000));
    EXPECT_EQ(list.row_count(), 50'000);
    EXPECT_EQ(list.cell(49'999, 0), "50999");
    EXPECT_EQ(list.cell(49'999, 1), "会员49999");
    ui::tabs("选择夹1").set_current(1);
    show_window();
    list.set_current_row(49'999);
    list.scroll_to(49'999);
    find<QTableView>(u"超级列表框_列表")->repaint();
    EXPECT_EQ(list.current_row(), 49'999);
}

// The member search's pattern: deselect every row, then select and scroll to
// every match, one row at a time. Qt's selection model alone takes minutes
// for this; a return to it would show here as a hanging test.
TEST_F(UiListView, SearchPatternOverABigHiddenList)
{
    ui::list_view backup = ui::list("超级列表框_备用");
    backup.append_rows(member_rows(50'000));
    for (int r = 0; r < backup.row_count(); ++r) backup.deselect_row(r);
    for (int r = 0; r < backup.row_count(); r += 2) {
        backup.select_row(r);
        backup.scroll_to(r);
    }
    const std::vector<int> selected = backup.selected_rows();
    ASSERT_EQ(selected.size(), 25'000u);
    EXPECT_EQ(selected.front(), 0);
    EXPECT_EQ(selected.back(), 49'998);
}

}  // namespace
