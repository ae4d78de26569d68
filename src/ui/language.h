#pragma once
// The language of Qt's own texts.

namespace ui {

// Makes Qt speak Chinese: the default locale zh_CN (calendar day and month
// names; digits stay ASCII, and date boxes keep their fixed pictures) and Qt's
// own translations (standard buttons 确定 / 取消, the edit boxes' context menu).
// Widgets made afterwards follow it; the translations are loaded once per
// application.
void use_chinese();

}  // namespace ui
