#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "pictures/pngencoder.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// What one invocation of kelvane asks for, as the command line spelled it.
struct Request
{
    enum class Command { Help, Version, Run, Icons, Launch, Copy, Preview, Build };

    Command command = Command::Help;
    QString commandName;

    // run
    QString script;
    QStringList scriptArguments;
    QString locale;
    QString toolsFolder;       // --tools-folder, else $KELVANE_TOOLS_FOLDER, else the script's folder
    bool highDpi = false;      // --high-dpi: Qt's high-DPI scaling
    bool openInQtCreator = false; // --open-in-qt-creator, or $KELVANE_OPEN_IN_QT_CREATOR=1
    QVariantMap runOptions;    // the run options given, name without dashes -> value (true for a flag)

    // icons, launch, copy, preview
    QString os;        // lower case: a name the command knows or "all", or several joined by commas
    QString source;    // icons and copy: the picture; preview: the folder
    QString target;    // the folder or file to write; build: the config file
    QVariantMap builderOptions; // icons and launch, keyed as the builder reads them

    // copy
    QSize size;        // invalid: keep the picture's size
    QColor fill = QColor(Qt::white);
    QString format;    // empty: from the target's suffix
    int quality = -1;
    Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio;
    Qt::TransformationMode transformationMode = Qt::SmoothTransformation;

    // every asset command
    PngCompression compression = PngCompression::Default; // also in builderOptions when given
    bool json = false;
    QString preview;   // the contact sheet to write, if any
    bool quiet = false;
    bool verbose = false;
};

/// Turns the program's arguments into a Request, or into the one-line
/// reason they do not make one. Only the form of the arguments is checked
/// here; whether the named files exist is the command's business.
class CommandLine
{
public:
    explicit CommandLine(const QStringList& arguments);

    /// False on a usage error; error() then holds the reason.
    bool parse();

    const Request& request() const { return m_request; }
    const QString& error() const { return m_error; }

    /// The text --help prints.
    static QString helpText();

    /// Prints "kelvane: REASON" and the hint to --help on standard error and
    /// returns the usage error exit status (2).
    static int usageError(const QString& reason);

private:
    bool parseRun(const QStringList& arguments);
    bool parseAssetCommand(const QStringList& arguments);
    bool applyOption(const QString& name, const QString& value);
    bool takesValue(const QString& name) const;
    bool appliesTo(const QString& name) const;
    bool checkPositionals(const QStringList& positionals);
    bool checkOptionsApply();
    bool fail(const QString& reason);

    QStringList m_arguments;
    Request m_request;
    QString m_error;
};

#endif
