# OstrelColors.qml is generated from the palette's rule at build time and
# compiled into the Ostrel module's resource prefix.
set(palette_dir "${CMAKE_CURRENT_BINARY_DIR}/resources/palette")
set(palette_qml "${palette_dir}/OstrelColors.qml")
set(palette_qrc "${palette_dir}/OstrelPalette.qrc")
set(palette_cpp "${palette_dir}/qrc_OstrelPalette.cpp")
file(CONFIGURE OUTPUT "${palette_qrc}" CONTENT
"<RCC>\n  <qresource prefix=\"/imports/Ostrel\">\n    <file alias=\"OstrelColors.qml\">${palette_qml}</file>\n  </qresource>\n</RCC>\n")
add_custom_command(
    OUTPUT "${palette_qml}"
    COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/ostrelcolors.py" "${palette_qml}"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/ostrelcolors.py"
    COMMENT "Generating the Ostrel palette"
    VERBATIM)
add_custom_command(
    OUTPUT "${palette_cpp}"
    COMMAND Qt5::rcc --name OstrelPalette --format-version 3 -o "${palette_cpp}" "${palette_qrc}"
    DEPENDS "${palette_qrc}" "${palette_qml}"
    COMMENT "Compiling the Ostrel palette resource"
    VERBATIM)
list(APPEND KELVANE_RESOURCE_SOURCES "${palette_cpp}")
