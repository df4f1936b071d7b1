#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it the way the
# archive tools and a user see it: its control fields, its file list,
# lintian, and the extracted tree on its own (kelvane --version, the man page,
# every module imported by a plain QML host from the package's import folder).
# Environment (set by CTest): CPACK_COMMAND, QMAKE, QMLTESTRUNNER, BUILD_DIR,
# SOURCE_DIR, CHECK_DIR, PROJECT_VERSION.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the build tree may help: no import path, no library path.
unset QML2_IMPORT_PATH LD_LIBRARY_PATH || true

fail() { echo "packagecheck: $*" >&2; exit 1; }
# contains WORD ITEMS...: whether WORD is one of ITEMS. (No pipe into grep -q:
# with pipefail, its early exit fails the writer now and then.)
contains() {
    local wanted=$1 item
    shift
    for item in "$@"; do
        [[ "$item" == "$wanted" ]] && return 0
    done
    return 1
}
# A step that fails without saying so still names its line.
trap 'echo "packagecheck: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

# --- the package, built from the build tree into a folder of its own ---
"$CPACK_COMMAND" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
arch=$(dpkg --print-architecture)
deb="$work/out/kelvane_${PROJECT_VERSION}_${arch}.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") among: $(ls "$work/out")"

qt_qml_dir=$("$QMAKE" -query QT_INSTALL_QML)
root="$work/root"
dpkg-deb -x "$deb" "$root"
qml_root="$root$qt_qml_dir"

