#ifndef ASSETLOG_P_H
#define ASSETLOG_P_H

// How the asset operations speak: their entry traces and their problems, on
// the builder's category. Every line starts with the operation's signature
// from one table, so the lines read the same whatever compiler built us.

#include "base/kelvanelogging.h"
#include "pictures/assetreport.h"

#include <QDebug>
#include <QString>

/// The operations whose lines callers and readers know by their signature.
enum class AssetOperation {
    CopyImage,
    CreateAdaptiveIconBackground,
    CreateAppIcon,
    CreateAndroidIcon,
    CreateAndroidImage,
    CreateiOSIcon,
    CreateiOSImage,
    CreateWinRTIcon,
    CreateWinRTImage,
    CreateWindowsIcon,
    CreateWindowsImage,
    CreateMacOSIcon,
    CreateLaunchImage,  // the dispatcher
    ComposeLaunchImage, // one composed picture
    CreateAndroidLaunchSet,
    CreateAndroidLaunchImage,
    CreateiOSLaunchScreen,
    CreateiOSLegacyLaunchSet,
    CreateWinRTLaunchSet,
    CreateWinRTLaunchImage,
    CreateInstallerSet,
    CreateInstallerImage,
    CreateAndroidSplashTheme,
    CreateiOSLaunchStoryboard,
    CreateAndroidAdaptiveIcon,
    CreateiOSUniversalIcon,
    CreateMacOSAppIconSet,
    CreateWindowsFullIcon,
    CreateMsixIcon,
    CreateMacOSFullIcon,
    CreateWebIcon,
};

namespace AssetLog {

/// The signature that starts every line of \a operation.
const char* signature(AssetOperation operation);

/// \a values as one log line would show them (QDebug's form: strings in
/// quotes, lists in parentheses, single spaces between).
template <typename... Values>
QString text(const Values&... values)
{
    QString result;
    {
        QDebug stream(&result);
        (void)(stream << ... << values);
    }
    // QDebug leaves a space after the last value; a log line has none.
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

/// The entry trace of \a operation with the values it was called with; only
/// formatted when debug lines are on.
template <typename... Values>
void trace(AssetOperation operation, const Values&... values)
{
    if (BUILDER_CORE().isDebugEnabled())
        qCDebug(BUILDER_CORE).noquote() << signature(operation) << text(values...);
}

/// Records a critical problem of \a operation in \a report; \a path is the
/// file or folder it concerns (empty: the whole request).
template <typename... Values>
void critical(AssetReport& report, AssetOperation operation, const QString& path, const Values&... values)
{
    report.addProblem(AssetProblem{ QtCriticalMsg, path, QLatin1String(signature(operation)), text(values...), QString() });
}

/// Records a warning of \a operation; \a path is the file it concerns
/// (empty: the whole request). A warning is no failure.
template <typename... Values>
void warning(AssetReport& report, AssetOperation operation, const QString& path, const Values&... values)
{
    report.addProblem(AssetProblem{ QtWarningMsg, path, QLatin1String(signature(operation)), text(values...), QString() });
}

/// Writes \a problem as its log line, when its level is on.
void write(const AssetProblem& problem);

} // namespace AssetLog

#endif
