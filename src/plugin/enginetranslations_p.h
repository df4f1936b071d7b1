#ifndef ENGINETRANSLATIONS_P_H
#define ENGINETRANSLATIONS_P_H

#include <QString>

class QQmlEngine;

// The three catalogues every engine gets: the plugin's own texts, Qt Quick
// Controls and Qt itself, all carried in the plugin's resources.
namespace EngineTranslations {

// The host's locale ("Talvik.Quorlen.locale" on the application object), or the
// first system UI language when the host names none.
QString chosenLocaleName();

// Loads and installs the catalogues for \a localeName; the translators are
// children of \a engine. \a signature starts the critical lines.
void install(QQmlEngine* engine, const QString& localeName, const char* signature);

} // namespace EngineTranslations

#endif
