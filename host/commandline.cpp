/*
 * Turns the program's arguments into a Request, or into a one-line reason they make none. parse()
 * reads the first argument as the command. Help and version end there, and run goes to its own
 * loop. Every other command must be in the command table and goes through parseAssetCommand. That
 * loop finds each option in the command line's own table or in the builder's, checks that its
 * scope covers the command, and hands its value to applyOption, which fills the Request. Once all
 * options are read, checkPositionals fills os, source and target, and checkOptionsApply, which
 * needs os, rejects icon options that no named set uses. Any failure goes through fail(), which
 * stores the reason for error(). The help text is built from the platform tables, so its lists of
 * sets and folders follow them.
 */
#include "commandline.h"

#include "builderoptions.h"

#include "assets/platforms.h"
#include "pictures/picturesource.h"
#include "pictures/pngencoder.h"

#include <QVector>

#include <cstdio>

namespace {

// %1: the commands, with the platform names from the platform table.
const char help[] =
    "Usage: kelvane icons OS SOURCE TARGET [OPTIONS]\n"
    "  or:  kelvane launch OS TARGET [OPTIONS]\n"
    "  or:  kelvane copy SOURCE TARGET [OPTIONS]\n"
    "  or:  kelvane preview FOLDER FILE.png [--quiet]\n"
    "  or:  kelvane build [CONFIG] [OPTIONS]\n"
    "  or:  kelvane run [OPTIONS] FILE.qml [ARGS...]\n"
    "  or:  kelvane --help | --version\n"
    "\n"
    "Commands:\n"
    "%1"
    "Folders are made as needed. Paths may start with a path variable: ~, ~NAME\n"
    "or $NAME.\n"
    "\n"
    "Icon options:\n"
    "  --background-color C   fills around a picture that is not square, and\n"
    "                         behind the iOS and Windows Runtime icons; the\n"
    "                         background of android-adaptive, the plate of msix,\n"
    "                         behind the opaque icons of ios-universal and web\n"
    "                         (white when not given)\n"
    "  --background-image P   android-adaptive: the background layer's picture\n"
    "  --monochrome-image P   android-adaptive: the themed icon's shape (the\n"
    "                         picture's own when not given)\n"
    "  --dark-image P         ios-universal: the dark appearance's picture\n"
    "  --dark-background-color C  ios-universal: behind the dark picture\n"
    "                         (transparent when not given)\n"
    "  --tinted-image P       ios-universal: the tinted appearance's picture\n"
    "  --light-image P        msix: the picture for light backgrounds\n"
    "Launch options:\n"
    "  --background-image P   a picture that covers the whole screen\n"
    "  --overlay-image P      a picture fitted inside the screen\n"
    "  --icon-image P         a small centred icon, shown when neither is given\n"
    "  --background-color C   the screen's colour (white when not given)\n"
    "  --dark-background-color C, --dark-icon-image P\n"
    "                         the screen's colour and icon in dark mode (android,\n"
    "                         android-12, ios-storyboard; the light ones where not\n"
    "                         given)\n"
    "  --icon-background-color C\n"
    "                         a disc behind the icon (android-12)\n"
    "  --branding-image P     a picture at the foot of the screen (android-12)\n"
    "  --device-types LIST    phone, tablet or phone,tablet (ios-legacy; default\n"
    "                         both)\n"
    "Copy options:\n"
    "  --size WxH             scale into a W x H picture\n"
    "  --fill C               the colour around the scaled picture (white)\n"
    "  --format F             png, jpeg, ... (from TARGET's suffix, else png)\n"
    "  --quality Q            0 to 100, for formats that compress with loss\n"
    "  --aspect MODE          keep (default), ignore or expand the aspect ratio\n"
    "  --fast                 fast rather than smooth scaling\n"
    "Common options:\n"
    "  --compression C        how hard PNG files are compressed: fast (large\n"
    "                         pictures quickest, their files larger), default,\n"
    "                         or small (smallest files, slower); also a config\n"
    "                         option (\"compression\")\n"
    "  --json                 a report on standard output: every file written\n"
    "                         with its pixel size and bytes, every failure with\n"
    "                         its reason\n"
    "  --preview FILE.png     a contact sheet of every picture written\n"
    "  --quiet                write nothing but errors\n"
    "  --verbose              also write the builder's debug lines\n"
    "  --locale NAME          (run) the locale the module translates for\n"
    "  --tools-folder DIR     (run) the folder of the tools (default\n"
    "                         $KELVANE_TOOLS_FOLDER, else the script's folder)\n"
    "  --high-dpi             (run) scale windows by each screen's pixel ratio\n"
    "  --open-in-qt-creator   (run) scripts open files in Qt Creator (also\n"
    "                         KELVANE_OPEN_IN_QT_CREATOR=1)\n"
    "Colours are names (red), #rgb, #rrggbb or #aarrggbb.\n"
    "\n"
    "Progress goes to standard error: one line per file written, then how many\n"
    "files were written and failed and how long it took.\n"
    "Exit status: 0 when every file was written; 1 when some failed (the ones\n"
    "written stay); 2 for a usage error or input that cannot be used (a picture\n"
    "that does not decode to its end, a path variable that is not set, a folder\n"
    "that cannot be made).\n"
    "\n"
    "Examples:\n"
    "  kelvane icons all art/icon.png out/icons --preview out/icons.png\n"
    "  kelvane icons windows art/icon.png build/app.ico\n"
    "  kelvane icons android-adaptive art/icon.png app/src/main --background-color '#1a3f8c'\n"
    "  kelvane icons all,ios-universal,web art/icon.png out/icons\n"
    "  kelvane build assets/kelvane.json --preview out/assets.png\n"
    "  kelvane launch android app/res --icon-image art/icon.png --background-color '#1a3f8c'\n"
    "  kelvane launch ios-legacy app/ios --background-image art/splash.png --device-types phone\n"
    "  kelvane launch ios-storyboard app/ios --icon-image art/icon.png --dark-background-color black\n"
    "  kelvane copy photo.jpg thumb.jpg --size 320x200 --fill black --quality 85\n"
    "  kelvane launch all out/launch --icon-image art/icon.png --compression fast\n"
    "  kelvane icons android art/icon.png app/res --json > report.json\n"
    "  kelvane preview out out/preview.png\n"
    "  kelvane run examples/processes.qml\n";

// Which commands an option belongs to.
enum Scope : unsigned {
    // One bit per command. An option's scope ORs the bits of the commands that take it, and
    // appliesTo tests it against the command's bit with AND. AssetScope leaves out PreviewScope,
    // so preview takes only the options that add PreviewScope themselves (here only --quiet).
    IconsScope = 1u << 0,
    LaunchScope = 1u << 1,
    CopyScope = 1u << 2,
    PreviewScope = 1u << 3,
    BuildScope = 1u << 4,
    AssetScope = IconsScope | LaunchScope | CopyScope | BuildScope,
};

// name is the whole flag with its dashes, as typed. takesValue says a value must come, either
// after '=' in the same argument or as the next argument.
struct OptionRow
{
    const char* name;
    bool takesValue;
    unsigned scope;
};

// The command line's own options; those it hands to the builder are in
// BuilderOptions.
const OptionRow optionRows[] = {
    { "--size", true, CopyScope },
    { "--fill", true, CopyScope },
    { "--format", true, CopyScope },
    { "--quality", true, CopyScope },
    { "--aspect", true, CopyScope },
    { "--fast", false, CopyScope },
    { "--compression", true, AssetScope }, // also a builder option, which copies take too
    { "--json", false, AssetScope },
    { "--preview", true, AssetScope },
    { "--quiet", false, AssetScope | PreviewScope },
    { "--verbose", false, AssetScope },
};

// The option called \a name, of the command line or of the builder; false
// when there is none.
bool findOption(const QString& name, OptionRow& found)
{
    // This table is searched before the builder's. An option in both, such as --compression,
    // therefore gets this row's scope (every asset command) rather than the icons/launch scope a
    // builder row would give it.
    for (const OptionRow& row : optionRows) {
        if (name == QLatin1String(row.name)) {
            found = row;
            return true;
        }
    }
    if (const BuilderOption* option = BuilderOptions::byFlag(name)) {
        // A builder option always takes a value, and its scope comes only from its icons and
        // launch flags. Found this way, it never applies to copy, preview or build.
        found = OptionRow{ option->flag, true,
                           (option->icons ? unsigned(IconsScope) : 0u) | (option->launch ? unsigned(LaunchScope) : 0u) };
        return true;
    }
    return false;
}

// operandCount counts every positional the command needs, the OS included. checkPositionals
// subtracts the OS from it to decide whether a SOURCE comes before TARGET.
struct CommandRow
{
    const char* name;
    Request::Command command;
    unsigned scope;
    const char* operands; // for "NAME needs OPERANDS"
    int operandCount;     // the OS counts
    QStringList (*systems)(); // null: the command takes no OS
};

// run, help and version are not rows here, because parse() handles them before looking a command
// up. build lists one operand even though its config may be left out; checkPositionals handles the
// empty case.
const CommandRow commandRows[] = {
    { "icons", Request::Command::Icons, IconsScope, "OS SOURCE TARGET", 3, &Platforms::iconNames },
    { "launch", Request::Command::Launch, LaunchScope, "OS TARGET", 2, &Platforms::launchNames },
    { "copy", Request::Command::Copy, CopyScope, "SOURCE TARGET", 2, nullptr },
    { "preview", Request::Command::Preview, PreviewScope, "FOLDER FILE.png", 2, nullptr },
    { "build", Request::Command::Build, BuildScope, "[CONFIG]", 1, nullptr },
};

// A build without a config reads this one in the working folder.
const char defaultConfig[] = "kelvane.json";

// Exact, case-sensitive match on the command name. Null means the word is not an asset command.
const CommandRow* findCommand(const QString& name)
{
    for (const CommandRow& row : commandRows) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// Accepts what QColor can parse, which covers colour names and the #rgb, #rrggbb and #aarrggbb
// forms.
bool isColor(const QString& text)
{
    return QColor::isValidColor(text);
}

// "a, b or c"
QString spokenList(const QStringList& items)
{
    // With no items the result is an empty string, and with one item it is that item. With three
    // it gives "x, y and z": every item but the last joined by ", ", then " and " before the last.
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + items.last();
}

// One command's paragraph of the help: its name, then \a text filled into
// lines below 80 columns.
QString commandHelp(const char* name, const QString& text)
{
    // The name is padded on the right to 9 characters after two spaces, so the text starts at
    // column 11 for names of up to 9 characters. A word wraps to a new indented line when a space
    // plus the word would pass column 78. For example, at column 70 a word of 8 characters gives
    // 70 + 1 + 8 = 79 and wraps. A word longer than a line still goes alone on its own line.
    const int indent = 11;
    const int width = 78;
    QString result = QStringLiteral("  %1").arg(QLatin1String(name), -(indent - 2));
    int column = indent;
    bool first = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!first && column + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            first = true;
        }
        if (!first) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += word.size();
        first = false;
    }
    return result + QLatin1Char('\n');
}

