#ifndef QDETACHABLEPROCESS_H
#define QDETACHABLEPROCESS_H

#include "kelvane_export.h"

#include <QProcess>

/// A QProcess that can let go of its child: once detached, destroying the
/// object neither kills the child nor waits for it.
class KELVANE_EXPORT QDetachableProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~QDetachableProcess() override;

    /// Waits up to \a msecs for the child to have started, then forgets it.
    /// Returns false, changing nothing, when it is not running by then.
    bool detach(int msecs = 30000);
};

#endif
