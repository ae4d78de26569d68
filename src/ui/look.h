#pragma once
// How the program's windows speak and look: Chinese, in the form's font.
#include <string>

namespace ui {

// Makes Qt speak Chinese: the default locale zh_CN (calendar day and month
// names; digits stay ASCII, and date boxes keep their fixed pictures) and Qt's
// own translations (standard buttons 确定 / 取消, the edit boxes' context menu),
// loaded once per application; and makes the font that the form's sizes were
// drawn for the application's font. Before the form is built, so that every
// control, box and tip made afterwards follows both.
// When Qt's translations cannot be loaded, one line on standard error names
// the file looked for, and the window opens with Qt's English texts.
void use_shop_look();

namespace testing {
// The folder use_shop_look looks in for Qt's translations; "" for Qt's own.
// Translations loaded before are dropped, so the next call loads from there.
void set_translations_folder(const std::string& folder);
}  // namespace testing

}  // namespace ui
