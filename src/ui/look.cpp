#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

void use_chinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    // Owned by the application, so a later application loads its own.
    static QPointer<QTranslator> loaded;
    if (loaded) return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        loaded = translator;
    else
        delete translator;  // Qt's texts stay English; scripts/install-deps.sh installs the file
}

// The form's pixel sizes were drawn for the common Chinese Windows interface
// font, 9 pt SimSun: Chinese characters 12 pixels wide, lines that fit the
// form's 16-pixel boxes. WenQuanYi Micro Hei at 12 pixels measures the same.
// Set for the whole application, so boxes and tips of the program use it too.
void use_form_font()
{
    QFont font(u"WenQuanYi Micro Hei"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QApplication::setFont(font);
}

}  // namespace

void use_shop_look()
{
    check_window_thread();
    use_chinese();
    use_form_font();
}

}  // namespace ui
