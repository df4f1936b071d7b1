#ifndef ASSETOBSERVER_H
#define ASSETOBSERVER_H

#include "kelvane_export.h"

#include <QString>

#include <functional>

/// Lets a host follow the builder's work file by file: every picture and
/// asset-catalog file the builder writes is announced once it is on disk.
/// This is for programs that link the library (the command line reports
/// progress with it); scripts see nothing of it.
class KELVANE_EXPORT AssetObserver
{
public:
    using Callback = std::function<void(const QString& filePath)>;

    /// Installs \a callback for the whole process; an empty one stops the reports.
    static void setCallback(Callback callback);

    /// Called by the builder after it wrote \a filePath.
    static void fileWritten(const QString& filePath);
};

#endif
