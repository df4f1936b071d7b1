/*
 * Carries out one kelvane asset command from a parsed Request and turns the result into the exit
 * status. run() resolves the user's paths, turns the command into Steps (a folder, a target and a
 * write function bound to a core asset call), then checks that every named picture decodes and
 * makes every folder before anything is written. The steps then run in order under one picture
 * cache scope, and each file's outcome goes to a ProgressReport. m_given keeps the user's spelling
 * for messages, while m_request holds the resolved, absolute paths. Launch steps share one
 * AssetBatch and hold a pointer into it, so they must run while this object lives.
 */
#include "assetcommands.h"

#include "builderoptions.h"
#include "contactsheet.h"
#include "picturecheck.h"
#include "progressreport.h"
#include "userpaths.h"

#include "assets/appicons.h"
#include "assets/assetbatch.h"
#include "assets/launchimages.h"
#include "assets/picturecopy.h"
#include "assets/platforms.h"
#include "base/kelvanedebug.h"
#include "pictures/assetreport.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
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

// For a relative path QFileInfo resolves against the working folder, but paths reach here already
// made absolute by resolvePaths.
QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

void printLine(const QString& line)
{
    // Messages go to stderr with the program prefix, so stdout carries only the JSON report that
    // run() prints when asked.
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(line));
}

} // namespace

// Both requests start as the same copy; only m_request is rewritten later. Whether paths are shown
// relative is decided from the user's own, unresolved target.
AssetCommands::AssetCommands(const Request& request)
    : m_given(request)
    , m_request(request)
    , m_showRelative(QFileInfo(request.target).isRelative())
    , m_batch(std::make_unique<AssetBatch>())
{
}

AssetCommands::~AssetCommands() = default;

bool AssetCommands::resolvePaths()
{
    // An empty path is an option that was not given and stays empty; any other path is made
    // absolute in place, or the line naming it is printed and resolving stops.
    const auto resolve = [](QString& path) {
        if (path.isEmpty())
            return true;
        const QString reason = UserPaths::unresolvable(path);
        if (!reason.isEmpty()) {
            printLine(QStringLiteral("cannot resolve path %1: %2").arg(path, reason));
            return false;
        }
        path = UserPaths::absolute(path);
        return true;
    };
    if (!resolve(m_request.source) || !resolve(m_request.target) || !resolve(m_request.preview))
        return false;
    // Picture-valued builder options are resolved too and written back under the same key, so
    // every later step gets absolute picture paths.
    for (const QString& name : BuilderOptions::pictureKeys()) {
        if (!m_request.builderOptions.contains(name))
            continue;
        QString path = m_request.builderOptions.value(name).toString();
        if (!resolve(path))
            return false;
        m_request.builderOptions.insert(name, path);
    }
    // Preview writes its sheet to the target, while the source is the folder it tiles.
    if (m_request.command == Request::Command::Preview)
        m_request.preview = m_request.target;
    return true;
}

bool AssetCommands::placeCopy()
{
    // Only a copy is placed, and only into a folder: one the user spelled with a trailing slash
    // (checked on m_given) or an existing directory. For example, copy logo.png out/ makes the
    // target out/logo.png.
    if (m_request.command != Request::Command::Copy
        || (!m_given.target.endsWith(QLatin1Char('/')) && !QFileInfo(m_request.target).isDir()))
        return true;
    m_request.target = QDir(m_request.target).filePath(QFileInfo(m_request.source).fileName());
    const QFileInfo target(m_request.target);
    // canonicalFilePath is empty for a missing file, hence the exists check. Comparing canonical
    // paths catches the source reached through another spelling or a link.
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_request.source).canonicalFilePath()) {
        printLine(QStringLiteral("cannot copy %1 into %2: the copy would replace the picture itself")
                      .arg(m_given.source, m_given.target));
        return false;
    }
    return true;
}

// Preview labels the folder it tiles and build labels the config's output. A copy, or an icon set
// that writes one file, labels the target's folder; otherwise the target is itself the folder.
// With several names or "all", Platforms::icon gives no single platform, so the target counts as a
// folder.
QString AssetCommands::root() const
{
    if (m_request.command == Request::Command::Preview)
        return m_request.source;
    if (m_request.command == Request::Command::Build)
        return m_config.output();
    const IconPlatform* icons = Platforms::icon(m_request.os);
    const bool fileTarget = m_request.command == Request::Command::Copy
                            || (m_request.command == Request::Command::Icons && icons && icons->fileTarget);
    return fileTarget ? parentOf(m_request.target) : m_request.target;
}

