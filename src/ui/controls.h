#pragma once
// Typed handles on the controls of the main window, in GBK texts.
// A handle is found by its form name: ui::edit("编辑框_密码").text().
// Every operation checks that it runs on the window thread; a background
// routine reaches controls only through ui::on_window_thread().
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/date_time.h"
#include "ui/list_rows.h"

class QWidget;

namespace ui {

// Windows key codes, as the handlers compare them: Return and Enter give 13,
// Delete 46, letters their upper-case ASCII codes, digits 48-57, F1 112, the
// arrows 37-40. Modifier keys are not looked at.
inline constexpr int key_enter = 13;
inline constexpr int key_delete = 46;

// Operations every control has.
class control {
public:
    explicit control(QWidget* w) : w_(w) {}
    QWidget* widget() const { return w_; }
    std::string name() const;

    bool visible() const;       // the control's own flag: true in a hidden tab or window too
    void set_visible(bool on);  // a panel or group box that is shown comes to the front
    bool enabled() const;
    void set_enabled(bool on);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void move(int left, int top);
    void resize(int width, int height);
    void focus();
    bool has_focus() const;  // the focus control of its window, active or not
    // Text or caption: edit box text, label/button/check box caption, combo box text.
    std::string text() const;
    void set_text(const std::string& gbk);

    // One handler per event; binding again replaces the earlier one.
    void on_clicked(std::function<void()> handler);
    void on_double_clicked(std::function<void()> handler);
    void on_left_button_down(std::function<void()> handler);    // on the press, not the click
    void on_key_pressed(std::function<void(int key)> handler);  // Windows key codes
    void on_text_changed(std::function<void()> handler);        // every change, also when the program writes

protected:
    QWidget* w_;
};

// Edit boxes, of one line or of several.
class edit_box : public control {
public:
    using control::control;
    // The most characters the box holds, counted as its text is stored (a line
    // break is "\r\n", two): typing and pasting stop there, and a longer text
    // that the program writes is cut there. A limit beyond 32767, the most a
    // box holds, counts as 32767; a shorter limit cuts what the box holds now.
    void set_max_length(int characters);
    int max_length() const;  // 32767 when none was set
    // Whether set_text would keep the whole text, none of it cut at the maximum length.
    bool holds(const std::string& gbk) const;
};

// A box and the most characters its text may have where the program stores
// it; nullopt when that is not known.
struct box_limit {
    const char* box;
    std::optional<std::int64_t> characters;
};
// Sets each edit box's maximum length as set_max_length does (a limit beyond
// what a box holds counts as that); a box whose limit is not known keeps the
// one it had. A panel whose texts go into the database fits its boxes so when
// it opens: in strict mode a text longer than its column fails the statement,
// and the operator could not tell what to change.
void set_max_lengths(std::initializer_list<box_limit> limits);

class check_box : public control {
public:
    using control::control;
    bool checked() const;
    void set_checked(bool on);
};

// Combo boxes and list boxes: items with a text and an integer value.
class item_box : public control {
public:
    using control::control;
    void clear();
    void add_item(const std::string& gbk, std::int64_t value = 0);
    // Appends many items as one change, each as add_item would.
    void add_items(const std::vector<std::pair<std::string, std::int64_t>>& items);
    int count() const;
    std::string item_text(int index) const;
    std::int64_t item_value(int index) const;
    int current() const;                                 // -1 when none (also after items were added to an empty box)
    void set_current(int index);                         // -1 selects none; puts the text into an editable combo box
    void on_item_chosen(std::function<void()> handler);  // an item picked from the list by the operator
};

class list_view : public control {
public:
    using control::control;
    int row_count() const;
    int column_count() const;
    int append_row(const std::vector<std::string>& cells = {});           // returns the new row's index
    void append_rows(const std::vector<std::vector<std::string>>& rows);  // many at once, for big loads
    void append_rows(std::vector<packed_row> rows);                       // the same, packed by the loader
    void delete_all();
    void delete_row(int row);
    std::string cell(int row, int column) const;
    void set_cell(int row, int column, const std::string& gbk);
    // The first row >= from_row whose cell in `column` equals text byte for byte; -1 if none.
    int find_row(int from_row, int column, const std::string& text) const;
    // Writes texts into cells first_column, first_column + 1, ... of one row as one change.
    void set_cells(int row, int first_column, const std::vector<std::string>& texts);
    int current_row() const;        // the current row while selected, else the first selected, else -1
    void set_current_row(int row);  // selects it alone; -1 clears
    void select_row(int row);       // in a single-selection list, the others lose theirs
    void deselect_row(int row);
    void scroll_to(int row);                 // nothing while the list is not shown
    std::vector<int> selected_rows() const;  // ascending
    // Leaves selected exactly the rows whose cell in `column` matches; returns them, ascending.
    // One call for a whole list: the member search runs it over thousands of rows per key.
    std::vector<int> select_rows_where(int column, const std::function<bool(std::string_view cell)>& match);
    // Appends copies of rows of another list view (their cells as they stand), in the order given.
    void append_rows_of(const list_view& from, const std::vector<int>& rows);
    void on_current_row_changed(std::function<void()> handler);
    void on_row_right_clicked(std::function<void(int row)> handler);  // the row is made current first
};

class tab_control : public control {
public:
    using control::control;
    int current() const;
    void set_current(int page);
    void on_tab_changed(std::function<void()> handler);
};

class date_box : public control {
public:
    using control::control;
    common::date_time value() const;  // to the second; the time of day is kept when only the date shows
    void set_value(const common::date_time& v);
    void on_date_changed(std::function<void()> handler);
};

// Finds a control of the current main window by form name; dies loudly when
// there is none or it is of another kind.
control any(const char* name);
edit_box edit(const char* name);
control label(const char* name);
control button(const char* name);  // push buttons, picture buttons, link labels
control panel(const char* name);
check_box check(const char* name);
item_box combo(const char* name);
item_box list_box(const char* name);
list_view list(const char* name);
tab_control tabs(const char* name);
date_box date(const char* name);

// The top-level window that build_form() filled; the current main window.
QWidget* main_window();
void set_main_window(QWidget* w);
int window_left();
int window_top();
int window_height();
void set_window_height(int h);

namespace testing {
// Why ui::<function>(name) would stop the program (no such control, or one of
// another kind), or "" when it finds a fitting control.
std::string lookup_problem(const std::string& function, const char* name);
}  // namespace testing

// Aborts (failing any test) when called off the window thread.
void check_window_thread();
bool on_window_thread_now();

}  // namespace ui