QString commandsHelp()
{
    // Icon sets are sorted into three lists. iconTargets holds the default targets of sets that
    // "all" writes, and ownFolders holds those of the other sets. Folder targets get a trailing
    // '/'. fileTargets collects the names of sets whose target is a single file, for the
    // .ico/.icns wording.
    QStringList iconNames = Platforms::iconNames();
    QStringList iconTargets;
    QStringList fileTargets;
    QStringList ownFolders;
    for (const IconPlatform& platform : Platforms::icons()) {
        const QString target = platform.fileTarget ? QLatin1String(platform.defaultTarget)
                                                   : QLatin1String(platform.defaultTarget) + QLatin1Char('/');
        if (platform.fileTarget)
            fileTargets << QLatin1String(platform.name);
        (platform.inAll ? iconTargets : ownFolders) << target;
    }
    QStringList launchNames = Platforms::launchNames();
    // Sets that share a folder are named with it.
    QStringList folders;
    // folders and setsIn are parallel lists. Each folder appears once, in the order first met, and
    // setsIn at the same index holds the names of the launch sets that write there. Sets with no
    // default target are skipped.
    QVector<QStringList> setsIn;
    for (const LaunchPlatform& platform : Platforms::launch()) {
        if (!platform.defaultTarget)
            continue;
        const QString folder = QLatin1String(platform.defaultTarget);
        if (!folders.contains(folder)) {
            folders << folder;
            setsIn.append(QStringList());
        }
        setsIn[folders.indexOf(folder)] << QLatin1String(platform.name);
    }
    QStringList launchTargets;
    for (int i = 0; i < folders.size(); ++i) {
        launchTargets << folders.at(i) + QLatin1Char('/');
        // A folder is followed by its set names only when more than one set shares it. For
        // example, sets a and b in res give "res/ (a and b)", while a folder used by one set shows
        // just "res/".
        if (setsIn.at(i).size() > 1)
            launchTargets.last() += QStringLiteral(" (%1)").arg(spokenList(setsIn.at(i)));
    }
    const QString fileFormats = QStringLiteral(".ico/.icns file for %1").arg(spokenList(fileTargets));
    return commandHelp("icons", QStringLiteral("write the app icons of OS (%1 or all) made from the picture SOURCE. "
                                               "TARGET is the folder that receives the set (for android-adaptive "
                                               "the module folder, as app/src/main), or the %2; with all it "
                                               "is a folder that receives %3. OS may name several sets joined by "
                                               "commas (all,web): TARGET then receives each in its folder, the "
                                               "others as %4.")
                                    .arg(iconNames.join(QStringLiteral(", ")), fileFormats, spokenList(iconTargets),
                                         spokenList(ownFolders)))
           + commandHelp("launch", QStringLiteral("write the launch pictures of OS (%1 or all) into the folder "
                                                  "TARGET; with all, TARGET receives %2. OS may name several "
                                                  "sets joined by commas.")
                                       .arg(launchNames.join(QStringLiteral(", ")), spokenList(launchTargets)))
           + commandHelp("copy", QStringLiteral("copy the picture SOURCE to the file TARGET, scaled or converted; a "
                                                "TARGET that ends in / or is a folder receives it under SOURCE's name."))
           + commandHelp("preview", QStringLiteral("write a contact sheet of every file below FOLDER."))
           + commandHelp("build", QStringLiteral("write every icon and launch set that the JSON file CONFIG "
                                                 "(kelvane.json when not given) names, from its pictures, options "
                                                 "and folders (see the README). Paths in it are relative to its "
                                                 "folder; a config that cannot be used stops the build before "
                                                 "anything is written."))
           + commandHelp("run", QStringLiteral("run FILE.qml with the Talvik.Kelvane module. The script ends the "
                                               "program with Qt.exit(code) or Qt.quit(); ARGS reach it as the list "
                                               "'scriptArguments'."));
}

} // namespace

