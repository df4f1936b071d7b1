/*
 * Provides the script-facing builder. The process methods create process objects, hand their
 * ownership to the script engine, and start them. sharedData() creates one SharedData per process
 * on first use and keeps it in a static QPointer that every builder shares. The picture methods
 * create a local AssetReport, call the library, and return only its success flag.
 */
#include "plugin/kelvane.h"

#include "assets/appicons.h"
#include "assets/launchimages.h"
#include "assets/picturecopy.h"
#include "base/kelvanelogging.h"
#include "pictures/assetreport.h"
#include "process/appprocess.h"
#include "process/synchronousprocess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QThread>

Kelvane::Kelvane(QObject* parent)
    : PellionObject(parent)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO;
}

Kelvane::~Kelvane()
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO;
}

SharedData* Kelvane::sharedData()
{
    // QPointer becomes null if the shared object is deleted, and then the lookup below runs again.
    if (m_sharedData)
        return m_sharedData;

    // One per process, whichever builder asks: a builder made after an
    // earlier one went away gets the same object.
    static QPointer<SharedData> processData;
    // This is null on the first call, or after the object was destroyed, so a new one is made.
    if (!processData) {
        // Torn down with the application, so the segment (which carries the
        // shared sign-in) is released when the last tool process ends.
        QCoreApplication* app = QCoreApplication::instance();
        // A QObject parent must belong to the same thread as its child, so the application becomes
        // the owner only on its own thread; otherwise the object has no owner.
        QObject* owner = app && app->thread() == QThread::currentThread() ? app : nullptr;
        processData = new SharedData(QStringLiteral(" Quorlen"), 65536, 1000, owner);
        // C++ ownership stops the script engine from deleting the object after the property hands
        // it to scripts.
        QQmlEngine::setObjectOwnership(processData, QQmlEngine::CppOwnership);
    }
    m_sharedData = processData;
    return m_sharedData;
}

AppProcess* Kelvane::run(const QString& command, const QStringList& arguments)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << command << arguments;

    auto* process = new AppProcess();
    // The object has no parent, so the engine's garbage collector frees it once scripts drop it.
    QQmlEngine::setObjectOwnership(process, QQmlEngine::JavaScriptOwnership);
    process->start(command, arguments);
    return process;
}

SynchronousProcess* Kelvane::runSynchronous(const QString& command, const QStringList& arguments,
                                            const QString& standardInput)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << command << arguments;

    auto* process = new SynchronousProcess();
    QQmlEngine::setObjectOwnership(process, QQmlEngine::JavaScriptOwnership);
    // The input is set before start() so it is in place when the process begins.
    process->setStandardInput(standardInput);
    process->start(command, arguments);
    return process;
}

quint64 Kelvane::runDetached(const QString& command, const QStringList& arguments,
                             const QString& workingDirectory)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << command << arguments;

    // The child changes into the folder only after it has been split off,
    // where a failure is merely noted and the command runs wherever this
    // process is: a folder that cannot be entered is refused here instead.
    qint64 processId = 0;
    const QFileInfo folder(workingDirectory);
    // An empty folder means the current one and is accepted; any other folder must be an existing
    // directory that can be entered.
    const bool folderUsable = workingDirectory.isEmpty() || (folder.isDir() && folder.isExecutable());
    if (folderUsable
        && QProcess::startDetached(AppProcess::commandExecutable(command), arguments, workingDirectory,
                                   &processId))
        return static_cast<quint64>(processId);

    // This is reached both when the folder was refused and when the start failed.
    qCWarning(BUILDER_CORE) << Q_FUNC_INFO << "Error starting detached command:" << command
                            << "arguments:" << arguments << "workingDirectory:" << workingDirectory;
    return 0;
}

bool Kelvane::copyImage(const QString& sourcePath, const QString& targetPath, int width, int height,
                        QColor fillColor, const QString& format, int quality,
                        Kelvane::AspectRatioMode aspectRatioMode, Kelvane::TransformationMode transformationMode)
{
    // The report is local and goes out of scope; scripts see only the boolean.
    AssetReport report;
    // The casts depend on the header's enum values being the same as Qt's.
    return PictureCopy::copy(sourcePath, targetPath, width, height, fillColor, format, quality,
                             static_cast<Qt::AspectRatioMode>(aspectRatioMode),
                             static_cast<Qt::TransformationMode>(transformationMode), report);
}

bool Kelvane::createAdaptiveIconBackgroundMipMapAsset(const QString& sourcePath, const QString& targetPath)
{
    AssetReport report;
    return AppIcons::createAdaptiveBackground(sourcePath, targetPath, report);
}

bool Kelvane::createAppIcon(const QString& os, const QString& sourcePath, const QString& targetPath,
                            const QVariantMap& options)
{
    AssetReport report;
    return AppIcons::create(os, sourcePath, targetPath, options, report);
}

bool Kelvane::createLaunchImage(const QString& os, const QString& targetPath, const QVariantMap& options)
{
    AssetReport report;
    return LaunchImages::create(os, targetPath, options, report);
}
