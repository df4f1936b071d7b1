#ifndef FILELISTING_H
#define FILELISTING_H

// What a test finds on disk after an operation wrote there.

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

namespace FileListing {

// The files below \a folder, subfolders included, as sorted paths relative
// to it. \a filters says which entries count (QDir::Hidden for hidden ones too).
inline QStringList filesBelow(const QString& folder, QDir::Filters filters = QDir::Files)
{
    QStringList files;
    QDirIterator it(folder, filters, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The names of the files directly in \a folder, sorted.
inline QStringList fileNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

} // namespace FileListing

#endif