// The arguments must not include the program's name, since parse() reads the first one as the
// command. Nothing is checked until parse() runs.
CommandLine::CommandLine(const QStringList& arguments)
    : m_arguments(arguments)
{
}

QString CommandLine::helpText()
{
    // The commands' paragraphs, built at call time from the platform tables, replace the single %1
    // in help.
    return QString::fromLatin1(help).arg(commandsHelp());
}

// Returns 2, the status the help text gives for a usage error.
int CommandLine::usageError(const QString& reason)
{
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(reason));
    std::fprintf(stderr, "Try 'kelvane --help'.\n");
    return 2;
}

// Returns false so that callers can write "return fail(...)". The first failure ends parsing, so
// m_error holds that reason.
bool CommandLine::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

// With no arguments there is nothing to dispatch on. Callers see false and take the reason from
// error().
bool CommandLine::parse()
{
    if (m_arguments.isEmpty())
        return fail(QStringLiteral("no command given"));

    const QString& first = m_arguments.first();
    // commandName is set before anything else, because the error messages and later command
    // lookups (appliesTo, checkPositionals) read it.
    m_request.commandName = first;
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        m_request.command = Request::Command::Help;
        return true;
    }
    if (first == QLatin1String("--version")) {
        m_request.command = Request::Command::Version;
        return true;
    }
    if (first == QLatin1String("run")) {
        m_request.command = Request::Command::Run;
        return parseRun(m_arguments.mid(1));
    }
    const CommandRow* row = findCommand(first);
    if (!row)
        return fail(QStringLiteral("unknown command %1").arg(first));
    m_request.command = row->command;
    return parseAssetCommand(m_arguments.mid(1));
}

