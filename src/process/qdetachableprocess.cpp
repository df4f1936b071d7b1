#include "process/qdetachableprocess.h"

QDetachableProcess::~QDetachableProcess() = default;

bool QDetachableProcess::detach(int msecs)
{
    if (!waitForStarted(msecs))
        return false;
    // QProcess's destructor kills and reaps only a child it believes is running.
    setProcessState(QProcess::NotRunning);
    return true;
}
