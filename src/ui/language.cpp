#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace ui {

void use_chinese()
{
    check_window_thread();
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

}  // namespace ui