// "run [options] FILE [ARGS...]": everything after FILE belongs to the
// script, options included.
bool CommandLine::parseRun(const QStringList& args)
{
    // i is kept outside the loop because, when the loop stops, it points at the QML file.
    int i = 0;
    for (; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--locale") || arg == QLatin1String("--tools-folder")) {
            // In the separate form, the value is the next argument, whatever it looks like.
            if (++i >= args.size())
                return fail(arg == QLatin1String("--locale") ? QStringLiteral("--locale needs a locale name")
                                                             : QStringLiteral("--tools-folder needs a folder"));
            (arg == QLatin1String("--locale") ? m_request.locale : m_request.toolsFolder) = args.at(i);
            // The key drops the two dashes ("locale", "tools-folder"), matching the keys the '='
            // forms below insert.
            m_request.runOptions.insert(arg.mid(2), args.at(i));
        } else if (arg.startsWith(QLatin1String("--locale="))) {
            // "--locale=" is 9 characters, so mid(9) is the value, possibly empty. Likewise
            // "--tools-folder=" is 15 characters.
            m_request.locale = arg.mid(9);
            m_request.runOptions.insert(QStringLiteral("locale"), m_request.locale);
        } else if (arg.startsWith(QLatin1String("--tools-folder="))) {
            m_request.toolsFolder = arg.mid(15);
            m_request.runOptions.insert(QStringLiteral("tools-folder"), m_request.toolsFolder);
        } else if (arg == QLatin1String("--verbose") || arg == QLatin1String("--high-dpi")
                   || arg == QLatin1String("--open-in-qt-creator")) {
            // Picks the Request field that matches the flag, so one assignment sets it.
            bool& flag = arg == QLatin1String("--verbose")    ? m_request.verbose
                         : arg == QLatin1String("--high-dpi") ? m_request.highDpi
                                                              : m_request.openInQtCreator;
            flag = true;
            m_request.runOptions.insert(arg.mid(2), true);
        } else if (arg == QLatin1String("--")) {
            ++i;
            break;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(arg));
        } else {
            // The first argument not starting with "--" is the script, even one that starts with a
            // single dash. The loop stops there, so later arguments go to the script untouched.
            break;
        }
    }
    // Reached with i at the end when no file was given, including when "--" was the last argument.
    if (i >= args.size())
        return fail(QStringLiteral("run needs a QML file"));
    m_request.script = args.at(i);
    m_request.scriptArguments = args.mid(i + 1);
    return true;
}

