#include "assetcommands.h"

#include "contactsheet.h"
#include "picturecheck.h"
#include "progressreport.h"

#include "assets/appicons.h"
#include "assets/launchimages.h"
#include "assets/picturecopy.h"
#include "assets/platforms.h"
#include "base/kelvanedebug.h"
#include "pictures/assetreport.h"
#include "pictures/assetwriter.h"
#include "utility/fileutility.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// The user's paths become paths once, here: path variables expanded and
// made absolute, so that every result and line names a file one way. The
// library takes them as they are from then on.
QString absolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(FileUtility::resolvedPath(path, true)).absoluteFilePath());
}

// Why the path variable that \a path starts with cannot be expanded, or an
// empty string when it can, or when the path starts with none. The library
// puts an empty value in place of a variable that is not set, with only a
// warning, and a target would land in the root folder; the user hears it
// here instead. The variable is read as FileUtility::resolvedPath reads it:
// "$NAME" or "~NAME" up to the first separator, "~" alone for HOME, and a
// file of that very name is no variable.
QString unresolvable(const QString& path)
{
    const bool dollar = path.startsWith(QLatin1Char('$'));
    if ((!dollar && !path.startsWith(QLatin1Char('~'))) || QFile::exists(path))
        return QString();
    int separator = path.indexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = path.indexOf(QLatin1Char('\\'));
    const QString name = path.mid(1, separator < 0 ? -1 : separator - 1);
    if (name.isEmpty())
        return dollar ? QStringLiteral("no path variable named after $") : QString();
    if (FileUtility::pathVariableExists(name) || !FileUtility::defaultPathVariable(name).isEmpty())
        return QString();
    return QStringLiteral("path variable %1 is not set").arg(name);
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

const char* const launchImageKeys[] = { "backgroundImage", "overlayImage", "iconImage", "darkIconImage", "brandingImage" };

void printLine(const QString& line)
{
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(line));
}

} // namespace

AssetCommands::AssetCommands(const Request& request)
    : m_given(request)
    , m_request(request)
    , m_showRelative(QFileInfo(request.target).isRelative())
{
}

bool AssetCommands::resolvePaths()
{
    const auto resolve = [](QString& path) {
        if (path.isEmpty())
            return true;
        const QString reason = unresolvable(path);
        if (!reason.isEmpty()) {
            printLine(QStringLiteral("cannot resolve path %1: %2").arg(path, reason));
            return false;
        }
        path = absolutePath(path);
        return true;
    };
    if (!resolve(m_request.source) || !resolve(m_request.target) || !resolve(m_request.preview))
        return false;
    for (const char* key : launchImageKeys) {
        const QString name = QLatin1String(key);
        if (!m_request.builderOptions.contains(name))
            continue;
        QString path = m_request.builderOptions.value(name).toString();
        if (!resolve(path))
            return false;
        m_request.builderOptions.insert(name, path);
    }
    if (m_request.command == Request::Command::Preview)
        m_request.preview = m_request.target;
    return true;
}

bool AssetCommands::placeCopy()
{
    if (m_request.command != Request::Command::Copy
        || (!m_given.target.endsWith(QLatin1Char('/')) && !QFileInfo(m_request.target).isDir()))
        return true;
    m_request.target = QDir(m_request.target).filePath(QFileInfo(m_request.source).fileName());
    const QFileInfo target(m_request.target);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_request.source).canonicalFilePath()) {
        printLine(QStringLiteral("cannot copy %1 into %2: the copy would replace the picture itself")
                      .arg(m_given.source, m_given.target));
        return false;
    }
    return true;
}

QString AssetCommands::root() const
{
    if (m_request.command == Request::Command::Preview)
        return m_request.source;
    const IconPlatform* icons = Platforms::icon(m_request.os);
    const bool fileTarget = m_request.command == Request::Command::Copy
                            || (m_request.command == Request::Command::Icons && icons && icons->fileTarget);
    return fileTarget ? parentOf(m_request.target) : m_request.target;
}

QString AssetCommands::shown(const QString& path) const
{
    const QString relative = QDir::current().relativeFilePath(path);
    return m_showRelative && !relative.startsWith(QLatin1String("../")) ? relative : path;
}

