// Combo boxes and list boxes: items with a text and an integer value.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "ui/controls.h"
#include "ui/sample_window.h"

namespace {

using UiItemBox = ui_test::SampleWindow;

TEST_F(UiItemBox, DesignTimeItemsWithNoneChosen)
{
    ui::item_box methods = ui::combo("组合框_方式");
    // The three design-time items are present before anything is chosen, so current() is -1 and
    // text() is empty.
    ASSERT_EQ(methods.count(), 3);
    EXPECT_EQ(methods.item_text(0), "微信");
    EXPECT_EQ(methods.item_text(2), "现金");
    // Items declared at design time carry the value 0.
    EXPECT_EQ(methods.item_value(1), 0);
    EXPECT_EQ(methods.current(), -1);
    EXPECT_EQ(methods.text(), "");

    methods.set_current(1);
    EXPECT_EQ(methods.text(), "支付宝");
    methods.set_text("现金");  // a drop-down list chooses the item of that text
    EXPECT_EQ(methods.current(), 2);
}

TEST_F(UiItemBox, ItemValuesAndChoosingPutsTheTextIntoAnEditableBox)
{
    ui::item_box names = ui::combo("组合框_登录用户名");
    names.add_item("13800000001", 7);
    // The value 9'000'000'000 is above the 32-bit signed maximum of 2,147,483,647. It must come
    // back unchanged, which requires 64-bit storage.
    names.add_item("13800000002", 9'000'000'000LL);
    EXPECT_EQ(names.count(), 2);
    EXPECT_EQ(names.current(), -1);  // adding chooses nothing
    EXPECT_EQ(names.text(), "");
    EXPECT_EQ(names.item_value(0), 7);
    EXPECT_EQ(names.item_value(1), 9'000'000'000LL);
    // Index 2 is past the last item and yields value 0. Index -1 yields an empty text.
    EXPECT_EQ(names.item_value(2), 0);
    EXPECT_EQ(names.item_text(-1), "");

    names.set_current(1);
    EXPECT_EQ(names.current(), 1);
    EXPECT_EQ(names.text(), "13800000002");
    // Choosing an item in an editable box also writes its text into the box's line edit.
    EXPECT_EQ(find<QComboBox>(u"组合框_登录用户名")->lineEdit()->text(), u"13800000002");

    // Choosing -1 leaves no item chosen and empties the text.
    names.set_current(-1);
    EXPECT_EQ(names.current(), -1);
    EXPECT_EQ(names.text(), "");

    names.clear();
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(names.current(), -1);
}

TEST_F(UiItemBox, FillingAnEmptyBoxKeepsWhatTheOperatorTyped)
{
    // Both passes run in the same window. The first pass leaves four items behind, which is why
    // each pass clears the box first.
    for (bool one_run : {false, true}) {
        SCOPED_TRACE(one_run ? "in one run" : "one by one");
        ui::item_box names = ui::combo("组合框_登录用户名");
        names.clear();
        int changes = 0;
        // Binding again replaces the previous pass's handler, so `changes` counts only this pass.
        names.on_text_changed([&] { ++changes; });
        names.set_text("138");
        EXPECT_EQ(changes, 1);
        if (one_run) {
            names.add_items({{"13800000001", 1}, {"13800000002", 9'000'000'000LL}});
        } else {
            names.add_item("13800000001", 1);
            names.add_item("13800000002", 9'000'000'000LL);
        }
        EXPECT_EQ(names.text(), "138");
        EXPECT_EQ(names.current(), -1);
        // `changes` is still 1, so filling the box raised no text change. The typed "138" is kept
        // and no item becomes current.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(names.count(), 2);
        EXPECT_EQ(names.item_text(1), "13800000002");
        EXPECT_EQ(names.item_value(1), 9'000'000'000LL);

        // A run added to a box with items goes after them and leaves the choice alone.
        names.set_current(0);
        // The new run is appended after items 0 and 1. Item 0 stays chosen, and its text stays in
        // the box.
        names.add_items({{"13800000003", 3}, {"13800000004", 4}});
        ASSERT_EQ(names.count(), 4);
        EXPECT_EQ(names.item_text(3), "13800000004");
        EXPECT_EQ(names.item_value(2), 3);
        EXPECT_EQ(names.current(), 0);
        EXPECT_EQ(names.text(), "13800000001");
    }
}

TEST_F(UiItemBox, ListBoxItems)
{
    ui::item_box picks = ui::list_box("列表框_清单");
    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(picks.current(), -1);
    // Filling a list box chooses nothing, so current() is still -1 after two adds.
    picks.add_item("{3}足疗[88]", 3);
    picks.add_items({{"{4}修脚[30]", 4}});
    EXPECT_EQ(picks.count(), 2);
    EXPECT_EQ(picks.current(), -1);
    EXPECT_EQ(picks.item_text(1), "{4}修脚[30]");
    EXPECT_EQ(picks.item_value(1), 4);
    EXPECT_EQ(find<QListWidget>(u"列表框_清单")->item(0)->text(), u"{3}足疗[88]");

    picks.set_current(1);
    EXPECT_EQ(picks.current(), 1);
    EXPECT_EQ(picks.text(), "{4}修脚[30]");
    picks.set_current(-1);
    EXPECT_EQ(picks.current(), -1);
    picks.clear();
    EXPECT_EQ(picks.count(), 0);
}

}  // namespace