// Options and operands may come in any order; "--" ends the options, so an
// operand may start with "--".
bool CommandLine::parseAssetCommand(const QStringList& args)
{
    QStringList positionals;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A lone "-" and anything not starting with '-' are operands. After "--", every argument
        // is an operand.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            positionals << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help wins wherever it stands. Options before it have already been checked and applied,
        // and the arguments after it are not read.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            m_request.command = Request::Command::Help;
            return true;
        }

        QString name = arg;
        QString value;
        bool hasValue = false;
        // The name is split at the first '=', so the value may itself contain '='. The index is
        // never 0, because the argument starts with '-'.
        const int equals = arg.indexOf(QLatin1Char('='));
        if (equals > 0) {
            name = arg.left(equals);
            value = arg.mid(equals + 1);
            hasValue = true;
        }
        OptionRow option{};
        // Unknown options are reported before scope, so a misspelt flag is called unknown rather
        // than out of place.
        if (!findOption(name, option))
            return fail(QStringLiteral("unknown option %1").arg(name));
        if (!appliesTo(name))
            return fail(QStringLiteral("%1 does not apply to %2").arg(name, m_request.commandName));
        // An option that takes a value but has no '=' takes the next argument, even one starting
        // with "--". For example, "--fill --json" makes "--json" the colour, and applyOption then
        // rejects it.
        if (option.takesValue && !hasValue) {
            if (++i >= args.size())
                return fail(QStringLiteral("%1 needs a value").arg(name));
            value = args.at(i);
        } else if (!option.takesValue && hasValue) {
            return fail(QStringLiteral("%1 takes no value").arg(name));
        }
        // Options are applied in the order given, so a repeated option keeps its last value. Both
        // the Request fields and the builderOptions map are overwritten.
        if (!applyOption(name, value))
            return false;
    }

    // Checked only after every option has been read, so the two conflict whichever comes first.
    if (m_request.quiet && m_request.verbose)
        return fail(QStringLiteral("--quiet and --verbose exclude each other"));
    // The order matters: checkPositionals sets m_request.os, which checkOptionsApply splits. The
    // && means the second runs only when the first succeeds.
    return checkPositionals(positionals) && checkOptionsApply();
}