QString AssetCommands::shown(const QString& path) const
{
    // From /work, the path /work/out/a.png is shown as out/a.png. The path /tmp/x would need
    // "../", so it is shown absolute, as it is whenever the user's target was absolute.
    const QString relative = QDir::current().relativeFilePath(path);
    return m_showRelative && !relative.startsWith(QLatin1String("../")) ? relative : path;
}

AssetCommands::Step AssetCommands::iconStep(const IconPlatform& platform, const QString& source, const QString& target,
                                            const QVariantMap& options)
{
    const QString os = QLatin1String(platform.name);
    // A platform that writes a single file gets the file's folder made, others the target folder
    // itself. The lambda captures copies, so the step stays valid after this call returns.
    return Step{ platform.fileTarget ? parentOf(target) : target, target, [=](AssetReport& report) {
                    return AppIcons::create(os, source, target, options, report);
                } };
}

AssetCommands::Step AssetCommands::launchStep(const LaunchPlatform& platform, const QString& target,
                                              const QVariantMap& options) const
{
    // A set the builder does not dispatch to is written as it is.
    const int request = platform.dispatched ? m_batch->addLaunchImages(QLatin1String(platform.name), target, options)
                                            : m_batch->addLaunchSet(platform, target, options);
    // The step holds a raw pointer to the batch owned by m_batch, and the request index it was
    // given. Running the step runs that one request of the batch.
    AssetBatch* batch = m_batch.get();
    return Step{ target, target, [batch, request](AssetReport& report) { return batch->run(request, report); } };
}

// One name writes into TARGET itself; "all" and several names write each
// set into its folder below TARGET.
QVector<AssetCommands::Step> AssetCommands::iconSteps() const
{
    // A single name (not "all" and no comma) is one step that writes straight into TARGET with
    // every builder option.
    if (!m_request.os.contains(QLatin1Char(',')) && m_request.os != QLatin1String("all"))
        return { iconStep(*Platforms::icon(m_request.os), m_request.source, m_request.target, m_request.builderOptions) };
    const QDir dir(m_request.target);
    // "ios,android" gives two names. "all" picks each platform marked inAll, and named platforms
    // are added. Chosen sets follow the order of Platforms::icons(), so a name given twice still
    // makes one set.
    const QStringList names = m_request.os.split(QLatin1Char(','));
    QVector<Step> steps;
    QVector<const IconPlatform*> chosen;
    for (const IconPlatform& platform : Platforms::icons()) {
        if ((platform.inAll && names.contains(QLatin1String("all"))) || names.contains(QLatin1String(platform.name)))
            chosen << &platform;
    }
    for (const IconPlatform* platform : qAsConst(chosen)) {
        // Each set takes the options it reads; the command line has checked
        // that every option given is read by one of them.
        QVariantMap options;
        // Only the options this platform reads are passed, so one set never receives another set's
        // option.
        const QStringList reads = Platforms::iconOptions(*platform);
        for (auto it = m_request.builderOptions.cbegin(); it != m_request.builderOptions.cend(); ++it) {
            if (reads.contains(it.key()))
                options.insert(it.key(), it.value());
        }
        // Each chosen set writes into TARGET/<its defaultTarget>.
        steps << iconStep(*platform, m_request.source, dir.filePath(QLatin1String(platform->defaultTarget)), options);
    }
    return steps;
}

QVector<AssetCommands::Step> AssetCommands::launchSteps() const
{
    if (!m_request.os.contains(QLatin1Char(',')) && m_request.os != QLatin1String("all"))
        return { launchStep(*Platforms::launch(m_request.os), m_request.target, m_request.builderOptions) };
    const QDir dir(m_request.target);
    const QStringList names = m_request.os.split(QLatin1Char(','));
    QVector<Step> steps;
    for (const LaunchPlatform& platform : Platforms::launch()) {
        // Only launch sets with a defaultTarget take part when several are asked for. Unlike icon
        // sets, each one gets every builder option.
        if (platform.defaultTarget
            && (names.contains(QLatin1String("all")) || names.contains(QLatin1String(platform.name))))
            steps << launchStep(platform, dir.filePath(QLatin1String(platform.defaultTarget)), m_request.builderOptions);
    }
    return steps;
}

