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

// In this order: a failure of one does not stop the next. The plugin's own
// catalogue comes first.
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

namespace {

// Loads "directory/prefix" + suffix (with Qt's fallbacks) and installs it;
// false when nothing was installed.
bool installCatalogue(QQmlEngine* engine, const Catalogue& catalogue, const QString& suffix, const char* signature)
{
    auto* translator = new QTranslator(engine);
    // Qt falls back from "prefix_ll_TT" to "prefix_ll" and then to the bare prefix.
    if (!translator->load(QLatin1String(catalogue.prefix) + suffix, QLatin1String(catalogue.directory)))
        return false;
    // An empty catalogue (a locale Qt has no texts for, or one not yet
    // translated) means "keep the texts as written". Qt refuses to install one
    // and reports false, which is not a failure worth a critical line.
    if (translator->isEmpty())
        return false;
    if (!QCoreApplication::installTranslator(translator)) {
        qCCritical(BUILDER_PLUGIN) << signature << catalogue.failure;
        return false;
    }
    return true;
}

} // namespace

void EngineTranslations::install(QQmlEngine* engine, const QString& localeName, const char* signature)
{
    const QString suffix = QLocale(localeName).name();
    // The English catalogue holds the English forms of the texts with a count
    // ("About %n minute(s) left"). Installed first, it is asked last: it answers
    // what the chosen locale's catalogue leaves untranslated.
    const QString english = QStringLiteral("en");
    if (!suffix.startsWith(english + QLatin1Char('_')) && suffix != english)
        installCatalogue(engine, catalogues[0], english, signature);
    for (const Catalogue& catalogue : catalogues)
        installCatalogue(engine, catalogue, suffix, signature);
}
