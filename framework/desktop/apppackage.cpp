/*
 * Unpacks a zip app package into a folder, checking the whole archive before anything is written.
 * checkStoredPaths looks at each file's name as stored in the archive, and checkNamesAndLinks
 * looks at the folder tree KZip built and at each link target, resolved against the link's own
 * folder. Only when both pass does extract write folders and files recursively. Links are
 * collected along the way and created by unpack after every file exists.
 */
#include "desktop/apppackage_p.h"

#include "desktop/appinfo.h"
#include "utility/fileutility.h"

#include <KArchive>
#include <KArchiveDirectory>
#include <KArchiveFile>
#include <KZip>
#include <KZipFileEntry>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>

#include <memory>

namespace {

// A path of an archive entry that stays below the folder it is unpacked in.
bool isContainedPath(const QString& path)
{
    // Absolute forms are refused: a leading slash or backslash, or a drive letter such as "C:" in
    // the first two characters. An empty path also counts as not contained.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return false;
    // Both separators split the path, so "a\..\b" is caught as well as "a/../b", and the empty
    // parts of "a//b" are dropped.
    const QStringList parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    // Any ".." part refuses the path, even one that would end inside, such as "a/../b".
    return !parts.contains(QStringLiteral(".."));
}

// The names of the files as stored: KZip files an entry named "/a" or
// "x/../../a" under a cleaned name, so only the stored one tells.
bool checkStoredPaths(const KArchiveDirectory* directory, QString* details)
{
    const QStringList names = directory->entries();
    for (const QString& name : names) {
        const KArchiveEntry* entry = directory->entry(name);
        if (entry->isFile()) {
            const QString stored = static_cast<const KZipFileEntry*>(entry)->path();
            if (!isContainedPath(stored)) {
                *details = QStringLiteral("the entry \"%1\" leads outside the app's folder").arg(stored);
                return false;
            }
        } else if (entry->isDirectory() && !checkStoredPaths(static_cast<const KArchiveDirectory*>(entry), details)) {
            return false;
        }
    }
    return true;
}

// The folder names and links below \a directory; \a prefix is its path in the archive.
bool checkNamesAndLinks(const KArchiveDirectory* directory, const QString& prefix, QString* details)
{
    const QStringList names = directory->entries();
    for (const QString& name : names) {
        const KArchiveEntry* entry = directory->entry(name);
        const QString path = prefix + name;
        // Such a name would make the joined path on disk climb out of the folder or collapse onto
        // its parent.
        if (name == QLatin1String("..") || name == QLatin1String(".") || name.isEmpty()) {
            *details = QStringLiteral("the entry \"%1\" leads outside the app's folder").arg(path);
            return false;
        }
        const QString link = entry->symLinkTarget();
        if (!link.isEmpty()) {
            // A target is resolved from the link's folder: the link "a/b/l" with target "../../x"
            // gives "x", which is kept, while "../../../x" gives "../x", which is refused.
            const QString resolved = QDir::cleanPath(QFileInfo(path).path() + QLatin1Char('/') + link);
            // The absolute test is needed because cleanPath would hide "/etc": "a/b" + "/" +
            // "/etc" cleans to "a/b/etc", which would pass.
            if (QDir::isAbsolutePath(link) || !isContainedPath(resolved)) {
                *details = QStringLiteral("the link \"%1\" points outside the app's folder (%2)").arg(path, link);
                return false;
            }
        } else if (entry->isDirectory()
                   && !checkNamesAndLinks(static_cast<const KArchiveDirectory*>(entry), path + QLatin1Char('/'), details)) {
            return false;
        }
    }
    return true;
}

// A link met while extracting: path is where it goes on disk, and target is its target text as
// stored.
struct Link
{
    QString path;
    QString target;
};

bool extract(const KArchiveDirectory* directory, const QString& folder, QVector<Link>& links, QString* details)
{
    // Each folder is made before its entries are written, so a file never lacks its parent.
    if (!FileUtility::mkpath(folder)) {
        *details = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    const QStringList names = directory->entries();
    for (const QString& name : names) {
        const KArchiveEntry* entry = directory->entry(name);
        const QString path = folder + QLatin1Char('/') + name;
        // A link is only recorded here, so nothing is ever written or descended through it.
        if (!entry->symLinkTarget().isEmpty()) {
            links.append({ path, entry->symLinkTarget() });
        } else if (entry->isDirectory()) {
            if (!extract(static_cast<const KArchiveDirectory*>(entry), path, links, details))
                return false;
        } else {
            const auto* file = static_cast<const KArchiveFile*>(entry);
            // The unique_ptr deletes the device on every return from this branch.
            std::unique_ptr<QIODevice> input(file->createDevice());
            QFile output(path);
            // A failure ends the whole unpack; files written before it stay in the folder.
            if (!input || !output.open(QIODevice::WriteOnly)) {
                *details = QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
                return false;
            }
            // Copies in 64 KiB pieces, so a large file is never held in memory whole.
            QByteArray buffer(64 * 1024, Qt::Uninitialized);
            qint64 read = 0;
            while ((read = input->read(buffer.data(), buffer.size())) > 0) {
                if (output.write(buffer.constData(), read) != read) {
                    *details = QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
                    return false;
                }
            }
            // A negative read means the archive data itself could not be read.
            if (read < 0 || !output.flush()) {
                *details = QStringLiteral("cannot unpack %1: %2").arg(file->name(), input->errorString());
                return false;
            }
            // A program in the package stays runnable.
            if (file->permissions() & 0100)
                output.setPermissions(output.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        }
    }
    return true;
}

} // namespace

bool AppPackage::unpack(const QString& zipPath, const QString& folder, QString* details)
{
    KZip zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly)) {
        *details = QStringLiteral("%1 is no zip archive: %2").arg(zipPath, zip.errorString());
        return false;
    }
    const KArchiveDirectory* root = zip.directory();
    // Both checks run over the original root, top folder included, before root may be narrowed
    // below.
    if (!checkStoredPaths(root, details) || !checkNamesAndLinks(root, QString(), details))
        return false;

    // Everything in one top folder: the app is that folder.
    const QStringList top = root->entries();
    // The top folder is used only when it is the sole entry, a directory and not a link: "app/…"
    // alone unpacks app's contents, while "app/" beside "readme" unpacks both.
    if (top.size() == 1 && root->entry(top.first())->isDirectory()
        && root->entry(top.first())->symLinkTarget().isEmpty())
        root = static_cast<const KArchiveDirectory*>(root->entry(top.first()));

    QVector<Link> links;
    if (!extract(root, folder, links, details))
        return false;
    // Links last, so that no file is ever written through one.
    for (const Link& link : qAsConst(links)) {
        // The link holds the target text as stored, so a relative target resolves from the link's
        // own folder, as it was checked.
        if (!QFile::link(link.target, link.path)) {
            *details = QStringLiteral("cannot make the link %1").arg(link.path);
            return false;
        }
    }
    return true;
}
