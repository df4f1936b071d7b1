#ifndef FILEWRITING_P_H
#define FILEWRITING_P_H

#include <QByteArray>
#include <QString>

// The one way the library replaces a file's content; FileUtility::writeFile
// and every asset write go through it.
namespace FileWriting {

enum class Status {
    Written,
    OpenFailed,  // the file (or its replacement beside it) could not be opened
    WriteFailed, // opened, but not every byte arrived; an earlier file stays whole
};

enum class Durability {
    Synced,   // on the disk before the file is renamed into place
    Unsynced, // left to the system's write-back: files that can be made again
};

// Replaces the content of \a filePath with \a data.
//
// A regular file, or one that does not exist yet, is written beside its
// place and renamed over it once every byte was written: a failure leaves
// the earlier file whole and no temporary file behind. A link is followed
// and stays a link; the file keeps its permissions. Where no file can be
// made beside it (a folder we may not write in), an existing file is
// written in place. A device or pipe is always written in place, never
// replaced. On failure \a reason, when given, says why in the system's words.
Status replace(const QString& filePath, const QByteArray& data, QString* reason = nullptr,
               Durability durability = Durability::Unsynced);

} // namespace FileWriting

#endif
