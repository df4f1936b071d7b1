#!/usr/bin/env bash
# The ImageMagick peer of the asset benchmark: writes the same files at the
# same pixel sizes as `kelvane icons all` and `kelvane launch all`, with
# ImageMagick's plain command line (one command per platform, reading the
# source once and writing every file of the set with -write).
#
#   magick-assets.sh icons SOURCE TARGET [--serial]
#   magick-assets.sh launch TARGET --icon-image P [--background-color C] [--serial]
#
# By default the platforms run as concurrent commands (and ImageMagick uses
# its own threads inside each); --serial runs them one after the other with
# one thread (for the one-core comparison). Every PNG is written at
# ImageMagick's default compression.
set -euo pipefail

# ImageMagick 7 is `magick`; Debian 12 ships 6, whose command is `convert`.
if command -v magick >/dev/null 2>&1; then
    im=(magick)
elif [[ -x /usr/bin/convert ]]; then
    im=(/usr/bin/convert)
else
    im=(convert)
fi

usage() {
    echo "magick-assets: $1" >&2
    echo "usage: magick-assets.sh icons SOURCE TARGET [--serial]" >&2
    echo "       magick-assets.sh launch TARGET --icon-image P [--background-color C] [--serial]" >&2
    exit 2
}

serial=0
color=white
icon=
positional=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --serial) serial=1 ;;
        --icon-image) icon=${2:?}; shift ;;
        --background-color) color=${2:?}; shift ;;
        --*) usage "unknown option $1" ;;
        *) positional+=("$1") ;;
    esac
    shift
done
[[ $serial -eq 1 ]] && export MAGICK_THREAD_LIMIT=1

pids=()
# Runs one platform's command now (serial) or in the background.
job() {
    if [[ $serial -eq 1 ]]; then
        "$@"
    else
        "$@" &
        pids+=($!)
    fi
}
wait_all() {
    local status=0 pid
    for pid in "${pids[@]}"; do
        wait "$pid" || status=1
    done
    pids=()
    return $status
}

scaled() { echo $((($1 * $2 + 50) / 100)); }

# 32-bit big-endian number as printf escapes.
be32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((($1 >> 24) & 255)) $((($1 >> 16) & 255)) $((($1 >> 8) & 255)) $(($1 & 255)); }

# An ICNS file around one PNG icon: header, table of contents, the icon block.
icns_wrap() { # PNG TYPE OUT
    local length block
    length=$(stat -c %s "$1")
    block=$((length + 8))
    {
        printf "icns$(be32 $((8 + 16 + block)))TOC $(be32 16)$2$(be32 $block)$2$(be32 $block)"
        cat "$1"
    } >"$3"
}

# ---------------------------------------------------------------- icons

