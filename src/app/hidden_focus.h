#pragma once
// Hidden boxes that hold the focus.
class QWidget;

namespace app {

// Lets the hidden `box` take the keyboard focus. Qt gives the focus only to
// shown widgets, yet the login name box is hidden for the whole run and holds
// the focus at start (Enter in it moves on to the password). So the box gets
// an empty child that is not hidden itself (it shows nothing, its parent being
// hidden) as its focus proxy: focusing the box focuses that child, and the
// keys typed there go on to the box. When the window is activated Qt passes
// the focus of such a child on to the next shown control; it is given back
// right after.
void let_hidden_box_hold_focus(QWidget* box);

}  // namespace app
