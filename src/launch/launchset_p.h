#ifndef LAUNCHSET_P_H
#define LAUNCHSET_P_H

#include <QVariantMap>

class AssetReport;
class LaunchComposer;
class QString;

/// One platform's set of launch pictures. A new platform derives from this
/// and gets a row in the platform table (assets/platforms.cpp).
class LaunchSet
{
public:
    virtual ~LaunchSet() = default;

    /// Writes the set into the folder \a target. \a composer was made from
    /// \a options and serves every picture of the set; a set tells it the
    /// sizes it will ask for (LaunchComposer::setPlan). Every picture that
    /// can be written is; true only when the set is complete. Each file
    /// written and each problem goes to \a report.
    virtual bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                       AssetReport& report) const = 0;
};

#endif
