#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that everything works
# from there alone. Environment (set by CTest): CMAKE_COMMAND, BUILD_DIR,
# QMLTESTRUNNER, CHECK_DIR, SAMPLE, INSTALL_QML_DIR, INSTALL_LIBDIR.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
# Nothing of the build tree may help: no import path, no library path.
unset QML2_IMPORT_PATH LD_LIBRARY_PATH || true

fail() { echo "installcheck: $*" >&2; exit 1; }

"$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$prefix" >/dev/null

# Only the public headers, under one include root, and the package config.
[[ -f "$prefix/include/kelvane/assets/appicons.h" ]] || fail "assets/appicons.h not installed"
[[ -f "$prefix/include/kelvane/kelvane_export.h" ]] || fail "kelvane_export.h not installed"
private=$(find "$prefix/include" -name '*_p.h')
[[ -z "$private" ]] || fail "private headers installed: $private"
[[ -f "$prefix/$INSTALL_LIBDIR/cmake/Kelvane/KelvaneConfig.cmake" ]] || fail "no package config"

# The program and the plugin find the installed library, not the build's.
for binary in "$prefix/bin/kelvane" "$prefix/$INSTALL_QML_DIR/Talvik/Kelvane/libkelvaneplugin.so"; do
    resolved=$(ldd "$binary" | awk '/libkelvanecore/ { print $3 }')
    [[ -e "$resolved" && "$(realpath "$resolved")" == "$(realpath "$prefix/$INSTALL_LIBDIR")/"* ]] \
        || fail "$binary loads the core library from '$resolved'"
done

version=$("$prefix/bin/kelvane" --version)
[[ "$version" == "kelvane "[0-9]* ]] || fail "--version printed '$version'"

"$prefix/bin/kelvane" icons android "$SAMPLE" "$work/icons" --quiet
count=$(find "$work/icons" -name ic_launcher.png | wc -l)
[[ "$count" == 5 ]] || fail "kelvane icons android wrote $count launcher icons, not 5"

# The installed program finds the installed module by itself ...
cat > "$work/hello.qml" <<'QML'
import QtQml 2.15
import Talvik.Kelvane 1.0
QtObject {
    Component.onCompleted: {
        var process = Kelvane.runSynchronous("echo", ["installed"])
        Qt.exit(process.standardOutput.trim() === "installed" ? 0 : 3)
    }
}
QML
"$prefix/bin/kelvane" run "$work/hello.qml" || fail "kelvane run could not use the installed module"

# ... and any QML host finds it through the installed import tree alone.
QML2_IMPORT_PATH="$prefix/$INSTALL_QML_DIR" "$QMLTESTRUNNER" -platform offscreen \
    -input "$CHECK_DIR/tst_installedmodule.qml" >"$work/qml.log" 2>&1 \
    || { cat "$work/qml.log" >&2; fail "the installed module does not load in qmltestrunner"; }

# A program of the user's own builds against the installed library.
"$CMAKE_COMMAND" -S "$CHECK_DIR/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
"$CMAKE_COMMAND" --build "$work/consumer" >/dev/null
"$work/consumer/consumer" "$SAMPLE" "$work/consumer-out/app.ico" || fail "the consumer program failed"
[[ -s "$work/consumer-out/app.ico" ]] || fail "the consumer program wrote no ICO file"

echo "installcheck: the installed tree works from $prefix"
