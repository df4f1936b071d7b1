# The fonts, pictures and scripts of the three QML modules, built from open
# sources into the build tree and compiled into the plugin as the "artwork"
# resource, under the modules' own prefixes. Three steps, each rerun only
# when what it reads changes:
#   1. npm ci of package-lock.json into <build>/artwork/npm (the icon sets, the QR encoder)
#   2. makeartwork.py: fonts, maps, pictures and artwork.qrc into <build>/artwork/out
#   3. rcc of artwork.qrc
# Appends the generated source to KELVANE_RESOURCE_SOURCES (the plugin's sources).

set(artwork_source_dir "${CMAKE_CURRENT_LIST_DIR}")
set(artwork_build_dir "${CMAKE_BINARY_DIR}/artwork")
set(artwork_npm_dir "${artwork_build_dir}/npm")
set(artwork_out_dir "${artwork_build_dir}/out")

# Debian's python3, which has fontTools; another python3 earlier on PATH may not.
set(KELVANE_ARTWORK_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with fontTools that builds the artwork")
set(KELVANE_OPEN_SANS_DIR "/usr/share/fonts/truetype/open-sans" CACHE PATH "Folder of the Open Sans .ttf faces")
find_program(KELVANE_NPM npm REQUIRED)
find_program(KELVANE_RSVG_CONVERT rsvg-convert REQUIRED)
execute_process(COMMAND "${KELVANE_ARTWORK_PYTHON}" -c "import fontTools.fontBuilder"
                RESULT_VARIABLE artwork_python_result OUTPUT_QUIET ERROR_QUIET)
if(NOT artwork_python_result EQUAL 0)
    message(FATAL_ERROR "${KELVANE_ARTWORK_PYTHON} cannot import fontTools: run scripts/install-deps "
                        "(python3-fonttools) or set KELVANE_ARTWORK_PYTHON")
endif()

set(artwork_text_faces Light LightItalic Regular Italic Semibold SemiboldItalic Bold BoldItalic)
list(TRANSFORM artwork_text_faces PREPEND "${KELVANE_OPEN_SANS_DIR}/OpenSans-")
list(TRANSFORM artwork_text_faces APPEND ".ttf")
foreach(face IN LISTS artwork_text_faces)
    if(NOT EXISTS "${face}")
        message(FATAL_ERROR "Missing text face ${face}: run scripts/install-deps (fonts-open-sans)")
    endif()
endforeach()

# 1. The npm sources, exactly as locked. The stamp is touched after a
#    successful install, so an unchanged lock file never reinstalls.
file(MAKE_DIRECTORY "${artwork_npm_dir}")
set(artwork_npm_stamp "${artwork_npm_dir}/npm-ci.stamp")
add_custom_command(
    OUTPUT "${artwork_npm_stamp}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${artwork_source_dir}/package.json" "${artwork_source_dir}/package-lock.json"
            "${artwork_npm_dir}"
    COMMAND "${KELVANE_NPM}" ci --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND "${CMAKE_COMMAND}" -E touch "${artwork_npm_stamp}"
    DEPENDS "${artwork_source_dir}/package.json" "${artwork_source_dir}/package-lock.json"
    WORKING_DIRECTORY "${artwork_npm_dir}"
    COMMENT "Installing the artwork's npm sources from package-lock.json"
    VERBATIM)

# 2. Everything the modules need that is a font or a picture.
set(artwork_qrc "${artwork_out_dir}/artwork.qrc")
set(artwork_inputs
    makeartwork.py outlines.py glyphfont.py glyphsets.py quorlenicons.py pictures.py
    quorlenicons.json ostreluiicons.json ostrelpointsymbols.json pictures.json)
list(TRANSFORM artwork_inputs PREPEND "${artwork_source_dir}/")
add_custom_command(
    OUTPUT "${artwork_qrc}"
    COMMAND "${KELVANE_ARTWORK_PYTHON}" "${artwork_source_dir}/makeartwork.py"
            --node-modules "${artwork_npm_dir}/node_modules"
            --open-sans "${KELVANE_OPEN_SANS_DIR}"
            --rsvg-convert "${KELVANE_RSVG_CONVERT}"
            --output "${artwork_out_dir}"
    DEPENDS "${artwork_npm_stamp}" ${artwork_inputs} ${artwork_text_faces}
    COMMENT "Building the fonts and pictures of the QML modules"
    VERBATIM)

# 3. One resource with a section per module prefix.
set(artwork_rcc_source "${CMAKE_CURRENT_BINARY_DIR}/resources/qrc_artwork.cpp")
add_custom_command(
    OUTPUT "${artwork_rcc_source}"
    COMMAND Qt5::rcc --format-version 3 --compress-algo zlib --name artwork
            --output "${artwork_rcc_source}" "${artwork_qrc}"
    DEPENDS "${artwork_qrc}"
    COMMENT "Compiling the artwork resource"
    VERBATIM)

# The three steps alone: cmake --build build --target kelvane_artwork. The
# plugin waits for it, so its own copy of the rules never runs the steps twice.
add_custom_target(kelvane_artwork DEPENDS "${artwork_rcc_source}")
add_dependencies(kelvaneplugin kelvane_artwork)

list(APPEND KELVANE_RESOURCE_SOURCES "${artwork_rcc_source}")
