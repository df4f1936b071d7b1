// A web page in a tool window, on Qt WebEngine: loads an address and tells
// each page's title and each finished load.
import QtQuick 2.15
import QtWebEngine 1.10

Item {
    id: root

    /// The address to show; setting it loads the page.
    property url url
    /// The address shown now (it changes when the page navigates).
    readonly property url currentUrl: view.url
    /// The title of the page shown.
    readonly property string title: view.title
    /// Whether a page is loading.
    readonly property bool loading: view.loading
    /// How far the load is, 0 to 100.
    readonly property int loadProgress: view.loadProgress

    /// A load ended: the page's address, whether it loaded, and why not.
    signal loadFinished(url url, bool succeeded, string errorText)

    /// Loads the page again.
    function reload() { view.reload() }
    /// Stops loading.
    function stop() { view.stop() }
    /// Runs \a script in the page; \a callback (optional) gets its result.
    function runJavaScript(script, callback) {
        if (callback)
            view.runJavaScript(script, callback)
        else
            view.runJavaScript(script)
    }

    implicitWidth: 640
    implicitHeight: 480

    WebEngineView {
        id: view
        anchors.fill: parent
        url: root.url

        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                root.loadFinished(loadRequest.url, true, "")
            else if (loadRequest.status === WebEngineView.LoadFailedStatus)
                root.loadFinished(loadRequest.url, false, loadRequest.errorString)
        }
    }
}
