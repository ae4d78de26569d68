#pragma once
// The window's form as data: each area lists its controls the way the form
// tables read (name, kind, parent, design-time text, geometry, state at start).
// build_form() turns such a list into real Qt widgets with absolute geometry;
// every widget's objectName is its form name.
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace ui {

enum class kind {
    edit,  // edit box (masked when .masked is set)
    label,
    transparent_label,  // label without background
    link_label,         // acts on the left-button press
    panel,              // panel frame ("外形框"): a container with a frame
    line,               // panel frame drawn as a line
    picture_button,     // three pictures: normal, hovered, pressed
    button,             // push button
    date_box,
    list_view,  // report list view
    check_box,
    combo_box,  // .editable selects an editable combo box
    list_box,
    tab_control,  // .items are the tab titles
    picture_box,
    group_box,
};

struct column {
    const char* title;  // GBK
    int width;          // 0: a column the operator cannot see
};

// All texts are GBK. Geometry is relative to the parent (for a tab page: the page).
struct control_decl {
    const char* name;
    kind k;
    const char* parent = "";  // "" is the main window; else a panel, group box or tab control
    int page = -1;            // with a tab control as parent: the page index
    const char* text = "";    // design-time text or caption
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    bool masked = false;                  // edit box: entry shown as "*"
    bool hand_cursor = false;             // picture buttons, link labels
    bool editable = false;                // combo box
    bool multi_select = false;            // list view: several selected rows
    bool multi_line = false;              // edit box: several lines
    std::vector<column> columns = {};     // list view
    std::vector<const char*> items = {};  // combo box / list box items, tab titles
    const char* picture = "";             // picture button / picture box: words drawn on our own picture
    unsigned accent = 0x2f7fbf;           // picture button / picture box: main colour, 0xRRGGBB
    bool show_time = false;               // date box: shows the time of day as well (it always holds one)
    const char* glyph = "";               // picture button: the character in its disc ("" takes the first of .picture)
};

struct menu_decl {
    const char* name;                // e.g. "会员操作"
    std::vector<const char*> items;  // e.g. {"删除会员"}
};

// Creates the controls under `window` (parents must come before children, in
// this list or in one built earlier). Dies loudly on an unknown parent or a
// duplicate name: a broken form is a programming error. A top-level window
// becomes the main window when there is none yet.
void build_form(QWidget* window, std::span<const control_decl> controls);
// One pop-up menu per declaration, a child of `window`: objectName the menu's
// name, one action per item with the item's text as objectName.
void build_menus(QWidget* window, std::span<const menu_decl> menus);

}  // namespace ui