QVector<AssetCommands::Step> AssetCommands::buildSteps() const
{
    QVector<Step> steps;
    // Each job of the config becomes an icon step or a launch step, in the config's order, with
    // the job's own source, target and options.
    for (const BuildConfig::Job& job : m_config.jobs()) {
        if (job.icons)
            steps << iconStep(*Platforms::icon(job.platform), job.source, job.target, job.options);
        else
            steps << launchStep(*Platforms::launch(job.platform), job.target, job.options);
    }
    return steps;
}

QVector<AssetCommands::Step> AssetCommands::copySteps() const
{
    // The request is copied into the lambda so the step owns its values. A size that is not valid
    // passes 0 for both sides.
    const Request r = m_request;
    const int width = r.size.isValid() ? r.size.width() : 0;
    const int height = r.size.isValid() ? r.size.height() : 0;
    return { Step{ parentOf(r.target), r.target, [=](AssetReport& report) {
                      return PictureCopy::copy(r.source, r.target, width, height, r.fill, r.format, r.quality,
                                               r.aspectRatioMode, r.transformationMode, report, r.compression);
                  } } };
}

// The largest side the request draws its pictures at: a copy's size, or the
// largest launch picture (2732, which covers every icon too).
int AssetCommands::neededSide() const
{
    // A copy at 300x200 needs 300 and one without a size needs 0; every other command needs 2732.
    if (m_request.command == Request::Command::Copy)
        return m_request.size.isValid() ? qMax(m_request.size.width(), m_request.size.height()) : 0;
    return 2732;
}

// The builder leaves out a layer it cannot read, silently; a picture the
// user named and that cannot be read in full is a mistake worth stopping
// for, before anything is written.
bool AssetCommands::checkPictures() const
{
    // Where the user named each picture (a config's key), the user's
    // spelling and the path the builder will get.
    QVector<BuildConfig::Picture> pictures;
    // For build, the config lists its pictures with their keys. Otherwise the source and each
    // picture option are checked with an empty key and the user's spelling from m_given.
    if (m_request.command == Request::Command::Build) {
        pictures = m_config.pictures();
    } else {
        if (!m_request.source.isEmpty())
            pictures.append({ QString(), m_given.source, m_request.source });
        for (const QString& name : BuilderOptions::pictureKeys()) {
            if (m_request.builderOptions.contains(name))
                pictures.append({ QString(), m_given.builderOptions.value(name).toString(),
                                  m_request.builderOptions.value(name).toString() });
        }
    }
    QStringList checked;
    for (const BuildConfig::Picture& picture : qAsConst(pictures)) {
        // A resolved path named twice is decoded once.
        if (checked.contains(picture.path))
            continue;
        checked << picture.path;
        QString reason;
        // The first picture that does not decode at the needed side stops the command, so nothing
        // is written from a half-read layer.
        if (!PictureCheck::decodes(picture.path, neededSide(), &reason)) {
            const QString line = QStringLiteral("cannot read picture %1: %2").arg(picture.spelled, reason);
            // A config's picture is named by the config path the user gave and its key, ahead of
            // the reason.
            printLine(picture.key.isEmpty() ? line : QStringLiteral("%1: %2: %3").arg(m_given.target, picture.key, line));
            return false;
        }
    }
    return true;
}

bool AssetCommands::makeFolders(const QVector<Step>& steps) const
{
    // Each step's folder plus the preview's folder, with duplicates removed, so a folder shared by
    // several sets is made once. The first folder that fails stops the command.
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

// Runs one step and splits its problems. A critical problem naming a path counts as that file's
// failure; everything else speaks of the set as a whole.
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

    // When the set was written, or its failure is already explained by failed files, set-wide
    // problems are only reported as errors.
    if (written || fileFailures > 0) {
        for (const AssetProblem& problem : qAsConst(setProblems))
            progress.error(problem.text);
        return;
    }
    // An unwritten set with no problem at all still fails under its target with a generic line;
    // otherwise each set problem becomes the target's failure reason.
    if (setProblems.isEmpty())
        progress.fileFailed(step.target, QStringLiteral("not every file was written"), QString());
    for (const AssetProblem& problem : qAsConst(setProblems))
        progress.fileFailed(step.target, problem.text, problem.line(), problem.reason);
}