# --- control fields ---
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == kelvane ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$PROJECT_VERSION" ]] || fail "Version is '$(field Version)', not the project's $PROJECT_VERSION"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture is '$(field Architecture)', not $arch"
[[ "$(field Maintainer)" =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[[ -n "$(field Description)" ]] || fail "no Description"
depends=$(field Depends)
# The package names in Depends, without versions, each alternative its own.
mapfile -t depends_names < <(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$' | sort -u)
depends_on() { contains "$1" "${depends_names[@]}"; }

# Every shared library a binary of the package needs and the package does not
# carry comes from a Debian package that Depends names, with a version: the
# dependencies were computed from the binaries.
owner_of() {
    local owner
    owner=$(dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath "$1")" 2>/dev/null) || return 1
    sed -n '1s/:.*//p' <<<"$owner"
}
mapfile -t elves < <(find "$root" -type f -exec sh -c 'readelf -h "$1" >/dev/null 2>&1' sh {} \; -print)
[[ ${#elves[@]} -gt 0 ]] || fail "the package holds no binary"
mapfile -t needed < <(for elf in "${elves[@]}"; do readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; done | sort -u)
for soname in "${needed[@]}"; do
    [[ -n $(find "$root" -name "$soname" -print -quit) ]] && continue
    path=$(ldconfig -p | awk -v name="$soname" '$1 == name && !found { print $NF; found = 1 }')
    [[ -n "$path" ]] || fail "no system library $soname"
    package=$(owner_of "$path") || fail "no Debian package holds $path ($soname)"
    depends_on "$package" || fail "Depends lacks $package, which holds $soname: $depends"
    tr ',|' '\n\n' <<<"$depends" | awk -v p="$package" '{ sub(/^ +/, "") } index($0, p " (>= ") == 1 { found = 1 } END { exit !found }' \
        || fail "Depends names $package without a version"
done

# Every Qt QML module the modules' QML (or a script's .import) imports comes
# from a package that Depends names, and every QML module package in Depends
# is imported.
mapfile -t imports < <(grep -rhoE --include='*.qml' --include='*.js' \
    '(^|[^[:alnum:]_.])\.?import[[:space:]]+Qt[[:alnum:]_.]*[[:space:]]+[0-9]+(\.[0-9]+)?' \
    "$SOURCE_DIR/src" "$SOURCE_DIR/framework" "$BUILD_DIR/artwork/out" \
    | sed -E 's/.*import[[:space:]]+//; s/[[:space:]]+/ /' | sort -u)
[[ ${#imports[@]} -gt 0 ]] || fail "found no Qt import in the modules' QML"
qml_packages=()
for statement in "${imports[@]}"; do
    module=${statement% *}
    version=${statement#* }
    folder="$qt_qml_dir/${module//.//}"
    qmldir=""
    for candidate in "$folder.$version" "$folder.${version%%.*}" "$folder"; do
        [[ -f "$candidate/qmldir" ]] && { qmldir="$candidate/qmldir"; break; }
    done
    [[ -n "$qmldir" ]] || fail "the modules import $statement, which is not in Qt's QML folder $qt_qml_dir"
    package=$(owner_of "$qmldir") || fail "no Debian package holds $qmldir ($statement)"
    depends_on "$package" || fail "Depends lacks $package, which the modules' 'import $statement' needs: $depends"
    qml_packages+=("$package")
done
for package in "${depends_names[@]}"; do
    if [[ "$package" == qml-module-* ]]; then
        contains "$package" "${qml_packages[@]}" || fail "Depends names $package, which no module imports"
    fi
done

# --- file list ---
dpkg-deb -c "$deb" >"$work/contents"
strangers=$(awk '$2 != "root/root"' "$work/contents")
[[ -z "$strangers" ]] || fail "files not owned by root: $strangers"
outside=$(awk '{ print $6 }' "$work/contents" | grep -Ev '^\./(usr/.*)?$' || true)
[[ -z "$outside" ]] || fail "files outside /usr: $outside"
local_files=$(awk '{ print $6 }' "$work/contents" | grep '^\./usr/local' || true)
[[ -z "$local_files" ]] || fail "files in /usr/local: $local_files"
mapfile -t listed_paths < <(awk '{ print $6 }' "$work/contents")
listed() { contains "./$1" "${listed_paths[@]}"; }
for file in usr/bin/kelvane usr/share/man/man1/kelvane.1.gz \
            usr/share/doc/kelvane/copyright usr/share/doc/kelvane/changelog.gz usr/share/doc/kelvane/THIRD-PARTY-NOTICES.md \
            usr/include/kelvane/kelvane_export.h usr/include/kelvane/assets/appicons.h; do
    listed "$file" || fail "the package lacks /$file"
done
[[ -n $(find "$root/usr/lib" -name 'libkelvanecore.so.*' -type f) ]] || fail "the package lacks the core library"
config=$(find "$root/usr/lib" -path '*/cmake/Kelvane/KelvaneConfigVersion.cmake')
[[ -n "$config" && -f "$(dirname "$config")/KelvaneConfig.cmake" ]] || fail "the package lacks the CMake package Kelvane"
grep -q "PACKAGE_VERSION \"$PROJECT_VERSION\"" "$config" || fail "the CMake package is not version $PROJECT_VERSION"
private=$(find "$root/usr/include" -name '*_p.h')
[[ -z "$private" ]] || fail "private headers in the package: $private"
# The package's QML folder is Qt's, and holds exactly the build's import tree.
misplaced=$(find "$root" -name qmldir -not -path "$qml_root/*")
[[ -z "$misplaced" ]] || fail "qmldir files outside Qt's QML folder $qt_qml_dir: $misplaced"
(cd "$BUILD_DIR/qml" && find . -type f | sort) >"$work/build-qml"
(cd "$qml_root" && find . -type f | sort) >"$work/package-qml"
diff -u "$work/build-qml" "$work/package-qml" >&2 || fail "the package's $qt_qml_dir differs from the build's import tree"
# No text file points into the build or source tree.
leaks=$(grep -rIl -e "$BUILD_DIR" -e "$SOURCE_DIR" "$root" || true)
[[ -z "$leaks" ]] || fail "files naming the build or source tree: $leaks"

# --- lintian ---
# Status 1 is lintian failing to run, 2 an error found in the package.
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
if [[ $status -ne 0 ]] || grep -q '^E: ' "$work/lintian.log"; then
    cat "$work/lintian.log" >&2
    fail "lintian reports errors (status $status)"
fi

# --- the extracted tree on its own ---
version=$("$root/usr/bin/kelvane" --version)
[[ "$version" == "kelvane $PROJECT_VERSION" ]] || fail "kelvane --version printed '$version'"
for elf in "${elves[@]}"; do
    missing=$(ldd "$elf" | grep 'not found' || true)
    [[ -z "$missing" ]] || fail "$elf: $missing"
    while read -r name path; do
        [[ "$(realpath "$path")" == "$root"/* ]] || fail "$elf loads $name from $path, not from the package"
    done < <(ldd "$elf" | awk '/libkelvanecore|libpellion/ { print $1, $3 }')
done

# The man page: this version, every option of the help text, no groff warnings.
zcat "$root/usr/share/man/man1/kelvane.1.gz" >"$work/kelvane.1"
grep -q '^\.TH KELVANE "1"' "$work/kelvane.1" || fail "the man page has no title line"
grep -qF "$PROJECT_VERSION" "$work/kelvane.1" || fail "the man page does not name version $PROJECT_VERSION"
sed 's/\\-/-/g' "$work/kelvane.1" >"$work/kelvane.1.plain"
while read -r option; do
    grep -qF -- "$option" "$work/kelvane.1.plain" || fail "the man page lacks $option"
done < <("$root/usr/bin/kelvane" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
warnings=$(groff -man -Tutf8 -ww -z "$work/kelvane.1" 2>&1)
[[ -z "$warnings" ]] || fail "groff warns about the man page: $warnings"

# The changelog reads as a Debian changelog of this version.
zcat "$root/usr/share/doc/kelvane/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ "$changelog_version" == "$PROJECT_VERSION" ]] || fail "the changelog's newest entry is $changelog_version"

# Every module, imported by a QML host from the package's import folder.
mkdir -p "$work/home" "$work/config"
env HOME="$work/home" XDG_CONFIG_HOME="$work/config" QML2_IMPORT_PATH="$qml_root" QML_IMPORT_TRACE=1 \
    QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu QTWEBENGINE_DISABLE_SANDBOX=1 \
    "$QMLTESTRUNNER" -platform offscreen -input "$CHECK_DIR/tst_packagedmodules.qml" >"$work/qml.log" 2>&1 \
    || { grep -v '^QQml' "$work/qml.log" >&2; fail "the packaged modules do not load in qmltestrunner"; }
while read -r qmldir; do
    grep -qF "importExtension: loaded \"$qmldir\"" "$work/qml.log" \
        || fail "qmltestrunner did not load $qmldir"
done < <(find "$qml_root" -name qmldir)
for module in Talvik/Kelvane/Controls Talvik/Kelvane/Private Ostrel; do
    grep -qF "importExtension: loaded \":/imports/$module/qmldir\"" "$work/qml.log" \
        || fail "qmltestrunner did not load $module from the plugin's resources"
done
# Nothing from the build tree, nor from Qt's own folder, where an installed
# package would be.
if grep -F "$BUILD_DIR" "$work/qml.log" >&2 || grep -E "(\"|file://)$qt_qml_dir/(Talvik|Ostrel)" "$work/qml.log" >&2; then
    fail "qmltestrunner loaded modules from outside the package"
fi

echo "packagecheck: $(basename "$deb") passes: $(grep -c '^W: ' "$work/lintian.log" || true) lintian warnings, no errors"
