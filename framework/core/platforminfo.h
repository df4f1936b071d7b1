#ifndef PLATFORMINFO_H
#define PLATFORMINFO_H

#include "pellion_export.h"

#include <QObject>

/// Facts about the framework, Qt and the system the script runs on.
class PELLION_EXPORT PlatformInfo : public QObject
{
    Q_OBJECT
    /// The framework's version, "1.0.0".
    Q_PROPERTY(QString frameworkVersion READ frameworkVersion CONSTANT)
    /// The version of the Qt libraries in use, "5.15.8".
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    /// The operating system's short name, "debian", "ubuntu", "windows", "macos".
    Q_PROPERTY(QString osName READ osName CONSTANT)
    /// The operating system's version, "12".
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    /// The operating system's name and version for people, "Debian GNU/Linux 12 (bookworm)".
    Q_PROPERTY(QString osDisplayName READ osDisplayName CONSTANT)
    /// The kernel's type, "linux".
    Q_PROPERTY(QString kernelType READ kernelType CONSTANT)
    /// The kernel's version, "6.1.0-18-amd64".
    Q_PROPERTY(QString kernelVersion READ kernelVersion CONSTANT)
    /// The processor architecture the system runs on, "x86_64".
    Q_PROPERTY(QString cpuArchitecture READ cpuArchitecture CONSTANT)
    /// The architecture and ABI the framework was built for, "x86_64-little_endian-lp64".
    Q_PROPERTY(QString buildAbi READ buildAbi CONSTANT)

public:
    explicit PlatformInfo(QObject* parent = nullptr);

    static QString frameworkVersion();
    QString qtVersion() const;
    QString osName() const;
    QString osVersion() const;
    QString osDisplayName() const;
    QString kernelType() const;
    QString kernelVersion() const;
    QString cpuArchitecture() const;
    QString buildAbi() const;
};

#endif
