// Talvik.Pellion.Desktop through Qt's own qmltestrunner: the module imports
// from the build's import tree, an app record reads its manifest and the app
// list reads a folder (the download paths are tested in C++).
import QtQuick 2.15
import QtTest 1.2
import Talvik.Pellion.Desktop 1.0

TestCase {
    name: "Desktop"

    App { id: survey; path: Qt.resolvedUrl("data/apps/survey") }
    AppListModel { id: apps; folder: Qt.resolvedUrl("data/apps") }

    function test_app() {
        verify(survey.valid, survey.errorText)
        compare(survey.title, "Field Survey")
        compare(survey.itemId, "5e1f0c")
        compare(survey.owner, "ana")
        verify(survey.locallyUpdated)
        verify(!survey.local)
        compare(survey.modified.getTime(), Date.UTC(2026, 4, 1, 10, 30))
        compare(survey.thumbnail, Qt.resolvedUrl("data/apps/survey/thumbnail.png"))
        compare(survey.value("display").orientation, "portrait")
        compare(survey.value("talvikRuntime", {}).version, "1.0")
        compare(survey.value("missing", 3), 3)
    }

    function test_list_data() {
        return [
            { tag: "everything", search: "", count: 1 },
            { tag: "by title", search: "FIELD", count: 1 },
            { tag: "by owner", search: "ana", count: 1 },
            { tag: "no match", search: "roads", count: 0 }
        ]
    }

    function test_list(data) {
        apps.searchText = data.search
        compare(apps.count, data.count)
        if (data.count > 0)
            compare(apps.get(0).title, "Field Survey")
    }

    function test_invalidPath() {
        ignoreWarning(/^App: .* is no folder$/)
        survey.path = Qt.resolvedUrl("data/apps/none")
        verify(!survey.valid)
        survey.path = Qt.resolvedUrl("data/apps/survey")
        verify(survey.valid)
    }
}
