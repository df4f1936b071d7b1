#ifndef ASSETCOMMANDS_H
#define ASSETCOMMANDS_H

#include "buildconfig.h"
#include "commandline.h"

#include <QVector>

#include <functional>
#include <memory>

class AssetBatch;
class AssetReport;
class ProgressReport;
struct IconPlatform;
struct LaunchPlatform;

/// Carries out icons, launch, copy, preview and build: checks the input and the
/// folders the user named, runs the core library's asset requests one set
/// at a time, and reports every file written or failed from their results.
/// Returns the program's exit status.
class AssetCommands
{
public:
    explicit AssetCommands(const Request& request);
    ~AssetCommands();

    int run();

private:
    /// One asset request and the folder the user asked it to write into,
    /// which must be usable before anything is written.
    struct Step
    {
        QString folder;
        QString target; // named in the failure when no problem names a file
        std::function<bool(AssetReport&)> write;
    };

    /// Expands path variables and makes every path absolute; false, with
    /// the line said, when a path starts with a variable that is not set.
    bool resolvePaths();
    /// A copy whose target is a folder (named with a trailing "/", or one
    /// that exists) goes into it under the source's file name. False, with
    /// the line said, when that file is the source itself.
    bool placeCopy();
    static Step iconStep(const IconPlatform& platform, const QString& source, const QString& target,
                         const QVariantMap& options);
    /// A launch set as the next request of the run's batch, which encodes
    /// ahead across the sets.
    Step launchStep(const LaunchPlatform& platform, const QString& target, const QVariantMap& options) const;
    QVector<Step> iconSteps() const;
    QVector<Step> launchSteps() const;
    QVector<Step> copySteps() const;
    /// The sets of the config, read (and checked) before.
    QVector<Step> buildSteps() const;

    bool checkPictures() const;
    int neededSide() const;
    bool makeFolders(const QVector<Step>& steps) const;
    /// Makes \a folder and its parents, or says why it cannot be made.
    bool makeFolder(const QString& folder) const;
    void runStep(const Step& step, ProgressReport& progress) const;
    bool writePreview(const QStringList& files, const QString& title, ProgressReport* report) const;
    int runPreview() const;

    /// The folder that the command writes into, for labels.
    QString root() const;
    /// \a path as the user would write it: relative to the working folder
    /// when the user's target was.
    QString shown(const QString& path) const;

    Request m_given;
    Request m_request; // its paths resolved and absolute
    BuildConfig m_config; // build: the config the request names
    bool m_showRelative = false;
    std::unique_ptr<AssetBatch> m_batch; // the launch sets of the run, in order
};

#endif
