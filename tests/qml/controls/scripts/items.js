.pragma library
// Finding items below a window's root in the scripts run by the host.

// The first item below \a item (itself included) named \a name, or null.
function findByName(item, name) {
    return find(item, function (candidate) { return candidate.objectName === name; });
}

// The first item below \a item (itself included) with the member \a member, or null.
function findWith(item, member) {
    return find(item, function (candidate) { return candidate.hasOwnProperty(member); });
}

function find(item, matches) {
    if (matches(item))
        return item;
    for (var i = 0; i < item.children.length; ++i) {
        var found = find(item.children[i], matches);
        if (found)
            return found;
    }
    return null;
}
