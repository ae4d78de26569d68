#pragma once
// The one way between the program's GBK texts and Qt's QString.
#include <QString>
#include <string>

namespace ui {

QString to_qt(const std::string& gbk);
QString to_qt(const char* gbk);
std::string from_qt(const QString& s);

}  // namespace ui
