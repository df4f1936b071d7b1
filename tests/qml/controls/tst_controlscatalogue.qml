import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

// Every type of the Controls module comes from the plugin's resources, is
// made without an error, and has the base its users rely on; the module's
// private pieces are not importable.
Item {
    id: scene
    width: 800
    height: 600

    TestCase {
        name: "ControlsCatalogue"
        when: windowShown

        function make(source) {
            return Qt.createQmlObject("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport Talvik.Kelvane 1.0\n"
                                      + "import Talvik.Kelvane.Controls 1.0\nimport Talvik.Pellion.Networking 1.0\n"
                                      + source, scene, "catalogue.qml");
        }

        function test_types_data() {
            return [
                { tag: "ActivityOverlay", base: "Item", check: "show" },
                { tag: "AppActionButton", base: "AbstractButton", check: "triggered" },
                { tag: "AvenirTextMetrics", base: "TextMetrics", check: "advanceWidth" },
                { tag: "FloatingPanel", base: "Item", check: "arrowTip" },
                { tag: "FloatingPanelPopup", base: "Popup", check: "drawArrow" },
                { tag: "ImageButton", base: "Rectangle", check: "glowColor" },
                { tag: "InlineStyledTextEdit", base: "Item", check: "editComplete" },
                { tag: "LabelValue", base: "Item", check: "valueColor" },
                { tag: "MaterialButton", base: "AbstractButton", check: "buttonType" },
                { tag: "MessageBox", base: "Dialog", check: "confirmYesNo" },
                { tag: "QRCode", base: "Canvas", check: "requestPaint" },
                { tag: "QuorlenBusyIndicator", base: "BusyIndicator", check: "dimension" },
                { tag: "QuorlenDialog", base: "Dialog", check: "standardButtons" },
                { tag: "QuorlenIcon", base: "Item", check: "forceIconWidth" },
                { tag: "QuorlenProgressBar", base: "ProgressBar", check: "indicatorColor" },
                { tag: "TextControlsContextMenu", base: "Menu", check: "pasteButton" },
                { tag: "ThemeCheckBox", base: "CheckBox", check: "tooltip" },
                { tag: "ThemeComboBox", base: "ComboBox", check: "dropdownHeight" },
                { tag: "ThemeMenu", base: "Menu", check: "menuItemHeight" },
                { tag: "ThemeRadioButton", base: "RadioButton", check: "tooltip" },
                { tag: "ThemeSwitch", base: "Switch", check: "checked" },
                { tag: "ThemeSwitchWithIconLabel", base: "Switch", check: "controlIcon" },
                { tag: "ThemeTabButton", base: "TabButton", check: "current" },
                { tag: "ThemeTabButtonVertical", base: "TabButton", check: "subMenuOpen" },
                { tag: "ThemeTextArea", base: "TextArea", check: "menu" },
                { tag: "ThemeTextField", base: "TextField", check: "placeholderTextCustom" },
                { tag: "ThemeTextFieldWithFilePathValidation", base: "TextField", check: "valid" },
                { tag: "ToastNotification", base: "Rectangle", check: "linkClicked" },
                { tag: "AppWindow", base: "ApplicationWindow", check: "downloadApp" },
                { tag: "QuorlenAction", base: "Action", check: "quorlenToolCommand" },
                { tag: "QuorlenActionWithTool", base: "Action", check: "runCustomTool" },
                { tag: "QuorlenVersionCheck", base: "NetworkRequest", check: "checkVersion" },
                { tag: "AppsDialog", base: "Dialog", check: "appInfoList" },
                { tag: "AppsGridView", base: "Item", check: "noFilteredApps" },
                { tag: "GalleryItem", base: "Item", check: "canDeploy" },
                { tag: "AppSummary", base: "Item", check: "moreDetails" },
                { tag: "AppItemDetailsDialog", base: "Dialog", check: "save" },
                { tag: "UserButton", base: "AbstractButton", check: "userName" },
                { tag: "ToolHelpDialog", base: "Dialog", check: "toolInfoText" },
                { tag: "SignInDialog", base: "Dialog", check: "authorizationCode" },
                { tag: "AppToolConfig", base: "Item", check: "buildUserAgent" },
            ];
        }

        function test_types(data) {
            var object = make(data.tag + " {}");
            verify(object, data.tag);
            verify(data.check in object, data.tag + " has no " + data.check);
            var probe = make(data.base + " {}");
            // The same base: every property of the base type is there too.
            for (var key in probe) {
                if (typeof probe[key] !== "function")
                    verify(key in object, data.tag + " lacks " + data.base + "." + key);
            }
            probe.destroy();
            object.destroy();
        }

        function test_privatePiecesAreHidden_data() {
            return [
                { tag: "ButtonContent" }, { tag: "PanelShape" }, { tag: "TextEditMenu" }, { tag: "ThemeMenuItem" },
                { tag: "TextFontLoader" }, { tag: "QuorlenIconMap" }, { tag: "AppWindowHeader" }, { tag: "AppDownload" },
                { tag: "DetailsLabel" },
                // The list entry of portal items is a type of the Private module only.
                { tag: "AppItemView" },
            ];
        }

        function test_privatePiecesAreHidden(data) {
            var failed = false;
            try {
                make(data.tag + " {}");
            } catch (error) {
                failed = true;
                verify(String(error.qmlErrors[0].message).indexOf(data.tag + " is not a type") >= 0, error.qmlErrors[0].message);
            }
            verify(failed, data.tag + " is importable");
        }
    }
}
