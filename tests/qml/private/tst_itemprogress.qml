import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 400
    height: 200

    ItemProgress { id: progress }

    TestCase {
        when: windowShown
        name: "ItemProgress"

        function test_niceSeconds_data() {
            return [
                { tag: "zero", seconds: 0, text: "" },
                { tag: "exactly one second", seconds: 1, text: "" },
                { tag: "negative", seconds: -30, text: "" },
                { tag: "not a number", seconds: NaN, text: "" },
                { tag: "infinite", seconds: Infinity, text: "" },
                { tag: "undefined", seconds: undefined, text: "" },
                { tag: "just over one second", seconds: 1.5, text: "1.5 seconds" },
                { tag: "half a minute", seconds: 30, text: "30 seconds" },
                { tag: "just under a minute", seconds: 59, text: "59 seconds" },
                // round(60 / 60 + 0.5) = 2 minutes: a minute is already "2 minutes".
                { tag: "one minute", seconds: 60, text: "2 minutes" },
                { tag: "ninety seconds", seconds: 90, text: "2 minutes" },
                { tag: "just under two minutes", seconds: 119, text: "2 minutes" },
                { tag: "two minutes", seconds: 120, text: "3 minutes" },
                { tag: "ten minutes", seconds: 600, text: "11 minutes" },
            ];
        }

        function test_niceSeconds(data) {
            compare(progress.niceSeconds(data.seconds), data.text);
        }

        function test_showStartsAgainAndHideHides() {
            progress.percentage = 70;
            progress.secondsRemaining = 120;
            progress.show("Uploading My App");
            verify(progress.visible);
            compare(progress.message, "Uploading My App");
            compare(progress.percentage, 0);
            compare(progress.secondsRemaining, 0);
            progress.hide();
            verify(!progress.visible);
        }
    }
}
