import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import "../shared"

// The library's texts fit their controls in every language it carries: the
// tool window's parts are opened under `kelvane run --locale NAME`
// (scripts/textfit.qml) and no text may come out elided or wider than its box.
TestCase {
    name: "TextFit"

    Process { id: host; bufferedStandardError: true }
    SignalSpy { id: hostFinished; target: host; signalName: "finished" }

    function test_textsFit_data() {
        return ["en", "ar", "bg", "bs", "ca", "cs", "da", "de", "es", "et", "fi", "fr", "he", "hr", "hu", "id",
                "it", "ja", "ko", "lt", "lv", "nb_NO", "nl", "pl", "pt_BR", "pt_PT", "ro", "ru", "sk", "sl", "sr",
                "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_HK", "zh_TW"].map(function (locale) {
            return { tag: locale, locale: locale };
        });
    }

    function test_textsFit(data) {
        var said = "";
        var collect = function (text) { said += text; };
        hostFinished.clear();
        host.standardError.connect(collect);
        var apps = Qt.resolvedUrl("../../../examples/apps").toString().replace("file://", "");
        host.start(TestFixture.environment("KELVANE_HOST"),
                   ["run", "--locale", data.locale, Qt.resolvedUrl("scripts/textfit.qml").toString().replace("file://", ""), apps]);
        hostFinished.wait(60000);
        host.standardError.disconnect(collect);
        var clipped = said.split("\n").filter(function (line) { return line.indexOf("clipped: ") >= 0; });
        compare(clipped, []);
        compare(host.exitCode, 0, said);
        // The parts were all there: the gallery, the card's menu, the details
        // dialog, the overlay and the text menu hold about 270 texts.
        var checked = /checked: (\d+)/.exec(said);
        verify(checked && Number(checked[1]) > 250, said);
    }
}
