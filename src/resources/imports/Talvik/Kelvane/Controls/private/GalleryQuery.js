.pragma library
// The portal search of the tool window's app gallery.

// Apps (native applications, not their installers, and QML code samples
// tagged as apps) that the signed-in user may see: shared, private and
// organisation items, and public ones in the published apps group
// (groupId) or of the user's organisation (orgId).
function appsQuery(groupId, orgId) {
    return "((type:\"Native Application\" AND NOT type:\"Native Application Installer\")"
        + " OR (tags:\"app\" AND tags:\"qml\" AND type:\"Code Sample\"))"
        + " AND (access:shared OR access:private OR access:org"
        + " OR (group:" + (groupId || "") + " AND access:public)"
        + " OR (orgid:" + (orgId || "") + " AND access:public))";
}
