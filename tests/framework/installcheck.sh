#!/usr/bin/env bash
# Installs the build into a temporary prefix and imports every Talvik.Pellion
# module from there alone. Environment (set by CTest): CMAKE_COMMAND,
# BUILD_DIR, QMLTESTRUNNER, CHECK_DIR, INSTALL_QML_DIR, INSTALL_LIBDIR.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
unset QML2_IMPORT_PATH LD_LIBRARY_PATH || true

fail() { echo "installcheck: $*" >&2; exit 1; }

"$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$prefix" >/dev/null

# Every plugin finds the installed framework library, and it the core library.
mapfile -t plugins < <(find "$prefix/$INSTALL_QML_DIR/Talvik/Pellion" -name '*.so')
[[ ${#plugins[@]} -gt 0 ]] || fail "no Talvik.Pellion plugin installed"
for binary in "${plugins[@]}" "$prefix/$INSTALL_LIBDIR/libpellion.so"; do
    for library in libpellion libkelvanecore; do
        resolved=$(ldd "$binary" | awk -v name="$library" '$1 ~ "^" name { print $3 }')
        [[ -z "$resolved" || "$(realpath "$resolved")" == "$(realpath "$prefix/$INSTALL_LIBDIR")/"* ]] \
            || fail "$binary loads $library from '$resolved'"
    done
done

QML2_IMPORT_PATH="$prefix/$INSTALL_QML_DIR" "$QMLTESTRUNNER" -platform offscreen \
    -input "$CHECK_DIR/installed/tst_installedframework.qml" >"$work/qml.log" 2>&1 \
    || { cat "$work/qml.log" >&2; fail "the installed framework does not load in qmltestrunner"; }

echo "installcheck: the installed framework works from $prefix"
