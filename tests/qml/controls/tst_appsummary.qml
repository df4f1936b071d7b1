import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion.Desktop 1.0
import "../shared/apps.js" as Apps

// The app summary card's lines, shown for what the manifest says and left
// out for what it does not, and its link to the details.
Item {
    id: root
    width: 400
    height: 600

    App { id: app }
    AppSummary { id: summary; appInfo: app }
    SignalSpy { id: moreDetails; target: summary; signalName: "moreDetails" }

    TestCase {
        name: "AppSummary"
        when: windowShown

        function line(name) { return findChild(summary, name); }

        function test_lines() {
            app.path = Apps.makeApp(TestFixture.temporaryFolder(), "walk", {
                "title": "Harbour Walk", "owner": "ana", "version": "2.1",
                "created": "2025-11-20T08:00:00Z", "modified": "2026-01-05T10:00:00Z"
            });
            compare(line("title").text, "Harbour Walk");
            compare(line("version").text, "Version 2.1");
            compare(line("owner").text, "By ana");
            compare(line("created").text, "Created: " + summary.formatDate(new Date("2025-11-20T08:00:00Z")));
            compare(line("modified").text, "Last modified: " + summary.formatDate(new Date("2026-01-05T10:00:00Z")));
            verify(line("version").visible && line("owner").visible && line("created").visible);
            mouseClick(line("moreDetails"));
            compare(moreDetails.count, 1);
        }

        function test_missingDetailsAreLeftOut() {
            app.path = Apps.makeApp(TestFixture.temporaryFolder(), "bare", { "title": "Bare" });
            verify(!line("version").visible);
            verify(!line("owner").visible);
            verify(!line("created").visible);
            // Without a date in the manifest, the manifest's own time.
            verify(line("modified").visible);
        }
    }
}
