#pragma once
// Dialogs, balloon tip, pop-up menus, timer, mouse and thread hand-over.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class box_kind { ok, ok_error, ok_cancel };

// Modal message box; "\r\n" is a line break. Returns true when OK was chosen
// (always true for the OK kinds once closed).
bool message_box(const std::string& text, const std::string& title, box_kind kind);

// Modal input box with a prompt, a title and optionally masked entry.
// Returns the text when confirmed, nothing otherwise.
std::optional<std::string> input_box(const std::string& prompt, const std::string& title, bool masked);

// The balloon tip "气球提示框1" (a QLabel of the main window shown as a tool
// tip): shows text for about four seconds in a balloon that points at the
// screen point (x, y): its pointer's tip is at the point and its body lies
// beside it, above where the screen has room, below otherwise. The label's
// property "point" (a QPoint) holds the point it points at, its "text" the
// text. Every click goes through the balloon to the control under it. The
// next call replaces it. "\r\n" is a line break. style picks a colour (-1 the
// plain tip, 0 the login tip, 1 the list of picks); flag selects nothing.
void show_balloon(const std::string& text, int x, int y, int style, bool flag);

// Mouse position in screen pixels.
int mouse_x();
int mouse_y();

// Lets pending interface events be processed.
void process_events();

// Leaves the window's event loop with exit code 0, so the program ends the
// ordinary way once the running handler returns.
void end_program();

// Pop-up menu `menu` (its form name) at the mouse; the handler of the chosen item runs.
void popup_menu(const char* menu);
void on_menu_item(const char* menu, const char* item, std::function<void()> handler);

// The 200 ms timer "时钟1" and others: a QTimer of the main window with that
// objectName; starting it again replaces its handler. The handler runs on the
// window thread.
void start_timer(const char* name, int interval_ms, std::function<void()> tick);
void stop_timer(const char* name);

// Background work. start_thread runs routine on a thread of its own and returns
// at once; nobody waits for it or stops it. The task holds a ticket of the main
// window current when it was started (a task started by a task holds its
// starter's). When no thread can be had, nothing runs and nothing is reported.
// A routine that uses the client library keeps a db::client_thread for its run.
void start_thread(std::function<void()> routine);

// The one way from a task to the controls: runs op on the window thread and
// waits for it (at once when already there). Returns false, op not run, once
// the task's window is gone: closed, replaced by another main window, or the
// program ending. A task stops when it hears "gone". Outside a task the
// current main window counts. Hand over whole steps, not single cells.
bool on_window_thread(const std::function<void()>& op);

// Ends background work before the application object goes: every ticket is
// withdrawn, so each task's next hand-over reports "gone", and this returns
// once every task has ended, serving the window thread meanwhile. Tasks
// started later hold fresh tickets.
void end_tasks();

// The balloon tip at the mouse, for short confirmations: it points at 10
// pixels above the mouse pointer; an empty text shows the greeting. From a task it is
// handed over to the window thread.
void show_tip_at_mouse(const std::string& text);

// Test seam: answers for the next dialogs instead of showing them (in the
// order pushed); every asked dialog is recorded, answered here or shown.
// For the OK kinds of message box the answer only stands in for the click.
namespace testing {
struct asked {
    std::string text, title;
    box_kind kind = box_kind::ok;
    bool input = false;
    bool masked = false;
};
void push_answer(bool ok, const std::string& input_text = {});
const std::vector<asked>& asked_dialogs();
void clear();
// Tasks started and not yet ended.
int running_tasks();
}  // namespace testing

}  // namespace ui
