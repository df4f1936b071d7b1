// Kelvane::createAppIcon: one source picture, one platform's whole icon set.

#include "fileutility.h"
#include "kelvane.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QPixmap>

namespace {

using Generator = bool (Kelvane::*)(const QPixmap&, const QString&, const QVariantMap&);

struct Platform
{
    const char* name; // compared ignoring letter case
    Generator generate;
};

// What the target path names differs: the ICO or ICNS file for "windows" and
// "macos", the folder that receives the set for the others.
const Platform platforms[] = {
    { "windows", &Kelvane::createWindowsIcon },
    { "android", &Kelvane::createAndroidIcon },
    { "macos", &Kelvane::createMacOSIcon },
    { "ios", &Kelvane::createiOSIcon },
    { "winrt", &Kelvane::createWinRTIcon },
};

} // namespace

bool Kelvane::createAppIcon(const QString& os, const QString& sourcePath, const QString& targetPath,
                            const QVariantMap& options)
{
    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error loading image" << sourcePath;
        return false;
    }

    // Every platform wants a square: centre the picture on one.
    if (picture.width() != picture.height()) {
        const int side = qMax(picture.width(), picture.height());
        const QPixmap scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error transforming image" << sourcePath << side;
            return false;
        }
        const QColor background =
            PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("black")));
        picture = PictureRules::drawCentred(QSize(side, side), background, scaled);
    }

    const QString target = FileUtility::resolvedPath(targetPath, true);
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << os << sourcePath << target << options;

    for (const Platform& platform : platforms) {
        if (os.compare(QLatin1String(platform.name), Qt::CaseInsensitive) != 0)
            continue;
        if ((this->*platform.generate)(picture, target, options))
            return true;
        qCWarning(BUILDER_CORE) << Q_FUNC_INFO << "Error converting to format" << os;
        return false;
    }

    qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Unknown format" << os;
    return false;
}
