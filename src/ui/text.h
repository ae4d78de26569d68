#pragma once
// The one way between the program's GBK texts and Qt's QString.
#include <QString>
#include <string>

namespace ui {

QString to_qt(const std::string& gbk);
QString to_qt(const char* gbk);
std::string from_qt(const QString& s);

// Whether the database's gbk holds every character of the text.
bool gbk_holds(const QString& s);

// Texts with line breaks: the program writes "\r\n", Qt shows "\n".
QString to_qt_lines(const std::string& gbk);
std::string from_qt_lines(const QString& s);

}  // namespace ui
