/*
 * Records what an asset operation wrote and what went wrong, passing each entry on to the caller's
 * listeners and, for problems, to the log. noteFailure holds a reason for one path until
 * addProblem records a problem about that path.
 */
#include "pictures/assetreport.h"

#include "pictures/assetlog_p.h"

QString AssetProblem::line() const
{
    return text.isEmpty() ? signature : signature + QLatin1Char(' ') + text;
}

void AssetReport::addWritten(const WrittenFile& file)
{
    m_written.append(file);
    if (m_fileListener)
        m_fileListener(file);
}

void AssetReport::noteFailure(const QString& path, const QString& reason)
{
    m_failedPath = path;
    m_failureReason = reason;
}

void AssetReport::addProblem(const AssetProblem& problem)
{
    m_problems.append(problem);
    // The reason is attached only when the paths match and the problem brought none; it is then
    // cleared, so it serves one problem, and a later note replaces one still unclaimed.
    if (!problem.path.isEmpty() && problem.path == m_failedPath && m_problems.last().reason.isEmpty()) {
        m_problems.last().reason = m_failureReason;
        m_failedPath.clear();
        m_failureReason.clear();
    }
    if (m_logProblems)
        AssetLog::write(problem);
    if (m_problemListener)
        m_problemListener(problem);
}
