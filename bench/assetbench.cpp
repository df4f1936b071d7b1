// Times every platform's full app icon set from one 1024 x 1024 picture with
// transparency, and every platform's launch picture set (the legacy iOS set
// included), through the same builder calls scripts make.
//
//   assetbench [--runs N] [--keep DIR]
//
// Prints the median, fastest and slowest wall time of N runs per set.

#include "assets/appicons.h"
#include "assets/launchimages.h"
#include "assets/platforms.h"
#include "pictures/assetreport.h"
#include "pictures/assetwriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <cstdio>

namespace {

// A round, shaded badge on a transparent field: smooth edges and alpha, as
// real app icons have.
QString writeSource(const QString& path)
{
    // Premultiplied ARGB at the full 1024 x 1024 source size; the fill is needed so every pixel
    // outside the shapes drawn below is fully transparent, giving the builders real alpha to
    // scale.
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The light stop sits off-centre at (400, 380) with radius 620, so the badge shades from light
    // blue to dark blue across its area rather than being one flat colour.
    QRadialGradient gradient(QPointF(400, 380), 620);
    gradient.setColorAt(0, QColor(80, 170, 255));
    gradient.setColorAt(1, QColor(20, 40, 120));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    // Inset 64 px on each side (64 + 896 = 960), which leaves a transparent 64-pixel border, and
    // corners of radius 200 with antialiased, partly transparent edges.
    painter.drawRoundedRect(QRectF(64, 64, 896, 896), 200, 200);
    painter.setBrush(QColor(255, 255, 255, 220));
    // The white disc has alpha 220, so its pixels blend with the gradient under it instead of
    // replacing it.
    painter.drawEllipse(QPointF(512, 512), 240, 240);
    // Ends the painting before the image is saved, so the file holds the finished drawing.
    painter.end();
    image.save(path);
    return path;
}

// Takes the vector by value so sorting leaves the caller's run order alone; for {3, 1, 4, 2} it
// sorts to 1, 2, 3, 4 and returns (2 + 3) / 2 = 2.5, and for five values it returns the third
// smallest. Callers pass at least one value, because runs is never below 1.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before QGuiApplication exists so the program runs without a display; a platform the
    // caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // A missing or non-numeric count turns into 0 through toInt and is then raised to 1; unknown
    // arguments, or a flag with no value after it, are ignored.
    int runs = 5;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size())
            keep = args.at(++i);
    }

    // The scratch folder is removed when the program ends; with --keep, the source and every set
    // stay in the named folder instead.
    QTemporaryDir scratch;
    const QString work = keep.isEmpty() ? scratch.path() : keep;
    QDir().mkpath(work);
    // Written once, before any timing, and every job reads this same file.
    const QString source = writeSource(QDir(work).filePath(QStringLiteral("source-1024.png")));

    const QDir dir(work);
    const QVariantMap launchOptions{ { QStringLiteral("iconImage"), source },
                                     { QStringLiteral("backgroundColor"), QStringLiteral("#1a3f8c") } };
    const QVariantMap screenOptions{ { QStringLiteral("overlayImage"), source } };

    struct Job
    {
        QString name;
        std::function<bool()> run;
    };
    // Every set of the platform table, into the folders a run of them all uses.
    QVector<Job> jobs;
    // Folders are made here, outside the timed calls, so only the builders' own work is measured.
    for (const IconPlatform& platform : Platforms::icons()) {
        const QString os = QLatin1String(platform.name);
        const QString target = dir.filePath(QStringLiteral("icons/") + QLatin1String(platform.defaultTarget));
        // When the platform's target is a single file, only its parent folder is made; otherwise
        // the target itself is the folder.
        AssetWriter::makeFolder(platform.fileTarget ? QFileInfo(target).path() : target);
        // Each call gets a fresh report, and the lambda holds its own copies of the name, source
        // and target.
        jobs.append({ QStringLiteral("icons ") + os, [=] {
                         AssetReport report;
                         return AppIcons::create(os, source, target, {}, report);
                     } });
    }
    for (const LaunchPlatform& platform : Platforms::launch()) {
        // Launch platforms without a set produce no job.
        if (!platform.set)
            continue;
        const QString os = QLatin1String(platform.name);
        const QString target = dir.filePath(QStringLiteral("launch/") + QLatin1String(platform.defaultTarget));
        AssetWriter::makeFolder(target);
        // The launch screen takes its picture as it is; the others compose.
        const QVariantMap options = os == QLatin1String("ios") ? screenOptions : launchOptions;
        jobs.append({ QStringLiteral("launch ") + os, [=, &platform] {
                         AssetReport report;
                         return LaunchImages::writeSet(platform, target, options, report);
                     } });
    }

    QTextStream out(stdout);
    out << "Asset sets from a 1024 x 1024 picture, " << runs << " runs each (ms)\n";
    // A width of -18 left-aligns the set name in 18 columns; the width of 9 right-aligns each time
    // column.
    out << QStringLiteral("%1 %2 %3 %4\n").arg(QStringLiteral("set"), -18).arg(QStringLiteral("median"), 9)
               .arg(QStringLiteral("fastest"), 9).arg(QStringLiteral("slowest"), 9);
    // One failed run makes the exit code 1, but timing still goes on through every job.
    bool allWritten = true;
    double total = 0;
    for (const Job& job : jobs) {
        QVector<double> times;
        // Each run builds the whole set again into the same target folder.
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            allWritten &= job.run();
            // Nanoseconds to milliseconds, keeping the fraction.
            times << timer.nsecsElapsed() / 1e6;
        }
        // The "all sets" row adds up the per-set medians, not the times of single runs.
        const double m = median(times);
        total += m;
        out << QStringLiteral("%1 %2 %3 %4\n").arg(job.name, -18).arg(m, 9, 'f', 1)
                   .arg(*std::min_element(times.begin(), times.end()), 9, 'f', 1)
                   .arg(*std::max_element(times.begin(), times.end()), 9, 'f', 1);
    }
    out << QStringLiteral("%1 %2\n").arg(QStringLiteral("all sets"), -18).arg(total, 9, 'f', 1);
    if (!allWritten)
        std::fprintf(stderr, "assetbench: some files could not be written\n");
    return allWritten ? 0 : 1;
}
