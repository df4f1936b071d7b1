#include "assetcommands.h"

#include "assetobserver.h"
#include "buildermessages.h"
#include "contactsheet.h"
#include "fileutility.h"
#include "inputcheck.h"
#include "kelvane.h"
#include "kelvanedebug.h"
#include "progressreport.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Paths as the builder would take them (path variables expanded), made
// absolute so that the builder's lines and the report name them one way.
QString absolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(FileUtility::resolvedPath(path, true)).absoluteFilePath());
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

const char* const launchImageKeys[] = { "backgroundImage", "overlayImage", "iconImage" };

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
    m_request.target = absolutePath(request.target);
    if (!request.source.isEmpty())
        m_request.source = absolutePath(request.source);
    if (!request.preview.isEmpty())
        m_request.preview = absolutePath(request.preview);
    if (request.command == Request::Command::Preview)
        m_request.preview = m_request.target;
    for (const char* key : launchImageKeys) {
        const QString name = QLatin1String(key);
        if (m_request.builderOptions.contains(name))
            m_request.builderOptions.insert(name, absolutePath(m_request.builderOptions.value(name).toString()));
    }
}

QString AssetCommands::root() const
{
    if (m_request.command == Request::Command::Preview)
        return m_request.source;
    const bool fileTarget = m_request.command == Request::Command::Copy
                            || (m_request.command == Request::Command::Icons
                                && (m_request.os == QLatin1String("windows") || m_request.os == QLatin1String("macos")));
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
    auto step = [&](const QString& os, const QString& target, bool fileTarget) {
        return Step{ fileTarget ? parentOf(target) : target, target, [=](Kelvane& kelvane) {
                        return kelvane.createAppIcon(os, source, target, options);
                    } };
    };

    // The ICO and ICNS files are named by the target; the other sets fill a folder.
    const QString& os = m_request.os;
    const QString& target = m_request.target;
    if (os != QLatin1String("all"))
        return { step(os, target, os == QLatin1String("windows") || os == QLatin1String("macos")) };
    const QDir dir(target);
    return {
        step(QStringLiteral("android"), dir.filePath(QStringLiteral("android")), false),
        step(QStringLiteral("ios"), dir.filePath(QStringLiteral("ios")), false),
        step(QStringLiteral("winrt"), dir.filePath(QStringLiteral("winrt")), false),
        step(QStringLiteral("windows"), dir.filePath(QStringLiteral("windows/app.ico")), true),
        step(QStringLiteral("macos"), dir.filePath(QStringLiteral("macos/app.icns")), true),
    };
}

QVector<AssetCommands::Step> AssetCommands::launchSteps() const
{
    const QVariantMap options = m_request.builderOptions;
    auto step = [&](const QString& os, const QString& target) {
        if (os == QLatin1String("ios-legacy")) {
            return Step{ target, target, [=](Kelvane& kelvane) {
                            return kelvane.createiOSLegacyLaunchImage(target, options);
                        } };
        }
        return Step{ target, target, [=](Kelvane& kelvane) {
                        return kelvane.createLaunchImage(os, target, options);
                    } };
    };

    const QString& os = m_request.os;
    if (os != QLatin1String("all"))
        return { step(os, m_request.target) };
    // Both iOS sets belong in the same project folder.
    const QDir dir(m_request.target);
    return {
        step(QStringLiteral("android"), dir.filePath(QStringLiteral("android"))),
        step(QStringLiteral("ios"), dir.filePath(QStringLiteral("ios"))),
        step(QStringLiteral("ios-legacy"), dir.filePath(QStringLiteral("ios"))),
        step(QStringLiteral("winrt"), dir.filePath(QStringLiteral("winrt"))),
        step(QStringLiteral("installer"), dir.filePath(QStringLiteral("installer"))),
    };
}

QVector<AssetCommands::Step> AssetCommands::copySteps() const
{
    const Request r = m_request;
    const int width = r.size.isValid() ? r.size.width() : 0;
    const int height = r.size.isValid() ? r.size.height() : 0;
    return { Step{ parentOf(r.target), r.target, [=](Kelvane& kelvane) {
                      return kelvane.copyImage(r.source, r.target, width, height, r.fill, r.format, r.quality,
                                               static_cast<Kelvane::AspectRatioMode>(r.aspectRatioMode),
                                               static_cast<Kelvane::TransformationMode>(r.transformationMode));
                  } } };
}

// The builder leaves out a layer it cannot read, silently; a picture the
// user named and that cannot be read is a mistake worth stopping for.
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
    for (const auto& picture : qAsConst(pictures)) {
        QString reason;
        if (!InputCheck::readablePicture(picture.second, &reason)) {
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
        QString reason;
        if (!InputCheck::makeFolder(folder, &reason)) {
            printLine(QStringLiteral("cannot make folder %1: %2").arg(shown(folder), reason));
            return false;
        }
    }
    return true;
}

void AssetCommands::runStep(Kelvane& kelvane, const Step& step, BuilderMessages& messages,
                            ProgressReport& report) const
{
    // Lines that name a file are that file's failure; the others speak of
    // the whole set, and only explain a failure no file line explains.
    QStringList setReasons;
    QStringList setMessages;
    int fileFailures = 0;
    messages.setCallback([&](const QString& message) {
        const QString reason = BuilderMessages::reason(message);
        const QString path = BuilderMessages::pathIn(message);
        if (path.isEmpty()) {
            setReasons << reason;
            setMessages << message;
        } else {
            report.fileFailed(path, reason, message);
            ++fileFailures;
        }
    });
    const bool written = step.write(kelvane);
    messages.setCallback([&report](const QString& message) { report.error(BuilderMessages::reason(message)); });

    if (written || fileFailures > 0) {
        for (const QString& reason : qAsConst(setReasons))
            report.error(reason);
        return;
    }
    if (setReasons.isEmpty())
        report.fileFailed(step.target, QStringLiteral("not every file was written"), QString());
    for (int i = 0; i < setReasons.size(); ++i)
        report.fileFailed(step.target, setReasons.at(i), setMessages.at(i));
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
    AssetObserver::setCallback([&report](const QString& path) { report.fileWritten(path); });
    {
        BuilderMessages messages([&report](const QString& message) { report.error(BuilderMessages::reason(message)); },
                                 m_request.verbose, m_request.quiet);
        Kelvane kelvane;
        for (const Step& step : qAsConst(steps))
            runStep(kelvane, step, messages, report);
    }
    AssetObserver::setCallback(nullptr);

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
    QString reason;
    if (!InputCheck::makeFolder(parentOf(m_request.preview), &reason)) {
        printLine(QStringLiteral("cannot make folder %1: %2").arg(shown(parentOf(m_request.preview)), reason));
        return 2;
    }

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
