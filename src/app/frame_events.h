#pragma once
// The frame's own events: the tab lock before login, the settings button and
// the newest-first preference.
namespace app {

void bind_frame_controls();

// Before login only page 3 can be shown.
void on_tab_changed();
// After login: page 3 with the settings panel, its sub-panels closed.
void on_settings_button();
// Remembers the box's state after the click; reloads nothing.
void on_newest_first_clicked();

}  // namespace app