bool CommandLine::takesValue(const QString& name) const
{
    OptionRow option{};
    return findOption(name, option) && option.takesValue;
}

// False when the command is not in the table. parse() only reaches option parsing for commands
// that are in it.
bool CommandLine::appliesTo(const QString& name) const
{
    OptionRow option{};
    const CommandRow* command = findCommand(m_request.commandName);
    return findOption(name, option) && command && (option.scope & command->scope);
}

bool CommandLine::applyOption(const QString& name, const QString& value)
{
    Request& r = m_request;
    // This also rejects "--fill=" and an empty separate argument. hasValue was true, but the value
    // is empty.
    if (takesValue(name) && value.isEmpty())
        return fail(QStringLiteral("%1 needs a value").arg(name));

    if (const BuilderOption* option = BuilderOptions::byFlag(name)) {
        QVariant converted;
        QString problem;
        // The builder's table decides how the text is checked (colour, picture, device types or
        // compression). On failure its one-line problem becomes the error.
        if (!BuilderOptions::convert(*option, value, name, converted, &problem))
            return fail(problem);
        // Stored under the builder's key, not the flag (e.g. backgroundColor), because the sets
        // read builderOptions by key.
        r.builderOptions.insert(QLatin1String(option->key), converted);
        // A copy takes it as it is; the sets read it from their options.
        if (option->kind == BuilderOption::Kind::Compression)
            PngEncoder::parseCompression(converted.toString(), &r.compression);
    } else if (name == QLatin1String("--size")) {
        // The value is lowercased so that "320X200" works too, and it must split into exactly two
        // parts. For "320x200" the parts give 320 and 200. For "320x" the second part is empty,
        // toInt fails, and the value is rejected.
        const QStringList parts = value.toLower().split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        const int width = parts.size() == 2 ? parts.at(0).toInt(&widthOk) : 0;
        const int height = parts.size() == 2 ? parts.at(1).toInt(&heightOk) : 0;
        if (!widthOk || !heightOk || width <= 0 || height <= 0)
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT in pixels, not %1").arg(value));
        // Sizes that pass the positive-number check can still exceed PictureSource's pixel budget,
        // and the message shows that limit.
        if (!PictureSource::withinBudget(QSize(width, height)))
            return fail(QStringLiteral("--size %1 is beyond the limit of %2 pixels").arg(value).arg(PictureSource::pixelBudget()));
        r.size = QSize(width, height);
    } else if (name == QLatin1String("--fill")) {
        if (!isColor(value))
            return fail(QStringLiteral("%1: not a colour: %2").arg(name, value));
        // Only reached after isColor accepted the text, so the QColor built here is valid.
        r.fill = QColor(value);
    } else if (name == QLatin1String("--format")) {
        // Lowercased but not checked against known formats here.
        r.format = value.toLower();
    } else if (name == QLatin1String("--quality")) {
        bool ok = false;
        // An out-of-range or non-numeric value fails here. Request's default of -1 remains only
        // when --quality is not given.
        r.quality = value.toInt(&ok);
        if (!ok || r.quality < 0 || r.quality > 100)
            return fail(QStringLiteral("--quality takes a number from 0 to 100, not %1").arg(value));
    } else if (name == QLatin1String("--aspect")) {
        // The three words are matched exactly and are case-sensitive.
        if (value == QLatin1String("keep"))
            r.aspectRatioMode = Qt::KeepAspectRatio;
        else if (value == QLatin1String("ignore"))
            r.aspectRatioMode = Qt::IgnoreAspectRatio;
        else if (value == QLatin1String("expand"))
            r.aspectRatioMode = Qt::KeepAspectRatioByExpanding;
        else
            return fail(QStringLiteral("--aspect takes keep, ignore or expand, not %1").arg(value));
    } else if (name == QLatin1String("--fast")) {
        r.transformationMode = Qt::FastTransformation;
    } else if (name == QLatin1String("--json")) {
        r.json = true;
    } else if (name == QLatin1String("--preview")) {
        r.preview = value;
    } else if (name == QLatin1String("--quiet")) {
        r.quiet = true;
    } else if (name == QLatin1String("--verbose")) {
        r.verbose = true;
    }
    return true;
}

