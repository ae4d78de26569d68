#include "ui/text.h"

#include "common/gbk.h"

namespace ui {

QString to_qt(const std::string& gbk) { return QString::fromStdString(common::gbk_to_utf8(gbk)); }
QString to_qt(const char* gbk) { return to_qt(std::string(gbk ? gbk : "")); }
std::string from_qt(const QString& s) { return common::utf8_to_gbk(s.toStdString()); }

}  // namespace ui
