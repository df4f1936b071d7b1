.pragma library

// Whether the text from the path's last "." to its end is exactly one of
// the extensions (each given with its dot). A path without a "." has none.
function hasExtension(path, extensions) {
    var dot = path.lastIndexOf(".");
    if (dot < 0 || !extensions)
        return false;
    var extension = path.substring(dot);
    for (var i = 0; i < extensions.length; ++i) {
        if (extension === extensions[i])
            return true;
    }
    return false;
}
