#ifndef ICONREADERS_H
#define ICONREADERS_H

// Icon files read back by readers that share no code with Kelvane: Pillow
// and Python's XML parser, through helpers/readicons.py (see there for what
// each file's entry holds).

#include "runtool.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// What the readers found in each of \a paths, by path; empty, with
// \a error set, when the readers could not run at all.
inline QJsonObject readIcons(const QStringList& paths, QString* error)
{
    const QByteArray output = runTool(qEnvironmentVariable("KELVANE_PYTHON"),
                                      QStringList{ qEnvironmentVariable("KELVANE_READICONS") } + paths, error);
    if (!error->isEmpty())
        return QJsonObject();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        *error = QStringLiteral("readicons.py printed no JSON: %1").arg(parseError.errorString());
    return document.object();
}

#endif