icons() {
    local src=$1 target=$2
    local android=$target/android ios=$target/ios/AppIcon.appiconset winrt=$target/winrt
    local d size w h stretch scale suffix
    local densities=(mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192)

    local a=()
    for d in "${densities[@]}"; do
        mkdir -p "$android/mipmap-${d%%:*}"
        size=${d##*:}
        a+=( '(' +clone -resize "${size}x${size}" -write "$android/mipmap-${d%%:*}/ic_launcher.png" +delete ')' )
    done
    job "${im[@]}" "$src" "${a[@]}" null:

    # Slots of the same pixel count share one file; Contents.json lists every slot.
    mkdir -p "$ios"
    local slots=(iphone:20:2 iphone:20:3 iphone:29:1 iphone:29:2 iphone:29:3 iphone:40:2 iphone:40:3 iphone:60:2
                 iphone:60:3 ipad:20:1 ipad:20:2 ipad:29:1 ipad:29:2 ipad:40:1 ipad:40:2 ipad:76:1 ipad:76:2
                 ipad:83.5:2 ios-marketing:1024:1)
    local i=() seen=" " entries="" slot idiom points pixels file
    for slot in "${slots[@]}"; do
        IFS=: read -r idiom points scale <<<"$slot"
        pixels=$(awk -v p="$points" -v s="$scale" 'BEGIN { printf "%d", p * s }')
        file=AppIcon-$pixels.png
        entries+="${entries:+,}
        {
            \"filename\": \"$file\",
            \"idiom\": \"$idiom\",
            \"scale\": \"${scale}x\",
            \"size\": \"${points}x${points}\"
        }"
        [[ $seen == *" $file "* ]] && continue
        seen+="$file "
        if [[ $idiom == ios-marketing ]]; then
            # The store wants no alpha channel on the marketing icon.
            i+=( '(' +clone -resize "${pixels}x${pixels}" -background black -alpha remove -alpha off
                 -write "PNG24:$ios/$file" +delete ')' )
        else
            i+=( '(' +clone -resize "${pixels}x${pixels}" -write "$ios/$file" +delete ')' )
        fi
    done
    printf '{\n    "images": [%s\n    ],\n    "info": {\n        "author": "xcode",\n        "version": 1\n    }\n}\n' \
        "$entries" >"$ios/Contents.json"
    job "${im[@]}" "$src" "${i[@]}" null:

    mkdir -p "$winrt"
    local r=() logo bang
    for logo in 71:71:0 150:150:0 310:150:1 310:310:0 44:44:0 50:50:0; do
        IFS=: read -r w h stretch <<<"$logo"
        bang=; [[ $stretch -eq 1 ]] && bang='!'
        for scale in 100 125 150 200 400; do
            suffix=; [[ $scale -ne 100 ]] && suffix=.scale-$scale
            # The wide logo is stretched ("!"), the others stay square.
            r+=( '(' +clone -resize "$(scaled "$w" "$scale")x$(scaled "$h" "$scale")$bang"
                 -write "$winrt/Logo_${w}x${h}${suffix}.png" +delete ')' )
        done
    done
    for size in 16 24 32 48 256; do
        r+=( '(' +clone -resize "${size}x${size}" -write "$winrt/Logo_44x44.targetsize-$size.png" +delete ')' )
    done
    job "${im[@]}" "$src" "${r[@]}" null:

    # Windows: one ICO of four sizes. macOS: a 512 x 512 PNG inside an ICNS
    # container, which ImageMagick does not write itself.
    mkdir -p "$target/windows" "$target/macos"
    desktop() {
        "${im[@]}" "$src" \
            '(' +clone -resize 512x512! -write "$target/macos/app-512.png" +delete ')' \
            '(' -clone 0 -resize 16x16 ')' '(' -clone 0 -resize 32x32 ')' \
            '(' -clone 0 -resize 64x64 ')' '(' -clone 0 -resize 96x96 ')' \
            -delete 0 "$target/windows/app.ico"
        icns_wrap "$target/macos/app-512.png" ic09 "$target/macos/app.icns"
        rm -f "$target/macos/app-512.png"
    }
    job desktop
    wait_all
}

# ---------------------------------------------------------------- launch

# One picture inside a command that holds the icon as image 0: the colour
# fill with the icon centred at a third of the shorter side.
picture() { # W H FILE...
    local w=$1 h=$2 side file
    shift 2
    side=$(((w < h ? w : h) / 3))
    p+=( '(' -clone 0 -resize "${side}x${side}" -size "${w}x${h}" "xc:$color" +swap
         -gravity center -composite -depth 8 )
    for file in "$@"; do
        p+=( -write "$file" )
    done
    p+=( +delete ')' )
}

launch() {
    local target=$1
    local android=$target/android legacy=$target/ios/LaunchImage.launchimage screen=$target/ios/LaunchImages
    local d w h p

    p=()
    for d in mdpi:320:480 hdpi:480:800 xhdpi:720:1280 xxhdpi:960:1600 xxxhdpi:1280:1920; do
        IFS=: read -r name w h <<<"$d"
        mkdir -p "$android/mipmap-$name"
        picture "$w" "$h" "$android/mipmap-$name/splash.png"
        picture "$h" "$w" "$android/mipmap-$name/splash_land.png"
    done
    job "${im[@]}" "$icon" "${p[@]}" null:

    # The launch screen lays its picture out itself: the icon, only shrunk.
    # Rows of the same size share one file; Contents.json lists every row.
    mkdir -p "$screen" "$legacy"
    p=( '(' +clone -resize 512x512 -write "$screen/AppIconOverlay.png" +delete ')' )
    local rows=(iphone:320:480:1:: iphone:640:960:2:: iphone:640:1136:2:retina4: ipad:768:1024:1::
                ipad:1536:2048:2:: ipad:2048:1536:2:: ipad:1024:768:1:: iphone:1242:2208:3:736h:8.0
                iphone:750:1334:2:667h:8.0 iphone:2208:1242:3:736h:8.0 iphone:640:1136:2:retina4:7.0
                iphone:640:960:2::7.0 iphone:1125:2436:3:2436h:11.0 iphone:2436:1125:3:2436h:11.0
                iphone:1242:2688:3:2688h:12.0 iphone:2688:1242:3:2688h:12.0 iphone:828:1792:2:1792h:12.0
                iphone:1792:828:2:1792h:12.0 ipad:768:1024:1::7.0 ipad:1536:2048:2::7.0 ipad:1024:768:1::7.0
                ipad:2048:1536:2::7.0)
    local row idiom scale subtype minimum file orientation seen=" " entries=""
    for row in "${rows[@]}"; do
        IFS=: read -r idiom w h scale subtype minimum <<<"$row"
        file=LaunchImage-${w}x${h}.png
        orientation=portrait; [[ $w -gt $h ]] && orientation=landscape
        entries+="${entries:+,}
        {
            \"extent\": \"full-screen\",
            \"filename\": \"$file\",
            \"idiom\": \"$idiom\",${minimum:+
            \"minimum-system-version\": \"$minimum\",}
            \"orientation\": \"$orientation\",
            \"scale\": \"${scale}x\"${subtype:+,
            \"subtype\": \"$subtype\"}
        }"
        [[ $seen == *" $file "* ]] && continue
        seen+="$file "
        picture "$w" "$h" "$legacy/$file"
    done
    printf '{\n    "images": [%s\n    ],\n    "info": {\n        "author": "xcode",\n        "version": 1\n    }\n}\n' \
        "$entries" >"$legacy/Contents.json"
    job "${im[@]}" "$icon" "${p[@]}" null:

    # Windows Runtime splash screens; the installer's two pictures are one
    # picture written twice.
    mkdir -p "$target/winrt" "$target/installer"
    p=()
    local scale suffix
    for scale in 100 125 150 200 400; do
        suffix=; [[ $scale -ne 100 ]] && suffix=.scale-$scale
        picture "$(scaled 620 "$scale")" "$(scaled 300 "$scale")" "$target/winrt/SplashScreen620x300$suffix.png"
    done
    picture 164 314 "$target/installer/background.png" "$target/installer/watermark.png"
    job "${im[@]}" "$icon" "${p[@]}" null:
    wait_all
}

# ---------------------------------------------------------------- main

case "${positional[0]:-}" in
    icons) [[ ${#positional[@]} -eq 3 ]] || usage "wrong arguments"; icons "${positional[1]}" "${positional[2]}" ;;
    launch) [[ ${#positional[@]} -eq 2 && -n $icon ]] || usage "wrong arguments"; launch "${positional[1]}" ;;
    *) usage "wrong arguments" ;;
esac
