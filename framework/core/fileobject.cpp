/*
 * Wraps one file path given from a script: the stored path is resolved through Pellion::localPath
 * and made absolute, and the URL, name and existence are all worked out from that result each time
 * they are read, which is why pathChanged is their only signal. The two read calls share
 * readBytes, which checks the path, refuses a folder and loads the whole file. Every failure is
 * logged as a warning and returned as an empty value; none of them is thrown.
 */
#include "core/fileobject.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

FileObject::FileObject(QObject* parent)
    : QObject(parent)
{
}

void FileObject::setPath(const QVariant& path)
{
    // Comparing the stored variants means setting the same path again emits nothing.
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
}

QString FileObject::filePath() const
{
    const QString resolved = Pellion::localPath(m_path);
    // An unresolved path gives an empty string, which url, fileName and exists treat as no file; a
    // relative path is made absolute against the current working directory.
    return resolved.isEmpty() ? QString() : QFileInfo(resolved).absoluteFilePath();
}

QUrl FileObject::url() const
{
    const QString path = filePath();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QString FileObject::fileName() const
{
    return QFileInfo(filePath()).fileName();
}

bool FileObject::exists() const
{
    const QString path = filePath();
    // A folder at the path counts as not existing.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FileObject::readBytes(QByteArray* data, const char* operation) const
{
    const QString path = filePath();
    if (path.isEmpty()) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("File.%1: no file path is set").arg(QLatin1String(operation));
        return false;
    }
    QFile file(path);
    // A folder gets its own message, "it is a folder", in place of the open error.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("File.%1: cannot read %2: %3")
                                                 .arg(QLatin1String(operation), path,
                                                      QFileInfo(path).isDir() ? QStringLiteral("it is a folder")
                                                                              : file.errorString());
        return false;
    }
    *data = file.readAll();
    return true;
}

QString FileObject::readText() const
{
    QByteArray data;
    if (!readBytes(&data, "readText"))
        return QString();
    // Invalid UTF-8 sequences become replacement characters instead of failing the read.
    return QString::fromUtf8(data);
}

QVariant FileObject::readJson() const
{
    QByteArray data;
    if (!readBytes(&data, "readJson"))
        return QVariant();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset is a byte position in the file's data, which helps find the parse error.
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("File.readJson: %1 is no JSON: %2 at offset %3")
                                                 .arg(filePath(), error.errorString())
                                                 .arg(error.offset);
        return QVariant();
    }
    // JSON objects come back as variant maps and arrays as variant lists.
    return document.toVariant();
}
