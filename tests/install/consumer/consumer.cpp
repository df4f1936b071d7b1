// Writes a Windows icon file through the installed library and checks the
// report it gives back: consumer SOURCE TARGET.ico

#include <assets/appicons.h>
#include <assets/launchimages.h>
#include <assets/picturecopy.h>
#include <assets/platforms.h>
#include <base/kelvanedebug.h>
#include <pictures/assetreport.h>
#include <pictures/assetwriter.h>
#include <process/synchronousprocess.h>
#include <utility/fileutility.h>
#include <utility/shareddata.h>

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Returns 2 on a wrong argument count, 1 on any failure, 0 on success.
    if (argc != 3)
        return 2;
    const QString target = QString::fromLocal8Bit(argv[2]);
    // The folder for the .ico is created before the icon is written into it.
    if (!AssetWriter::makeFolder(QFileInfo(target).path()))
        return 1;

    AssetReport report;
    const bool written = AppIcons::create(QStringLiteral("windows"), QString::fromLocal8Bit(argv[1]), target, {}, report);
    // The report must list exactly one written file, in "ico" format with 4 pictures, and no
    // problems.
    if (!written || report.written().size() != 1 || report.written().first().format != QLatin1String("ico")
        || report.written().first().pictures != 4 || !report.problems().isEmpty()) {
        std::fprintf(stderr, "consumer: unexpected report\n");
        return 1;
    }
    return 0;
}
