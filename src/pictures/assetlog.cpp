/*
 * Maps each AssetOperation to the fixed signature text that heads its log lines, and sends a
 * recorded AssetProblem to the builder's logging category at the matching level. The signatures
 * table is indexed directly by the enumeration's value, so its rows must stay in enum order, and
 * signature asserts that the row it finds names the requested operation. AssetReport calls write
 * for each problem while logging is on; the trace, critical and warning templates in the header
 * build their lines from signature.
 */
#include "pictures/assetlog_p.h"

namespace {

// Pairs each operation with its text, so that the table's order can be checked when it is read.
struct Signature
{
    // Used only by the assertion in signature.
    AssetOperation operation;
    // A string literal with static storage; signature hands out this pointer as is, so callers may
    // keep it.
    const char* text;
};

// The builder's member functions as scripts and log readers have always
// seen them named, one row per operation, in the enumeration's order.
const Signature signatures[] = {
    { AssetOperation::CopyImage,
      "bool Kelvane::copyImage(const QString&, const QString&, int, int, QColor, const QString&, int, "
      "Kelvane::AspectRatioMode, Kelvane::TransformationMode)" },
    { AssetOperation::CreateAdaptiveIconBackground,
      "bool Kelvane::createAdaptiveIconBackgroundMipMapAsset(const QString&, const QString&)" },
    { AssetOperation::CreateAppIcon,
      "bool Kelvane::createAppIcon(const QString&, const QString&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateAndroidIcon, "bool Kelvane::createAndroidIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateAndroidImage,
      "bool Kelvane::createAndroidImage(const QPixmap&, const QString&, const QDir&, int, const QString&)" },
    { AssetOperation::CreateiOSIcon, "bool Kelvane::createiOSIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateiOSImage,
      "bool Kelvane::createiOSImage(const QPixmap&, const QDir&, QVariantList&, float, const QString&, int, "
      "const QVariantMap&)" },
    { AssetOperation::CreateWinRTIcon, "bool Kelvane::createWinRTIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWinRTImage,
      "bool Kelvane::createWinRTImage(const QPixmap&, const QDir&, int, int, int, const QVariantMap&, int, int, "
      "Qt::AspectRatioMode, QString)" },
    { AssetOperation::CreateWindowsIcon, "bool Kelvane::createWindowsIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWindowsImage, "bool Kelvane::createWindowsImage(const QPixmap&, QList<QImage>&, int)" },
    { AssetOperation::CreateMacOSIcon, "bool Kelvane::createMacOSIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateLaunchImage, "bool Kelvane::createLaunchImage(const QString&, const QString&, const QVariantMap&)" },
    { AssetOperation::ComposeLaunchImage, "bool Kelvane::createLaunchImage(const QString&, const QVariantMap&, int, int)" },
    { AssetOperation::CreateAndroidLaunchSet, "bool Kelvane::createAndroidLaunchImage(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateAndroidLaunchImage,
      "bool Kelvane::createAndroidLaunchImage(const QDir&, const QVariantMap&, int, int, const QString&, const QString&)" },
    { AssetOperation::CreateiOSLaunchScreen, "bool Kelvane::createiOSLaunchImage(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateiOSLegacyLaunchSet, "bool Kelvane::createiOSLegacyLaunchImage(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWinRTLaunchSet, "bool Kelvane::createWinRTLaunchImage(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWinRTLaunchImage,
      "bool Kelvane::createWinRTLaunchImage(const QDir&, const QVariantMap&, int, int, int)" },
    { AssetOperation::CreateInstallerSet, "bool Kelvane::createInstallerImage(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateInstallerImage,
      "bool Kelvane::createInstallerImage(const QDir&, const QString&, const QVariantMap&, int, int)" },
    { AssetOperation::CreateAndroidSplashTheme,
      "bool Kelvane::createAndroidSplashScreenTheme(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateiOSLaunchStoryboard, "bool Kelvane::createiOSLaunchStoryboard(const QString&, const QVariantMap&)" },
    { AssetOperation::CreateAndroidAdaptiveIcon,
      "bool Kelvane::createAndroidAdaptiveIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateiOSUniversalIcon,
      "bool Kelvane::createiOSUniversalIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateMacOSAppIconSet,
      "bool Kelvane::createMacOSAppIconSet(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWindowsFullIcon,
      "bool Kelvane::createWindowsFullIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateMsixIcon, "bool Kelvane::createMsixIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateMacOSFullIcon,
      "bool Kelvane::createMacOSFullIcon(const QPixmap&, const QString&, const QVariantMap&)" },
    { AssetOperation::CreateWebIcon, "bool Kelvane::createWebIcon(const QPixmap&, const QString&, const QVariantMap&)" },
};

} // namespace

const char* AssetLog::signature(AssetOperation operation)
{
    // Direct index: CopyImage is 0 and CreateWebIcon is 30, so each of the 31 operations needs its
    // row at its own position in the table.
    const Signature& row = signatures[static_cast<int>(operation)];
    // Checked only in debug builds; a release build returns whatever row sits at that index.
    Q_ASSERT(row.operation == operation);
    return row.text;
}

void AssetLog::write(const AssetProblem& problem)
{
    // Warning and critical problems keep their level; every other level, info or fatal included,
    // is written as a debug line. Each macro writes only when the category has that level enabled.
    switch (problem.level) {
    case QtWarningMsg:
        // noquote writes the line as composed, without the quotes QDebug would add around a
        // QString; quotes that AssetLog::text placed inside the text remain.
        qCWarning(BUILDER_CORE).noquote() << problem.line();
        break;
    case QtCriticalMsg:
        qCCritical(BUILDER_CORE).noquote() << problem.line();
        break;
    default:
        qCDebug(BUILDER_CORE).noquote() << problem.line();
        break;
    }
}
