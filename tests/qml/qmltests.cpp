#include "qmltestfixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Each test file keeps its settings to itself (the files run in parallel):
// the organisation name is the file's name.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        const QStringList arguments = QCoreApplication::arguments();
        const int input = arguments.indexOf(QStringLiteral("-input"));
        if (input >= 0 && input + 1 < arguments.size())
            QCoreApplication::setOrganizationName(QStringLiteral("kelvane-tests/") + QFileInfo(arguments.at(input + 1)).baseName());
        m_fixture = new QmlTestFixture(qApp);
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("TestFixture"), m_fixture);
    }

private:
    QmlTestFixture* m_fixture = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(kelvane, QmlTestSetup)

#include "qmltests.moc"
