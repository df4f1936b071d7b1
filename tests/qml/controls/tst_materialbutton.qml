import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

Item {
    id: scene
    width: 400
    height: 200

    MaterialButton { id: button; x: 20; y: 20; text: "Save" }
    MaterialButton { id: other; x: 20; y: 120; text: "Elsewhere" }

    SignalSpy { id: triggered; target: button; signalName: "triggered" }
    SignalSpy { id: toggled; target: button; signalName: "toggled" }

    TestCase {
        name: "MaterialButton"
        when: windowShown

        function init() {
            triggered.clear();
            toggled.clear();
            button.enabled = true;
            button.checkable = false;
            button.overrideButtonColor = "";
            mouseMove(scene, 390, 190);
            other.forceActiveFocus(Qt.MouseFocusReason);
        }

        function sameColour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected);
        }

        function label() {
            return findChild(button.contentItem, "label");
        }

        // Puts the button in a state: "" normal, "Focused" (from the keyboard or under the mouse), "Disabled".
        function enter(state, how) {
            if (state === "Disabled") {
                button.enabled = false;
            } else if (state === "Focused" && how === "keyboard") {
                button.forceActiveFocus(Qt.TabFocusReason);
            } else if (state === "Focused") {
                mouseMove(button, button.width / 2, button.height / 2);
            }
            tryCompare(button, "styleState", state);
        }

        function test_styleColours_data() {
            var rows = [];
            var styles = ["filledButton", "dangerButton", "outlineButton", "textButton", "hyperlinkButton"];
            var states = [["", ""], ["Focused", "keyboard"], ["Focused", "mouse"], ["Disabled", ""]];
            [true, false].forEach(function (dark) {
                styles.forEach(function (style) {
                    states.forEach(function (s) {
                        rows.push({ tag: (dark ? "dark " : "light ") + style + " " + (s[0] || "normal") + (s[1] ? " by " + s[1] : ""),
                                    dark: dark, style: style, state: s[0], how: s[1] });
                    });
                });
            });
            return rows;
        }

        // Background, border and text take the style's colours for the state.
        function test_styleColours(data) {
            var initialTheme = QuorlenTheme.useDarkTheme;
            QuorlenTheme.useDarkTheme = data.dark;
            button.buttonType = QuorlenTheme[data.style];
            enter(data.state, data.how);
            var style = QuorlenTheme[data.style];
            var width = data.state === "Focused" ? style.borderWidthFocused : style.borderWidth;
            sameColour(button.background.color, style["backgroundColor" + data.state], "background");
            sameColour(button.background.border.color, style["borderColor" + data.state], "border");
            compare(button.background.border.width, width);
            sameColour(label().color, style["textColor" + data.state], "text");
            QuorlenTheme.useDarkTheme = initialTheme;
        }

        // Two rows that must differ, so the table above cannot pass on one colour for all.
        function test_statesDiffer() {
            button.buttonType = QuorlenTheme.filledButton;
            var normal = String(button.background.color);
            enter("Focused", "keyboard");
            verify(String(button.background.color) !== normal);
        }

        function test_styleByName_data() {
            return [
                { tag: "outline by name", type: "outlineButton", style: "outlineButton" },
                { tag: "unknown name", type: "shinyButton", style: "filledButton",
                  warning: "MaterialButton: unknown button type \"shinyButton\"; drawn as the filled style" },
            ];
        }

        function test_styleByName(data) {
            if (data.warning)
                ignoreWarning(data.warning);
            button.buttonType = data.type;
            sameColour(button.background.border.color, QuorlenTheme[data.style].borderColor, "border");
            sameColour(label().color, QuorlenTheme[data.style].textColor, "text");
            button.buttonType = QuorlenTheme.filledButton;
        }

        function test_overrideColour() {
            button.buttonType = QuorlenTheme.filledButton;
            button.overrideButtonColor = "#123456";
            compare(String(button.background.color), "#123456");
            compare(String(button.background.border.color), "#123456");
            button.enabled = false;
            sameColour(button.background.color, QuorlenTheme.filledButton.backgroundColorDisabled, "disabled");
        }

        function test_clickTriggersAndToggles() {
            mouseClick(button);
            compare(triggered.count, 1);
            compare(toggled.count, 0);
            button.checkable = true;
            mouseClick(button);
            compare(triggered.count, 2);
            compare(toggled.count, 1);
            compare(toggled.signalArguments[0][0], true);
            button.enabled = false;
            mouseClick(button);
            compare(triggered.count, 2);
            button.checked = false;
        }

        function test_sizesFollowTheScaleFactor() {
            var initial = Pellion.scaleFactor;
            Pellion.scaleFactor = 1;
            var height1 = button.implicitHeight;
            var padding1 = button.leftPadding;
            Pellion.scaleFactor = 2;
            fuzzyCompare(button.leftPadding, 2 * padding1, 1e-9);
            verify(button.implicitHeight > height1 * 1.5);
            Pellion.scaleFactor = initial;
        }
    }
}
