// Any bytes as a source picture: written to a file and loaded the way every
// generator loads its sources.
#include "pictures/assetreport.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

QDir inputs;
quint64 inputNumber = 0;

// Qt's decoders are not instrumented, so the fuzzer cannot tell one format
// from another by itself. A function of its own for each format and outcome
// gives each kind its own coverage, and keeps an input of every kind in the
// corpus to mutate further.
const char* const formats[] = { "png", "jpeg", "gif", "bmp", "ico", "cur", "icns", "tiff", "webp",
                                "tga", "wbmp", "pbm", "pgm", "ppm", "xbm", "xpm", "mng" };
constexpr int kinds = 2 * (int(sizeof formats / sizeof *formats) + 1);

template<int Kind>
void seen()
{
    static volatile int count;
    count = count + 1;
}

template<int... Kind>
constexpr std::array<void (*)(), sizeof...(Kind)> seenTable(std::integer_sequence<int, Kind...>)
{
    return { &seen<Kind>... };
}

void noteKind(const QByteArray& format, bool loaded)
{
    static constexpr auto table = seenTable(std::make_integer_sequence<int, kinds>());
    int kind = int(sizeof formats / sizeof *formats); // none of them
    for (int i = 0; i < kind; ++i) {
        if (format == formats[i]) {
            kind = i;
            break;
        }
    }
    table[size_t(2 * kind + (loaded ? 1 : 0))]();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Pixmaps need a GUI application; it gets no fuzzer options to read.
    static int qtArgc = 1;
    static char* qtArgv[] = { (*argv)[0], nullptr };
    Q_UNUSED(argc);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(qtArgc, qtArgv);
    // One file per input, in the folder KELVANE_FUZZ_INPUTS names (fuzz/run
    // makes one in memory and removes it, also after a finding), or else in
    // a temporary folder.
    const QString given = qEnvironmentVariable("KELVANE_FUZZ_INPUTS");
    if (!given.isEmpty()) {
        inputs = QDir(given);
    } else {
        static QTemporaryDir temporary;
        inputs = QDir(temporary.path());
    }
    if (!inputs.exists())
        qFatal("no folder for the inputs: %s", qPrintable(inputs.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new name each time: the loader keeps recent pictures by path, size
    // and modification time, and two inputs can share all three.
    const QString path = inputs.filePath(QStringLiteral("source-%1").arg(++inputNumber));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    AssetReport report;
    report.setLogProblems(false);
    QPixmap picture;
    bool loaded = PictureRules::loadSource(path, picture, report, AssetOperation::CopyImage);
    // Refused as too large: once more as a request that needs only a small
    // picture, which JPEG and PNG can decode smaller.
    if (!loaded && !report.problems().isEmpty())
        loaded = PictureRules::loadSource(path, picture, report, AssetOperation::CopyImage, 512);
    if (loaded && picture.isNull())
        __builtin_trap(); // loaded, yet nothing to draw
    noteKind(QImageReader::imageFormat(path), loaded);
    QFile::remove(path);
    return 0;
}
