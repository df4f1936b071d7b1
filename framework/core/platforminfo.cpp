/*
 * Answers each property when it is read, passing straight through to QSysInfo or qVersion(); only
 * the framework version comes from the PELLION_VERSION build definition.
 */
#include "core/platforminfo.h"

#include <QSysInfo>

PlatformInfo::PlatformInfo(QObject* parent)
    : QObject(parent)
{
}

QString PlatformInfo::frameworkVersion()
{
    // Static, so that Pellion can ask for it without a PlatformInfo object.
    return QStringLiteral(PELLION_VERSION);
}

QString PlatformInfo::qtVersion() const
{
    return QString::fromLatin1(qVersion());
}

QString PlatformInfo::osName() const
{
    return QSysInfo::productType();
}

QString PlatformInfo::osVersion() const
{
    return QSysInfo::productVersion();
}

QString PlatformInfo::osDisplayName() const
{
    return QSysInfo::prettyProductName();
}

QString PlatformInfo::kernelType() const
{
    return QSysInfo::kernelType();
}

QString PlatformInfo::kernelVersion() const
{
    return QSysInfo::kernelVersion();
}

QString PlatformInfo::cpuArchitecture() const
{
    return QSysInfo::currentCpuArchitecture();
}

QString PlatformInfo::buildAbi() const
{
    return QSysInfo::buildAbi();
}