QVector<AssetCommands::Step> AssetCommands::iconSteps() const
{
    const QString source = m_request.source;
    const QVariantMap options = m_request.builderOptions;
    auto step = [&](const IconPlatform& platform, const QString& target) {
        const QString os = QLatin1String(platform.name);
        return Step{ platform.fileTarget ? parentOf(target) : target, target, [=](AssetReport& report) {
                        return AppIcons::create(os, source, target, options, report);
                    } };
    };

    if (m_request.os != QLatin1String("all"))
        return { step(*Platforms::icon(m_request.os), m_request.target) };
    const QDir dir(m_request.target);
    QVector<Step> steps;
    for (const IconPlatform& platform : Platforms::icons())
        steps << step(platform, dir.filePath(QLatin1String(platform.defaultTarget)));
    return steps;
}

QVector<AssetCommands::Step> AssetCommands::launchSteps() const
{
    const QVariantMap options = m_request.builderOptions;
    auto step = [&](const LaunchPlatform& platform, const QString& target) {
        const QString os = QLatin1String(platform.name);
        // A set the builder does not dispatch to is written as it is.
        if (!platform.dispatched) {
            return Step{ target, target, [=, &platform](AssetReport& report) {
                            return LaunchImages::writeSet(platform, target, options, report);
                        } };
        }
        return Step{ target, target, [=](AssetReport& report) {
                        return LaunchImages::create(os, target, options, report);
                    } };
    };

    if (m_request.os != QLatin1String("all"))
        return { step(*Platforms::launch(m_request.os), m_request.target) };
    const QDir dir(m_request.target);
    QVector<Step> steps;
    for (const LaunchPlatform& platform : Platforms::launch()) {
        if (platform.defaultTarget)
            steps << step(platform, dir.filePath(QLatin1String(platform.defaultTarget)));
    }
    return steps;
}

QVector<AssetCommands::Step> AssetCommands::copySteps() const
{
    const Request r = m_request;
    const int width = r.size.isValid() ? r.size.width() : 0;
    const int height = r.size.isValid() ? r.size.height() : 0;
    return { Step{ parentOf(r.target), r.target, [=](AssetReport& report) {
                      return PictureCopy::copy(r.source, r.target, width, height, r.fill, r.format, r.quality,
                                               r.aspectRatioMode, r.transformationMode, report);
                  } } };
}

// The largest side the request draws its pictures at: a copy's size, or the
// largest launch picture (2732, which covers every icon too).
int AssetCommands::neededSide() const
{
    if (m_request.command == Request::Command::Copy)
        return m_request.size.isValid() ? qMax(m_request.size.width(), m_request.size.height()) : 0;
    return 2732;
}

// The builder leaves out a layer it cannot read, silently; a picture the
// user named and that cannot be read in full is a mistake worth stopping
// for, before anything is written.
bool AssetCommands::checkPictures() const
{
    // The user's spelling and the path the builder will get.
    QVector<QPair<QString, QString>> pictures;
    if (!m_request.source.isEmpty())
        pictures.append({ m_given.source, m_request.source });
    for (const char* key : launchImageKeys) {
        const QString name = QLatin1String(key);
        if (m_request.builderOptions.contains(name))
            pictures.append({ m_given.builderOptions.value(name).toString(), m_request.builderOptions.value(name).toString() });
    }
    QStringList checked;
    for (const auto& picture : qAsConst(pictures)) {
        if (checked.contains(picture.second))
            continue;
        checked << picture.second;
        QString reason;
        if (!PictureCheck::decodes(picture.second, neededSide(), &reason)) {
            printLine(QStringLiteral("cannot read picture %1: %2").arg(picture.first, reason));
            return false;
        }
    }
    return true;
}

bool AssetCommands::makeFolders(const QVector<Step>& steps) const
{
    QStringList folders;
    for (const Step& step : steps)
        folders << step.folder;
    if (!m_request.preview.isEmpty())
        folders << parentOf(m_request.preview);
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        if (!makeFolder(folder))
            return false;
    }
    return true;
}

bool AssetCommands::makeFolder(const QString& folder) const
{
    QString reason;
    if (AssetWriter::makeFolder(folder, &reason))
        return true;
    printLine(QStringLiteral("cannot make folder %1: %2").arg(shown(folder), reason));
    return false;
}