bool CommandLine::checkPositionals(const QStringList& positionals)
{
    // command is never null here, because parse() only calls parseAssetCommand after findCommand
    // found the row.
    const CommandRow* command = findCommand(m_request.commandName);
    // The config of a build may be left out.
    if (command->command == Request::Command::Build && positionals.isEmpty()) {
        // For build, target holds the config path; with no operand it is kelvane.json, read from
        // the working folder.
        m_request.target = QLatin1String(defaultConfig);
        return true;
    }
    // Too few and too many operands are both reported. Too many names the first extra operand.
    if (positionals.size() < command->operandCount)
        return fail(QStringLiteral("%1 needs %2").arg(m_request.commandName, QLatin1String(command->operands)));
    if (positionals.size() > command->operandCount)
        return fail(QStringLiteral("unexpected argument %1").arg(positionals.at(command->operandCount)));

    int next = 0;
    if (command->systems) {
        // One name, or several joined by commas ("all,web").
        const QStringList known = command->systems() << QStringLiteral("all");
        const QString systems = known.join(QStringLiteral(", "));
        const QString given = positionals.at(next++);
        QStringList names;
        for (const QString& name : given.toLower().split(QLatin1Char(','))) {
            if (!known.contains(name.trimmed())) {
                // An empty piece, as in "web,", names the whole OS text in the message rather than
                // an empty string.
                const QString shown = name.trimmed().isEmpty() ? given : name.trimmed();
                return fail(QStringLiteral("unknown OS %1 for %2 (one of %3)").arg(shown, m_request.commandName, systems));
            }
            if (!names.contains(name.trimmed()))
                names << name.trimmed();
        }
        m_request.os = names.join(QLatin1Char(','));
    }
    // Subtracting the OS, if one was read, from operandCount gives what is left. For icons, 3 - 1
    // = 2, so SOURCE then TARGET. For launch, 2 - 1 = 1, so only TARGET. For copy and preview, 2 -
    // 0 = 2, so SOURCE (preview's FOLDER) then TARGET.
    if (command->operandCount - next == 2)
        m_request.source = positionals.at(next++);
    m_request.target = positionals.at(next);
    return true;
}

// An icon option that none of the sets asked for would use is a mistake:
// said now, rather than left out without a word.
bool CommandLine::checkOptionsApply()
{
    // Only icons are checked here; launch and the other commands return true at once.
    if (m_request.command != Request::Command::Icons)
        return true;
    QStringList platforms;
    for (const QString& name : m_request.os.split(QLatin1Char(','))) {
        // "all" stands for every icon set marked inAll, and other names are taken as they are.
        if (name != QLatin1String("all")) {
            platforms << name;
            continue;
        }
        for (const IconPlatform& platform : Platforms::icons()) {
            if (platform.inAll)
                platforms << QLatin1String(platform.name);
        }
    }
    // The builder options are visited in key order, not in the order given. With two unused
    // options, the one reported is the first by key. Keys the builder table does not know are
    // skipped.
    for (auto it = m_request.builderOptions.cbegin(); it != m_request.builderOptions.cend(); ++it) {
        const BuilderOption* option = BuilderOptions::byKey(it.key());
        QString problem;
        if (option && !BuilderOptions::appliesTo(*option, platforms, QLatin1String(option->flag), &problem))
            return fail(problem);
    }
    return true;
}
