// Times the PNG encoder against Qt's PNG writer on the pictures of a set:
// every PNG file below each folder given is decoded and turned into the
// picture the builder hands the encoder (through QPixmap, as the sets do),
// then encoded on this one thread by Qt's writer and at every compression
// setting. Every file encoded is decoded again and compared with the
// picture's straight pixels first; a difference stops the program.
//
//   pngbench [--runs N] [--once] [--only LIST] [--json FILE] NAME=FOLDER...
//
// --only takes a comma-separated list of the encoders to run (qt, fast,
// default, small); all of them by default. --once encodes every picture
// once per encoder (with the check) and times nothing: for counting
// instructions under callgrind, where every encoding goes through
// encodeOnce() (--toggle-collect='encodeOnce*').
//
// Prints, per folder, the median time of N runs over all its pictures and
// the total bytes, for Qt's writer and each setting.

#include "pictures/pngencoder.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QByteArray qtPng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(picture) ? bytes : QByteArray();
}

QImage straight(const QImage& picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

struct Encoder
{
    QString name;
    std::function<QByteArray(const QImage&)> encode;
};

__attribute__((noinline)) QByteArray encodeOnce(const Encoder& encoder, const QImage& picture)
{
    return encoder.encode(picture);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    int runs = 5;
    QString jsonPath;
    QStringList only;
    bool once = false;
    QVector<QPair<QString, QString>> sets;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = qMax(1, args.at(++i).toInt());
        } else if (args.at(i) == QLatin1String("--once")) {
            once = true;
        } else if (args.at(i) == QLatin1String("--only") && i + 1 < args.size()) {
            only = args.at(++i).split(QLatin1Char(','));
        } else if (args.at(i) == QLatin1String("--json") && i + 1 < args.size()) {
            jsonPath = args.at(++i);
        } else if (args.at(i).contains(QLatin1Char('='))) {
            const int split = args.at(i).indexOf(QLatin1Char('='));
            sets.append({ args.at(i).left(split), args.at(i).mid(split + 1) });
        } else {
            std::fprintf(stderr, "usage: pngbench [--runs N] [--once] [--only LIST] [--json FILE] NAME=FOLDER...\n");
            return 2;
        }
    }
    if (sets.isEmpty()) {
        std::fprintf(stderr, "usage: pngbench [--runs N] [--once] [--only LIST] [--json FILE] NAME=FOLDER...\n");
        return 2;
    }

    QVector<Encoder> encoders{ { QStringLiteral("qt"), qtPng } };
    for (const QString& name : PngEncoder::compressionNames()) {
        PngCompression compression = PngCompression::Default;
        PngEncoder::parseCompression(name, &compression);
        encoders.append({ name, [compression](const QImage& picture) { return PngEncoder::encode(picture, compression); } });
    }
    if (!only.isEmpty()) {
        encoders.erase(std::remove_if(encoders.begin(), encoders.end(),
                                      [&](const Encoder& encoder) { return !only.contains(encoder.name); }),
                       encoders.end());
    }

    QJsonArray results;
    std::printf("%-8s %6s %-8s %10s %12s %8s\n", "set", "files", "encoder", "ms", "bytes", "vs qt");
    for (const auto& set : qAsConst(sets)) {
        QVector<QImage> pictures;
        QDirIterator it(set.second, { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QImage decoded(it.next());
            if (!decoded.isNull())
                pictures.append(QPixmap::fromImage(decoded).toImage());
        }
        qint64 qtBytes = 0;
        for (const Encoder& encoder : qAsConst(encoders)) {
            QVector<double> times;
            qint64 bytes = 0;
            for (int run = 0; run < (once ? 1 : runs + 1); ++run) {
                QElapsedTimer timer;
                timer.start();
                qint64 total = 0;
                for (const QImage& picture : qAsConst(pictures)) {
                    const QByteArray png = encodeOnce(encoder, picture);
                    total += png.size();
                    if (run == 0 && straight(QImage::fromData(png, "png")) != straight(picture)) {
                        std::fprintf(stderr, "pngbench: %s changed the pixels of a %dx%d picture\n",
                                     qPrintable(encoder.name), picture.width(), picture.height());
                        return 1;
                    }
                }
                if (run > 0) // the first run only warms up and checks
                    times.append(timer.nsecsElapsed() / 1e6);
                bytes = total;
            }
            if (encoder.name == QLatin1String("qt"))
                qtBytes = bytes;
            const double ms = times.isEmpty() ? 0 : median(times);
            std::printf("%-8s %6d %-8s %10.1f %12lld %8s\n", qPrintable(set.first), int(pictures.size()),
                        qPrintable(encoder.name), ms, bytes,
                        qtBytes ? qPrintable(QString::number(double(bytes) / qtBytes, 'f', 3)) : "-");
            results.append(QJsonObject{ { QStringLiteral("set"), set.first },
                                        { QStringLiteral("files"), pictures.size() },
                                        { QStringLiteral("encoder"), encoder.name },
                                        { QStringLiteral("ms"), ms },
                                        { QStringLiteral("bytes"), bytes } });
        }
    }
    if (!jsonPath.isEmpty()) {
        QFile file(jsonPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(results).toJson()) < 0) {
            std::fprintf(stderr, "pngbench: cannot write %s\n", qPrintable(jsonPath));
            return 1;
        }
    }
    return 0;
}
