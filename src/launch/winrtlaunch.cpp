// Windows Runtime splash screens and the installer's two pictures.

#include "kelvane.h"
#include "kelvanelogging.h"
#include "launchcomposer.h"

#include <QDir>

namespace {

const int splashWidth = 620;
const int splashHeight = 300;
const int splashScales[] = { 100, 125, 150, 200, 400 }; // per cent

const int installerWidth = 164;
const int installerHeight = 314;
const char* const installerFiles[] = { "background.png", "watermark.png" };

} // namespace

bool Kelvane::createWinRTLaunchImage(const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << targetPath << options;

    QVector<QSize> plan;
    for (int scale : splashScales)
        plan << QSize(qRound(splashWidth * (scale / 100.0)), qRound(splashHeight * (scale / 100.0)));
    const LaunchSession session(this, options, plan);
    const QDir dir(targetPath);
    bool complete = true;
    for (int scale : splashScales)
        complete &= createWinRTLaunchImage(dir, options, splashWidth, splashHeight, scale);
    return complete;
}

bool Kelvane::createWinRTLaunchImage(const QDir& dir, const QVariantMap& options, int width, int height, int scale)
{
    const double factor = scale / 100.0;
    const int pixelWidth = qRound(width * factor);
    const int pixelHeight = qRound(height * factor);
    // The name keeps the base size; only other scales carry a qualifier.
    const QString suffix = factor == 1.0 ? QString() : QStringLiteral(".scale-%1").arg(scale);
    const QString filePath =
        dir.filePath(QStringLiteral("SplashScreen%1x%2%3.png").arg(width).arg(height).arg(suffix));

    const bool written = createLaunchImage(filePath, options, pixelWidth, pixelHeight);
    if (!written)
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating launch image" << filePath;
    return written;
}

bool Kelvane::createInstallerImage(const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << targetPath << options;

    const LaunchSession session(this, options, { QSize(installerWidth, installerHeight) });
    const QDir dir(targetPath);
    bool complete = true;
    for (const char* fileName : installerFiles)
        complete &= createInstallerImage(dir, QLatin1String(fileName), options, installerWidth, installerHeight);
    return complete;
}

bool Kelvane::createInstallerImage(const QDir& dir, const QString& fileName, const QVariantMap& options, int width,
                                   int height)
{
    const QString filePath = dir.filePath(fileName);
    const bool written = createLaunchImage(filePath, options, width, height);
    if (!written)
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating installer image" << filePath;
    return written;
}
