#ifndef SCRIPTRUNNER_H
#define SCRIPTRUNNER_H

#include "commandline.h"

#include <QVariantMap>

class QGuiApplication;

/// Runs a tool script with the Talvik.Kelvane module, as the authoring
/// tool's windows would: the script ends the program with Qt.exit(code) or
/// Qt.quit(), and its exit code becomes the program's.
class ScriptRunner
{
public:
    explicit ScriptRunner(const Request& request);

    /// Runs the script in \a app's event loop; returns the exit status.
    int exec(QGuiApplication& app);

    /// Where the module lies: next to the program in the build tree
    /// (bin/../qml), else where it is installed. Empty when neither has it.
    static QString moduleImportPath();

private:
    QVariantMap hostValues() const;

    const Request& m_request;
};

#endif
