#ifndef KELVANE_H
#define KELVANE_H

#include "base/pellionobject.h"
#include "kelvaneplugin_export.h"
#include "utility/shareddata.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class AppProcess;
class SynchronousProcess;

/// The builder: the one object through which scripts run external programs
/// and generate picture assets. Scripts reach it as the singleton \c Kelvane.
/// Each operation hands its work to the core library and answers as scripts
/// expect: with a boolean, an object or an identifier.
class KELVANEPLUGIN_EXPORT Kelvane : public PellionObject
{
    Q_OBJECT
    /// The JSON object every tool process shares (key " Quorlen").
    Q_PROPERTY(SharedData* sharedData READ sharedData CONSTANT)

public:
    /// How a picture's width and height relate when it is scaled (Qt::AspectRatioMode).
    enum class AspectRatioMode {
        IgnoreAspectRatio = Qt::IgnoreAspectRatio,
        KeepAspectRatio = Qt::KeepAspectRatio,
        KeepAspectRatioByExpanding = Qt::KeepAspectRatioByExpanding,
    };
    Q_ENUM(AspectRatioMode)

    /// Whether scaling is fast or smooth (Qt::TransformationMode).
    enum class TransformationMode {
        FastTransformation = Qt::FastTransformation,
        SmoothTransformation = Qt::SmoothTransformation,
    };
    Q_ENUM(TransformationMode)

    explicit Kelvane(QObject* parent = nullptr);
    ~Kelvane() override;

    /// The process's one shared data object, made on first use and kept
    /// until the application ends.
    SharedData* sharedData();

    /// Starts \a command asynchronously and returns the process object at once.
    /// The object belongs to the script engine; a program that cannot be
    /// started is reported through its error property.
    Q_INVOKABLE AppProcess* run(const QString& command, const QStringList& arguments = QStringList());

    /// Runs \a command to its end, feeding it \a standardInput, and returns the
    /// finished process object with its captured output.
    Q_INVOKABLE SynchronousProcess* runSynchronous(const QString& command,
                                                   const QStringList& arguments = QStringList(),
                                                   const QString& standardInput = QString());

    /// Starts \a command detached from this process. Returns its process
    /// identifier, or 0 when it could not be started.
    Q_INVOKABLE quint64 runDetached(const QString& command,
                                    const QStringList& arguments = QStringList(),
                                    const QString& workingDirectory = QString());

    /// Copies the picture at \a sourcePath to \a targetPath (used as given:
    /// its folder must exist). With a positive \a width and \a height that
    /// differ from the picture's size, the picture is scaled by
    /// \a aspectRatioMode and centred on a \a width x \a height canvas of
    /// \a fillColor. The format is \a format, else taken from the suffix
    /// (JPG/JPEG give JPEG), else PNG. True when the file was written.
    Q_INVOKABLE bool copyImage(const QString& sourcePath, const QString& targetPath, int width = 0, int height = 0,
                               QColor fillColor = QColor(Qt::white), const QString& format = QString(),
                               int quality = -1,
                               Kelvane::AspectRatioMode aspectRatioMode = AspectRatioMode::KeepAspectRatio,
                               Kelvane::TransformationMode transformationMode = TransformationMode::SmoothTransformation);

    /// Writes the background layer of an Android adaptive icon at every
    /// density ("mipmap-<density>/ic_launcher_background.png" in \a targetPath).
    Q_INVOKABLE bool createAdaptiveIconBackgroundMipMapAsset(const QString& sourcePath, const QString& targetPath);

    /// Writes the complete app icon set of \a os ("android", "ios", "winrt",
    /// "windows", "macos", or one of the current sets "android-adaptive",
    /// "ios-universal", "macos-appiconset", "windows-full", "msix",
    /// "macos-full" and "web"; any letter case) from one picture. A
    /// non-square picture is first centred on a square of
    /// options["backgroundColor"] (black by default), or on a transparent one
    /// for the current sets. \a targetPath names a folder, or the ICO/ICNS
    /// file for "windows", "macos", "windows-full" and "macos-full". The
    /// options each set reads are in the README. True only when every file
    /// was written.
    Q_INVOKABLE bool createAppIcon(const QString& os, const QString& sourcePath, const QString& targetPath,
                                   const QVariantMap& options = QVariantMap());

    /// Writes the launch (splash) pictures of \a os ("android", "ios", "winrt"
    /// or "installer", any letter case) into the folder \a targetPath. The
    /// options name the pictures ("backgroundImage", "overlayImage",
    /// "iconImage") and the "backgroundColor". True only when every picture
    /// was written.
    Q_INVOKABLE bool createLaunchImage(const QString& os, const QString& targetPath, const QVariantMap& options);

private:
    QPointer<SharedData> m_sharedData;
};

#endif
