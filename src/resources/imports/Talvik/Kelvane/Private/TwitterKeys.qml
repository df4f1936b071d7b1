pragma Singleton
import QtQuick 2.15
import "private/twitterkeys.js" as Keys

// The social network's API credentials of this build. They are deployment
// secrets: the build configuration supplies them (see the README), and a
// build without them has two empty strings, so a tool can tell that sharing
// to the network is not set up.
Item {
    // The app's consumer key, 25 letters and digits; empty when not configured.
    readonly property string twitterConsumerKey: Keys.consumerKey
    // The app's secret key, 50 letters and digits; empty when not configured.
    readonly property string twitterSecretKey: Keys.secretKey
}