// The sheet is labelled with root() and written to m_request.preview. On failure the line goes
// into the run's report when there is one (run), or straight to stderr (runPreview).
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
    // Path problems end the command with status 2 before anything is checked or written. Preview
    // then leaves the common path.
    if (!resolvePaths() || !placeCopy())
        return 2;
    if (m_request.command == Request::Command::Preview)
        return runPreview();

    // The output format must be one QImageWriter can write; otherwise the usage error lists every
    // format it supports.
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
    case Request::Command::Build:
        // Build reads its config from the resolved target and reports errors with the user's
        // spelling; the steps come only from a config that was read.
        if (!m_config.read(m_request.target, m_given.target)) {
            printLine(m_config.error());
            return 2;
        }
        steps = buildSteps();
        break;
    default:
        steps = copySteps();
        break;
    }
    // Both checks run before the first step, so an unreadable picture or an unmakeable folder
    // leaves the disk untouched, with status 2.
    if (!checkPictures() || !makeFolders(steps))
        return 2;

    if (m_request.verbose)
        KelvaneDebug::setAllEnabled(true);
    ProgressReport report(m_request.commandName,
                          m_request.quiet ? ProgressReport::Verbosity::Quiet : ProgressReport::Verbosity::Normal,
                          m_showRelative);
    {
        // The sets share what they make: a size that several of them show is
        // scaled and encoded once for the whole run.
        const PictureCache::Scope scope;
        // Steps run in the order they were built. A failing step does not stop the later ones; its
        // failures go to the report.
        for (const Step& step : qAsConst(steps))
            runStep(step, report);
    }

    QJsonObject extra;
    bool previewWritten = true;
    if (!m_request.preview.isEmpty()) {
        // The sheet tiles every file the run wrote. simplified() trims the title and collapses
        // runs of whitespace.
        QStringList files;
        for (const AssetFile& file : report.files())
            files << file.path;
        const QString title = QStringLiteral("kelvane %1 %2: %3 files in %4")
                                  .arg(m_request.commandName, m_request.os)
                                  .arg(files.size())
                                  .arg(shown(root()));
        previewWritten = writePreview(files, title.simplified(), &report);
        // The preview's path and tile count appear in the JSON only when the sheet was written.
        if (previewWritten) {
            extra.insert(QStringLiteral("preview"), QJsonObject{ { QStringLiteral("path"), m_request.preview },
                                                                 { QStringLiteral("tiles"), files.size() } });
        }
    }

    report.finish();
    // The JSON goes to stdout after finish(), and is flushed so it is complete even if the caller
    // reads right away.
    if (m_request.json) {
        const QByteArray json = QJsonDocument(report.toJson(extra)).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        std::fflush(stdout);
    }
    // 0 only when every file was written and any preview too; otherwise 1.
    return report.complete() && previewWritten ? 0 : 1;
}

int AssetCommands::runPreview() const
{
    const QFileInfo folder(m_request.source);
    if (!folder.isDir()) {
        // A path that exists but is not a folder gets the ENOTDIR text, and a missing one gets the
        // ENOENT text.
        printLine(QStringLiteral("cannot read folder %1: %2")
                      .arg(m_given.source, qt_error_string(folder.exists() ? ENOTDIR : ENOENT)));
        return 2;
    }
    if (!makeFolder(parentOf(m_request.preview)))
        return 2;

    QStringList files;
    // Files are collected from every subfolder; cleanPath makes each one comparable to the
    // absolute preview path.
    QDirIterator it(m_request.source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir::cleanPath(it.next());
        // An earlier sheet in the same folder is no part of the set.
        if (path != m_request.preview)
            files << path;
    }
    // Numbers in their order, so that AppIcon-120 comes before AppIcon-1024.
    QCollator collator{ QLocale(QLocale::English) };
    // Numeric mode compares digit runs as numbers, so "120" sorts before "1024" instead of after
    // it.
    collator.setNumericMode(true);
    std::sort(files.begin(), files.end(), collator);

    if (!writePreview(files, QStringLiteral("%1: %2 files").arg(shown(m_request.source)).arg(files.size()), nullptr))
        return 1;
    // The tile count goes to stderr unless quiet; unlike run(), nothing is printed to stdout.
    if (!m_request.quiet)
        std::fprintf(stderr, "%s: %d tiles\n", qPrintable(shown(m_request.preview)), int(files.size()));
    return 0;
}
