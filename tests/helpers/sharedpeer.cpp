// The other process of the shared data tests: a second user of a segment.
//   KEY write JSON   store the JSON object under KEY, then end
//   KEY watch        print "ready", wait for dataChanged, print the object
//                    as compact JSON, then end (exit 3 when nothing came)
// Segments this program creates are 65536 bytes; it polls every 50 ms.
#include "utility/shareddata.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: sharedpeer KEY write JSON | KEY watch\n");
        return 2;
    }
    const QString& key = args.at(0);
    const QString& command = args.at(1);

    if (command == QLatin1String("write") && args.size() == 3) {
        const QJsonDocument document = QJsonDocument::fromJson(args.at(2).toUtf8());
        if (!document.isObject()) {
            std::fprintf(stderr, "sharedpeer: not a JSON object\n");
            return 2;
        }
        SharedData data(key, 65536, 0);
        if (data.capacity() < 0)
            return 1;
        data.setObject(document.object().toVariantMap());
        return 0;
    }

    if (command == QLatin1String("watch")) {
        SharedData data(key, 65536, 50);
        QObject::connect(&data, &SharedData::dataChanged, &app, [&data] {
            const QJsonObject object = QJsonObject::fromVariantMap(data.object());
            std::printf("%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        // Never outlive a test that gave up on us.
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }

    std::fprintf(stderr, "sharedpeer: unknown command\n");
    return 2;
}
