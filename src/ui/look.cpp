#include "ui/look.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstdio>
#include <string>

#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Owned by the application, so a later application loads its own.
QPointer<QTranslator>& loaded_translations()
{
    static QPointer<QTranslator> loaded;
    return loaded;
}

QString& translations_folder()
{
    static QString folder;  // empty: Qt's own
    return folder;
}

void use_chinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    if (loaded_translations()) return;
    const QString folder =
        translations_folder().isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : translations_folder();
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(u"qtbase_zh_CN"_s, folder) && QCoreApplication::installTranslator(translator)) {
        loaded_translations() = translator;
        return;
    }
    delete translator;
    // The window still opens, but Qt's buttons and menus speak English; whoever
    // runs the program should hear why.
    const QString file = folder + u"/qtbase_zh_CN.qm"_s;
    std::fprintf(stderr,
                 "nzt: Qt's Chinese translations could not be loaded from %s, so Qt's own buttons and menus "
                 "show English (Debian package qt6-translations-l10n)\n",
                 QFile::encodeName(file).constData());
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

namespace testing {
void set_translations_folder(const std::string& folder)
{
    if (QPointer<QTranslator>& loaded = loaded_translations()) {
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
    }
    translations_folder() = QFile::decodeName(folder.c_str());
}
}  // namespace testing

}  // namespace ui
