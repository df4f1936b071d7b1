// Line-buffered process output against the raw pipe.
//
// A producer (this program, re-started with --produce) writes to its standard
// output; the same stream is read once through AppProcess with buffered
// standard output on (the script's Process with bufferedStandardOutput:
// true), counting the characters its standardOutput signal delivers, and once
// through a plain QProcess that counts the bytes readAllStandardOutput()
// returns. Each figure is the median of N runs, from start to finished.
//
//   processbench [--runs N] [--lines-mb M] [--line-mb M] [--placement P] [--json FILE]
//   processbench --produce lines BYTES [--cpu C]        (short lines in 64 KiB writes)
//   processbench --produce line BYTES CHUNK [--cpu C]   (one line in CHUNK-byte writes)
//
// Placement: where reader and producer run. The scheduler may put them on one
// core or on two, and the raw pipe's throughput differs several times between
// the two, so each is pinned: "split" (default) runs the reader on the first
// allowed core and the producer on the second; "same" runs both on the first;
// "free" pins nothing.
//
// Cases: M MB of short lines (default 200), and one line of M MB (default
// 50) in 4 KiB writes, also at half that length to show the cost is linear
// in the line's length (those two with twice the runs, as each takes only a
// fraction of a second). Exits 1 when a reader did not receive every byte.

#include "process/appprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <sched.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qint64 MB = 1000 * 1000;

bool writeAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Short lines of 16 to 112 characters, like a build's log, in 64 KiB writes.
int produceLines(qint64 total)
{
    QByteArray block;
    block.reserve(64 * 1024 + 128);
    for (int i = 0; block.size() < 64 * 1024; ++i) {
        const int length = 16 + (i * 37) % 97;
        QByteArray line = QByteArray("[") + QByteArray::number(i) + "] compiling unit ";
        while (line.size() < length)
            line += char('a' + (line.size() % 26));
        line.truncate(length);
        block += line + '\n';
    }
    block.truncate(64 * 1024);
    block[block.size() - 1] = '\n';
    for (qint64 written = 0; written < total;) {
        const qint64 n = std::min<qint64>(block.size(), total - written);
        if (!writeAll(block.constData(), size_t(n)))
            return 1;
        written += n;
    }
    return 0;
}

// One line of \a total bytes (its end included) in \a chunk-byte writes.
int produceLine(qint64 total, int chunk)
{
    const QByteArray piece(chunk, 'x');
    qint64 body = total - 1;
    while (body > 0) {
        const qint64 n = std::min<qint64>(chunk, body);
        if (!writeAll(piece.constData(), size_t(n)))
            return 1;
        body -= n;
    }
    return writeAll("\n", 1) ? 0 : 1;
}

struct Case
{
    QString name;
    QStringList producerArguments;
    qint64 bytes;
};

// Seconds from start to finished, and what the reader received.
struct Run
{
    double seconds = 0;
    qint64 received = 0;
    int notifications = 0;
};

Run readRaw(const QString& program, const QStringList& arguments)
{
    Run run;
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        run.received += process.readAllStandardOutput().size();
        ++run.notifications;
    });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
        run.received += process.readAllStandardOutput().size();
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    loop.exec();
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

// The raw reader that also turns every chunk into text, as any reader that
// hands out strings must: the floor under the buffered reader's cost.
Run readDecoded(const QString& program, const QStringList& arguments)
{
    Run run;
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        run.received += QString::fromUtf8(chunk.constData(), chunk.size()).size();
        ++run.notifications;
    });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        run.received += QString::fromUtf8(chunk.constData(), chunk.size()).size();
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    loop.exec();
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

Run readBuffered(const QString& program, const QStringList& arguments)
{
    Run run;
    AppProcess process;
    process.setBufferedStandardOutput(true);
    QEventLoop loop;
    QObject::connect(&process, &AppProcess::standardOutput, [&](const QString& output) {
        run.received += output.size();
        ++run.notifications;
    });
    QObject::connect(&process, &AppProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    loop.exec();
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The CPUs this process may run on, in order.
QVector<int> allowedCpus()
{
    QVector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus << cpu;
        }
    }
    return cpus;
}