void AssetCommands::runStep(const Step& step, ProgressReport& progress) const
{
    AssetReport report;
    // Problems are shown in the command line's own form below, not as the
    // builder's log lines.
    report.setLogProblems(false);
    report.onFileWritten([&progress](const WrittenFile& file) { progress.fileWritten(file); });
    const bool written = step.write(report);

    // Critical problems that name a file are that file's failure; the others
    // speak of the whole set, and only explain a failure no file's problem
    // explains.
    QVector<AssetProblem> setProblems;
    int fileFailures = 0;
    for (const AssetProblem& problem : report.problems()) {
        if (problem.path.isEmpty() || problem.level != QtCriticalMsg) {
            setProblems << problem;
        } else {
            progress.fileFailed(problem.path, problem.text, problem.line(), problem.reason);
            ++fileFailures;
        }
    }

    if (written || fileFailures > 0) {
        for (const AssetProblem& problem : qAsConst(setProblems))
            progress.error(problem.text);
        return;
    }
    if (setProblems.isEmpty())
        progress.fileFailed(step.target, QStringLiteral("not every file was written"), QString());
    for (const AssetProblem& problem : qAsConst(setProblems))
        progress.fileFailed(step.target, problem.text, problem.line(), problem.reason);
}

bool AssetCommands::writePreview(const QStringList& files, const QString& title, ProgressReport* report) const
{
    ContactSheet sheet(title, root());
    for (const QString& file : files)
        sheet.addFile(file);
    QString reason;
    if (sheet.write(m_request.preview, &reason))
        return true;
    const QString line = QStringLiteral("cannot write preview %1: %2").arg(shown(m_request.preview), reason);
    if (report)
        report->error(line);
    else
        printLine(line);
    return false;
}

int AssetCommands::run()
{
    if (!resolvePaths() || !placeCopy())
        return 2;
    if (m_request.command == Request::Command::Preview)
        return runPreview();

    if (!m_request.format.isEmpty() && !QImageWriter::supportedImageFormats().contains(m_request.format.toLatin1())) {
        QStringList known;
        for (const QByteArray& format : QImageWriter::supportedImageFormats())
            known << QString::fromLatin1(format);
        return CommandLine::usageError(
            QStringLiteral("unknown format %1 (one of %2)").arg(m_request.format, known.join(QStringLiteral(", "))));
    }

    QVector<Step> steps;
    switch (m_request.command) {
    case Request::Command::Icons:
        steps = iconSteps();
        break;
    case Request::Command::Launch:
        steps = launchSteps();
        break;
    default:
        steps = copySteps();
        break;
    }
    if (!checkPictures() || !makeFolders(steps))
        return 2;

    if (m_request.verbose)
        KelvaneDebug::setAllEnabled(true);
    ProgressReport report(m_request.commandName,
                          m_request.quiet ? ProgressReport::Verbosity::Quiet : ProgressReport::Verbosity::Normal,
                          m_showRelative);
    for (const Step& step : qAsConst(steps))
        runStep(step, report);

    QJsonObject extra;
    bool previewWritten = true;
    if (!m_request.preview.isEmpty()) {
        QStringList files;
        for (const AssetFile& file : report.files())
            files << file.path;
        const QString title = QStringLiteral("kelvane %1 %2: %3 files in %4")
                                  .arg(m_request.commandName, m_request.os)
                                  .arg(files.size())
                                  .arg(shown(root()));
        previewWritten = writePreview(files, title.simplified(), &report);
        if (previewWritten) {
            extra.insert(QStringLiteral("preview"), QJsonObject{ { QStringLiteral("path"), m_request.preview },
                                                                 { QStringLiteral("tiles"), files.size() } });
        }
    }

    report.finish();
    if (m_request.json) {
        const QByteArray json = QJsonDocument(report.toJson(extra)).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        std::fflush(stdout);
    }
    return report.complete() && previewWritten ? 0 : 1;
}

int AssetCommands::runPreview() const
{
    const QFileInfo folder(m_request.source);
    if (!folder.isDir()) {
        printLine(QStringLiteral("cannot read folder %1: %2")
                      .arg(m_given.source, qt_error_string(folder.exists() ? ENOTDIR : ENOENT)));
        return 2;
    }
    if (!makeFolder(parentOf(m_request.preview)))
        return 2;

    QStringList files;
    QDirIterator it(m_request.source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir::cleanPath(it.next());
        // An earlier sheet in the same folder is no part of the set.
        if (path != m_request.preview)
            files << path;
    }
    // Numbers in their order, so that AppIcon-120 comes before AppIcon-1024.
    QCollator collator{ QLocale(QLocale::English) };
    collator.setNumericMode(true);
    std::sort(files.begin(), files.end(), collator);

    if (!writePreview(files, QStringLiteral("%1: %2 files").arg(shown(m_request.source)).arg(files.size()), nullptr))
        return 1;
    if (!m_request.quiet)
        std::fprintf(stderr, "%s: %d tiles\n", qPrintable(shown(m_request.preview)), int(files.size()));
    return 0;
}
