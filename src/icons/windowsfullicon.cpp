// The Windows icon file with every size the shell asks for.

#include "icons/windowsfullicon_p.h"

#include "icons/iconfiles_p.h"
#include "pictures/assetlog_p.h"

#include <QFileInfo>

namespace {

const AssetOperation operation = AssetOperation::CreateWindowsFullIcon;

// 100% to 250% display scales of the 16 and 32 pixel icons, and the large
// views; 256 is kept as PNG, which the shell reads and which keeps it small.
const QVector<int> sizes = { 16, 20, 24, 32, 40, 48, 64, 256 };
const int pngFrom = 256;

} // namespace

bool WindowsFullIconFile::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                                AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);
    return IconFiles::makeFolder(QFileInfo(target).path(), report, operation)
           && IconFiles::writeIco(picture, sizes, pngFrom, target, report, operation);
}
