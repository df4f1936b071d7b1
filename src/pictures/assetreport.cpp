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

void AssetReport::addProblem(const AssetProblem& problem)
{
    m_problems.append(problem);
    if (m_logProblems)
        AssetLog::write(problem);
    if (m_problemListener)
        m_problemListener(problem);
}
