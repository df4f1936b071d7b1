#include "plugin/enginetranslations_p.h"

#include "base/kelvanelogging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariant>

namespace {

struct Catalogue
{
    const char* prefix;    // file name before the locale name
    const char* directory; // resource folder
    const char* failure;   // words of the critical line when installing fails
};

// In this order: a failure of one does not stop the next.
const Catalogue catalogues[] = {
    { "KelvanePlugin_", ":/languages", "KelvanePlugin installTranslator() Failed" },
    { "qtquickcontrols_", ":/qt_translations", "qtquickcontrols_ installTranslator() Failed" },
    { "qt_", ":/qt_translations", "qt_ installTranslator() Failed" },
};

} // namespace

QString EngineTranslations::chosenLocaleName()
{
    QString name;
    if (QCoreApplication* app = QCoreApplication::instance())
        name = app->property("Talvik.Quorlen.locale").toString();
    if (name.isEmpty()) {
        const QStringList uiLanguages = QLocale::system().uiLanguages();
        if (!uiLanguages.isEmpty())
            name = uiLanguages.first();
    }
    return name;
}

void EngineTranslations::install(QQmlEngine* engine, const QString& localeName, const char* signature)
{
    const QString suffix = QLocale(localeName).name();
    for (const Catalogue& catalogue : catalogues) {
        auto* translator = new QTranslator(engine);
        // Qt falls back from "prefix_ll_TT" to "prefix_ll" and then to the bare prefix.
        if (!translator->load(QLatin1String(catalogue.prefix) + suffix, QLatin1String(catalogue.directory)))
            continue;
        // An empty catalogue (English, or a locale Qt has no texts for) means
        // "keep the texts as written". Qt refuses to install one and reports
        // false, which is not a failure worth a critical line.
        if (translator->isEmpty())
            continue;
        if (!QCoreApplication::installTranslator(translator))
            qCCritical(BUILDER_PLUGIN) << signature << catalogue.failure;
    }
}
