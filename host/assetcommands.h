#ifndef ASSETCOMMANDS_H
#define ASSETCOMMANDS_H

#include "commandline.h"

#include <QVector>

#include <functional>

class BuilderMessages;
class Kelvane;
class ProgressReport;

/// Carries out icons, launch, copy and preview: checks the input, makes the
/// folders, drives the builder one set at a time, and reports every file
/// written or failed. Returns the program's exit status.
class AssetCommands
{
public:
    explicit AssetCommands(const Request& request);

    int run();

private:
    /// One builder call and the folder it needs beforehand.
    struct Step
    {
        QString folder;
        QString target; // named in the failure when the builder names no file
        std::function<bool(Kelvane&)> write;
    };

    QVector<Step> iconSteps() const;
    QVector<Step> launchSteps() const;
    QVector<Step> copySteps() const;

    bool checkPictures() const;
    bool makeFolders(const QVector<Step>& steps) const;
    void runStep(Kelvane& kelvane, const Step& step, BuilderMessages& messages, ProgressReport& report) const;
    bool writePreview(const QStringList& files, const QString& title, ProgressReport* report) const;
    int runPreview() const;

    /// The folder that the command writes into, for labels.
    QString root() const;
    /// \a path as the user would write it: relative to the working folder
    /// when the user's target was.
    QString shown(const QString& path) const;

    Request m_given;
    Request m_request; // its paths resolved and absolute
    bool m_showRelative = false;
};

#endif
