#ifndef LAUNCHSET_P_H
#define LAUNCHSET_P_H

#include "pictures/encodingplan_p.h"

#include <QVariantMap>
#include <QVector>

class AssetReport;
class LaunchComposer;
class QString;

/// One platform's set of launch pictures. A new platform derives from this
/// and gets a row in the platform table (assets/platforms.cpp).
class LaunchSet
{
public:
    virtual ~LaunchSet() = default;

    /// The pictures write() takes from the composer's encoding plan, in the
    /// order it takes them (LaunchComposer::planned()); \a composer was made
    /// from \a options. None for a set that composes no pictures.
    virtual QVector<PlannedPicture> plan(const QVariantMap& options, LaunchComposer& composer) const
    {
        Q_UNUSED(options)
        Q_UNUSED(composer)
        return {};
    }

    /// Writes the set into the folder \a target. \a composer was made from
    /// \a options and serves every picture of the set. Every picture that
    /// can be written is; true only when the set is complete. Each file
    /// written and each problem goes to \a report.
    virtual bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                       AssetReport& report) const = 0;
};

#endif
