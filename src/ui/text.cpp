#include "ui/text.h"

#include <QList>

#include <algorithm>

#include "common/gbk.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

bool plain_ascii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// ASCII is the same in GBK and Latin-1; list cells are mostly numbers, so the
// quick path spares the converter for most drawn cells.
QString to_qt(const std::string& gbk)
{
    if (plain_ascii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    return QString::fromStdString(common::gbk_to_utf8(gbk));
}

QString to_qt(const char* gbk) { return to_qt(std::string(gbk ? gbk : "")); }

std::string from_qt(const QString& s)
{
    const bool ascii = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) return s.toLatin1().toStdString();
    return common::utf8_to_gbk(s.toStdString());
}

bool gbk_holds(const QString& s)
{
    // A lone half of a surrogate pair is a code point no text can hold either.
    const QList<uint> characters = s.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return common::gbk_holds(static_cast<char32_t>(c)); });
}

QString to_qt_lines(const std::string& gbk)
{
    QString s = to_qt(gbk);
    s.replace(u"\r\n"_s, u"\n"_s);
    return s;
}

std::string from_qt_lines(const QString& s)
{
    QString t = s;
    t.replace(u"\n"_s, u"\r\n"_s);
    return from_qt(t);
}

}  // namespace ui
