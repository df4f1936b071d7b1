// The older tool shell: a tool window with its side bar open beside a small
// tool area, saved as a picture. Run it with:
//   build/bin/kelvane run examples/oldershell.qml [PICTURE]
//   build/bin/kelvane run --locale ar examples/oldershell.qml docs/oldershell-ar.png
// (PICTURE defaults to docs/oldershell-en.png). Offscreen:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/kelvane run examples/oldershell.qml
import QtQuick 2.15
import QtQuick.Controls 1.4
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

AppToolWindow {
    id: window
    width: 900
    height: 560
    visible: true
    toolShortName: qsTr("App Builder")
    toolInfoText: qsTr("<p>Builds your app for the platforms you choose, on this computer.</p>"
                       + "<p>Pick the platforms, then press <b>Build</b>. Hold <b>Clean</b> down "
                       + "until its bar is full to remove earlier builds.</p>")
    portal: ({ name: qsTr("Talvik Online"), portalUrl: "https://portal.example.invalid", signedIn: false })
    toolSideBar.animationDuration: 0
    toolSideBar.tools: [
        { title: qsTr("Upload"), command: "ossick" },
        { title: qsTr("Make Icons"), command: "kelvane", arguments: ["icons", "all"] },
    ]

    readonly property string output: scriptArguments.length > 0 ? scriptArguments[0] : "docs/oldershell-en.png"

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        StyledText {
            text: qsTr("Platforms")
            font.pointSize: 14
            font.bold: true
        }

        Row {
            spacing: 20
            CheckBoxEx { text: qsTr("Android"); checked: true }
            CheckBoxEx { text: qsTr("iOS"); checked: true }
            CheckBoxEx { text: qsTr("Windows"); textBold: true }
        }

        Column {
            width: 360
            spacing: 4
            LabelValue { width: parent.width; label: qsTr("Build type"); value: qsTr("Release") }
            LabelValue { width: parent.width; label: qsTr("Output folder"); value: "~/Builds/Sample App" }
        }

        Row {
            spacing: 12
            StyledButton { text: qsTr("Build") }
            StyledButton { text: qsTr("Clean"); activateDelay: 1500; color: "#9e9e9e" }
        }

        ItemProgress {
            id: progress
            width: 360
        }
    }

    Component.onCompleted: {
        toolSideBar.show();
        progress.show(qsTr("Building for Android"));
        progress.percentage = 40;
        progress.secondsRemaining = 150;
        shot.start();
    }

    // Lets the window render before the picture is taken.
    Timer {
        id: shot
        interval: 500
        onTriggered: {
            window.contentItem.grabToImage(function (result) {
                const ok = result.saveToFile(window.output);
                console.log(ok ? "Wrote " + window.output : "Could not write " + window.output);
                Qt.exit(ok ? 0 : 1);
            });
        }
    }
}
