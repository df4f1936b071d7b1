import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
// The same singleton, built with made-up keys by the build's key rule.
import KelvaneTestKeys 1.0 as Configured

TestCase {
    name: "TwitterKeys"

    function assignmentError(object, property) {
        try {
            object[property] = "changed";
        } catch (error) {
            return error.message;
        }
        return "";
    }

    function test_keysAreReadOnly_data() {
        return [
            { tag: "consumer key", property: "twitterConsumerKey" },
            { tag: "secret key", property: "twitterSecretKey" },
        ];
    }

    function test_keysAreReadOnly(data) {
        const before = TwitterKeys[data.property];
        verify(assignmentError(TwitterKeys, data.property).indexOf("read-only") >= 0);
        compare(TwitterKeys[data.property], before);
        verify(assignmentError(Configured.TwitterKeys, data.property).indexOf("read-only") >= 0);
    }

    // This build's keys: both empty (not configured) or both of their form.
    function test_buildKeysHaveTheirForm() {
        const consumer = TwitterKeys.twitterConsumerKey;
        const secret = TwitterKeys.twitterSecretKey;
        compare(typeof consumer, "string");
        compare(consumer === "", secret === "");
        if (consumer !== "") {
            verify(/^[A-Za-z0-9]{25}$/.test(consumer));
            verify(/^[A-Za-z0-9]{50}$/.test(secret));
        }
    }

    function test_configuredKeysReachTheSingleton() {
        compare(Configured.TwitterKeys.twitterConsumerKey, "TestConsumerKey0123456789");
        compare(Configured.TwitterKeys.twitterSecretKey, "TestSecretKey0123456789abcdefghijABCDEFGHIJ0123456");
    }
}
