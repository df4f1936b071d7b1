import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0

// The item and app cards: what they show for the records they are given.
// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 500
    height: 300

    TestCase {
        when: windowShown
        id: testCase
        name: "AppCards"

        App { id: sampleApp; path: Qt.resolvedUrl("data/app") }

        Component {
            id: itemViewComponent
            AppItemView {}
        }

        Component {
            id: summaryComponent
            AppSummary {}
        }

        function texts(item) {
            const found = [];
            const walk = function (node) {
                if (node.text !== undefined && node.visible && typeof node.text === "string" && node.text !== "")
                    found.push(node.text);
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i]);
            };
            walk(item);
            return found;
        }

        function test_codeSampleMark_data() {
            return [
                { tag: "code sample", type: "Code Sample", marked: true },
                { tag: "native application", type: "Native Application", marked: false },
                { tag: "other case", type: "code sample", marked: false },
                { tag: "no type", type: undefined, marked: false },
            ];
        }

        function test_codeSampleMark(data) {
            const view = createTemporaryObject(itemViewComponent, root, { itemInfo: { title: "Maps", type: data.type, owner: "ana" } });
            compare(view.isCodeSample, data.marked);
            compare(findChild(view, "codeSampleMark").visible, data.marked);
            compare(texts(view).indexOf("Code Sample") >= 0, data.marked);
        }

        function test_summaryOfAnApp() {
            verify(sampleApp.valid, sampleApp.errorText);
            const summary = createTemporaryObject(summaryComponent, root, { appInfo: sampleApp });
            compare(texts(summary), ["Sample App", "Version 1.2.3", "Owner <b>ana</b>"]);
        }

        function test_summaryOfARecord_data() {
            return [
                { tag: "all", record: { title: "Maps", version: 2, owner: "bo" }, texts: ["Maps", "Version 2", "Owner <b>bo</b>"] },
                { tag: "no version or owner", record: { title: "Maps" }, texts: ["Maps"] },
                { tag: "owner in markup", record: { title: "Maps", owner: "<i>x</i>" }, texts: ["Maps", "Owner <b>&lt;i&gt;x&lt;/i&gt;</b>"] },
                { tag: "no app", record: null, texts: [] },
            ];
        }

        function test_summaryOfARecord(data) {
            const summary = createTemporaryObject(summaryComponent, root, { appInfo: data.record });
            compare(texts(summary), data.texts);
        }
    }
}