bool pinTo(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 4 && std::strcmp(argv[1], "--produce") == 0) {
        for (int i = 4; i + 1 < argc; ++i) {
            if (std::strcmp(argv[i], "--cpu") == 0 && !pinTo(std::atoi(argv[i + 1]))) {
                std::perror("processbench: producer: sched_setaffinity");
                return 1;
            }
        }
        const qint64 bytes = QByteArray(argv[3]).toLongLong();
        if (std::strcmp(argv[2], "lines") == 0)
            return produceLines(bytes);
        if (std::strcmp(argv[2], "line") == 0 && argc >= 5)
            return produceLine(bytes, qMax(1, QByteArray(argv[4]).toInt()));
        std::fprintf(stderr, "processbench: unknown producer\n");
        return 2;
    }

    QCoreApplication app(argc, argv);
    int runs = 5;
    qint64 linesMb = 200;
    qint64 lineMb = 50;
    QString jsonFile;
    QString placement = QStringLiteral("split");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--lines-mb") && i + 1 < args.size())
            linesMb = qMax<qint64>(1, args.at(++i).toLongLong());
        else if (args.at(i) == QLatin1String("--line-mb") && i + 1 < args.size())
            lineMb = qMax<qint64>(2, args.at(++i).toLongLong());
        else if (args.at(i) == QLatin1String("--json") && i + 1 < args.size())
            jsonFile = args.at(++i);
        else if (args.at(i) == QLatin1String("--placement") && i + 1 < args.size())
            placement = args.at(++i);
    }

    // Pin the reader (this process) and choose the producer's core.
    QStringList pinProducer;
    const QVector<int> cpus = allowedCpus();
    if (placement == QLatin1String("split") && cpus.size() < 2) {
        std::fprintf(stderr, "processbench: only one core available, placement 'same' instead of 'split'\n");
        placement = QStringLiteral("same");
    }
    if (placement == QLatin1String("split") || placement == QLatin1String("same")) {
        if (cpus.isEmpty() || !pinTo(cpus.first())) {
            std::perror("processbench: sched_setaffinity");
            return 1;
        }
        const int producerCpu = placement == QLatin1String("split") ? cpus.at(1) : cpus.first();
        pinProducer = QStringList{ QStringLiteral("--cpu"), QString::number(producerCpu) };
    } else if (placement != QLatin1String("free")) {
        std::fprintf(stderr, "processbench: unknown placement %s (split, same or free)\n", qPrintable(placement));
        return 2;
    }
    const QString where = placement == QLatin1String("split")
        ? QStringLiteral("reader on CPU %1, producer on CPU %2").arg(cpus.at(0)).arg(cpus.at(1))
        : placement == QLatin1String("same") ? QStringLiteral("reader and producer on CPU %1").arg(cpus.first())
                                             : QStringLiteral("placed by the scheduler");

    const QString self = QCoreApplication::applicationFilePath();
    const QString chunk = QStringLiteral("4096");
    const QVector<Case> cases = {
        { QStringLiteral("%1 MB of short lines").arg(linesMb),
          QStringList{ QStringLiteral("--produce"), QStringLiteral("lines"), QString::number(linesMb * MB) } + pinProducer,
          linesMb * MB },
        { QStringLiteral("one %1 MB line, 4 KiB writes").arg(lineMb / 2),
          QStringList{ QStringLiteral("--produce"), QStringLiteral("line"), QString::number(lineMb / 2 * MB), chunk } + pinProducer,
          lineMb / 2 * MB },
        { QStringLiteral("one %1 MB line, 4 KiB writes").arg(lineMb),
          QStringList{ QStringLiteral("--produce"), QStringLiteral("line"), QString::number(lineMb * MB), chunk } + pinProducer,
          lineMb * MB },
    };

    QTextStream out(stdout);
    out << "Process output, " << where << ", median of " << runs << " runs (long line: " << 2 * runs << ")\n"
           "(MB = 10^6 bytes; 'decoded' is the raw reader plus QString::fromUtf8 of each chunk, for reference)\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("case"), -30).arg(QStringLiteral("raw MB/s"), 9).arg(QStringLiteral("decoded"), 9)
               .arg(QStringLiteral("buffered"), 9).arg(QStringLiteral("buf s"), 7).arg(QStringLiteral("buf/raw"), 8)
               .arg(QStringLiteral("KiB/read raw, buf"), 18);
    out.flush();

    bool complete = true;
    QJsonArray results;
    QVector<double> bufferedSeconds;
    for (const Case& c : cases) {
        QVector<double> raw;
        QVector<double> decoded;
        QVector<double> buffered;
        int bufferedSignals = 0;
        int rawReads = 0;
        // One untimed round first, then take turns so that all see the same machine.
        readRaw(self, c.producerArguments);
        readBuffered(self, c.producerArguments);
        // The long-line cases are short: twice the runs, for a steadier median.
        const int caseRuns = &c == &cases.first() ? runs : 2 * runs;
        for (int i = 0; i < caseRuns; ++i) {
            const Run r = readRaw(self, c.producerArguments);
            const Run d = readDecoded(self, c.producerArguments);
            const Run b = readBuffered(self, c.producerArguments);
            if (r.received != c.bytes || d.received != c.bytes || b.received != c.bytes) {
                std::fprintf(stderr,
                             "processbench: %s: expected %lld bytes, raw read %lld, decoded %lld, buffered delivered %lld\n",
                             qPrintable(c.name), c.bytes, r.received, d.received, b.received);
                complete = false;
            }
            raw << r.seconds;
            decoded << d.seconds;
            buffered << b.seconds;
            bufferedSignals = b.notifications;
            rawReads = r.notifications;
        }
        const double rawS = median(raw);
        const double decS = median(decoded);
        const double bufS = median(buffered);
        const double rawRate = c.bytes / MB / rawS;
        const double decRate = c.bytes / MB / decS;
        const double bufRate = c.bytes / MB / bufS;
        bufferedSeconds << bufS;
        // Average size of what one read brought, in the last run (the
        // buffered reader signals once per read that completed a line).
        const auto perRead = [&](int reads) { return reads > 0 ? QString::number(c.bytes / 1024.0 / reads, 'f', 1) : QStringLiteral("-"); };
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(c.name, -30).arg(rawRate, 9, 'f', 0).arg(decRate, 9, 'f', 0).arg(bufRate, 9, 'f', 0)
                   .arg(bufS, 7, 'f', 3).arg(QStringLiteral("%1%").arg(100 * bufRate / rawRate, 0, 'f', 1), 8)
                   .arg(perRead(rawReads) + QStringLiteral(", ") + (&c == &cases.first() ? perRead(bufferedSignals) : QStringLiteral("-")), 18);
        out.flush();
        results.append(QJsonObject{ { QStringLiteral("case"), c.name },
                                    { QStringLiteral("bytes"), double(c.bytes) },
                                    { QStringLiteral("raw_seconds"), rawS },
                                    { QStringLiteral("raw_mb_per_s"), rawRate },
                                    { QStringLiteral("decoded_seconds"), decS },
                                    { QStringLiteral("decoded_mb_per_s"), decRate },
                                    { QStringLiteral("buffered_seconds"), bufS },
                                    { QStringLiteral("buffered_mb_per_s"), bufRate },
                                    { QStringLiteral("raw_reads"), rawReads },
                                    { QStringLiteral("buffered_signals"), bufferedSignals } });
    }
    const double lineRatio = bufferedSeconds.at(2) / bufferedSeconds.at(1);
    out << QStringLiteral("long line, buffered: %1 MB takes %2x the time of %3 MB (2.0 is linear)\n")
               .arg(lineMb).arg(lineRatio, 0, 'f', 2).arg(lineMb / 2);

    if (!jsonFile.isEmpty()) {
        QFile file(jsonFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(QJsonObject{ { QStringLiteral("cases"), results },
                                                  { QStringLiteral("runs"), runs },
                                                  { QStringLiteral("placement"), placement },
                                                  { QStringLiteral("where"), where },
                                                  { QStringLiteral("line_time_ratio"), lineRatio } })
                           .toJson());
        }
    }
    if (!complete)
        std::fprintf(stderr, "processbench: some output was lost\n");
    return complete ? 0 : 1;
}
