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

// Replaces the content of \a filePath with \a data: a regular file (or one
// that does not exist yet) atomically, a device or pipe in place. On failure
// \a reason, when given, says why in the system's words.
Status replace(const QString& filePath, const QByteArray& data, QString* reason = nullptr);

} // namespace FileWriting

#endif
