#pragma once
// Inside the ui layer: a hidden control holding the keyboard focus. Windows
// lets it (the hidden login name box holds the focus at start and hears Enter);
// Qt gives no focus to a hidden widget. So its window takes the focus in its
// place and hands the keys on to it.
class QWidget;

namespace ui::detail {

void focus_hidden(QWidget* w);
// The hidden control that holds the focus of window, or nullptr.
QWidget* hidden_focus_of(QWidget* window);

}  // namespace ui::detail
