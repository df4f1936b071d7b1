# The resource trees compiled into the plugin (included from src/, so
# that the generated sources belong to the plugin's own directory). Each qrc's base name is
# the name of its qInitResources_/qCleanupResources_ functions.

# --- languages: the plugin's own catalogues, compiled from the .ts sources ---
file(GLOB plugin_ts_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/languages/KelvanePlugin_*.ts")
set_source_files_properties(${plugin_ts_files} PROPERTIES OUTPUT_LOCATION "${CMAKE_CURRENT_BINARY_DIR}/resources/languages")
qt5_add_translation(plugin_qm_files ${plugin_ts_files})

set(languages_qrc "<RCC>\n  <qresource prefix=\"/languages\">\n")
foreach(qm IN LISTS plugin_qm_files)
    get_filename_component(name "${qm}" NAME)
    string(APPEND languages_qrc "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
string(APPEND languages_qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/resources/languages.qrc" CONTENT "${languages_qrc}")

# `cmake --build build --target translations` (`make translations`): the
# catalogues above brought up to date with the texts of the sources, in place.
# The tests run the same rule into a copy.
get_target_property(lupdate_location Qt5::lupdate IMPORTED_LOCATION)
set(KELVANE_LUPDATE "${lupdate_location}" CACHE INTERNAL "lupdate, for the catalogues' update rule")
set(KELVANE_UPDATE_CATALOGUES "${CMAKE_CURRENT_LIST_DIR}/languages/updatecatalogues.cmake" CACHE INTERNAL "the catalogues' update rule")
add_custom_target(translations
    COMMAND "${CMAKE_COMMAND}" "-DLUPDATE=${KELVANE_LUPDATE}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "-DCATALOGUE_DIR=${CMAKE_CURRENT_LIST_DIR}/languages" -P "${KELVANE_UPDATE_CATALOGUES}"
    COMMENT "Bringing the catalogues up to date with the sources' texts"
    VERBATIM)

# --- qt_translations: Qt's own catalogues for exactly our locale set ---
include("${CMAKE_CURRENT_LIST_DIR}/QtCatalogues.cmake")
set(qt_locales ar bs ca cs da de el es et fi fr he hr hu id it ja ko lt lv nb_NO nl pl pt_BR pt_PT
               ro ru sk sl sr sv th tr uk vi zh_CN zh_HK zh_TW)
kelvane_qt_catalogues(
    LOCALES ${qt_locales}
    FAMILIES qtquickcontrols qt
    OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/resources/qt_translations"
    QRC "${CMAKE_CURRENT_BINARY_DIR}/resources/qt_translations.qrc")

# --- the three script modules ---
# Each module's qrc lists every file under its source folder, so a new
# component needs no second registration beside its qmldir line. The fonts
# and pictures built from open sources come in through the artwork resource
# below, under the same prefixes.
function(kelvane_module_qrc name prefix directory)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${directory}/*")
    list(SORT files)
    set(qrc "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH alias "${directory}" "${file}")
        string(APPEND qrc "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/resources/${name}.qrc" CONTENT "${qrc}")
endfunction()

set(module_root "${CMAKE_CURRENT_LIST_DIR}/imports")
kelvane_module_qrc(kelvanecontrols /imports/Talvik/Kelvane/Controls "${module_root}/Talvik/Kelvane/Controls")
kelvane_module_qrc(KelvanePrivate /imports/Talvik/Kelvane/Private "${module_root}/Talvik/Kelvane/Private")
kelvane_module_qrc(Ostrel /imports/Ostrel "${module_root}/Ostrel")

set(module_rcc_options --format-version 3 --compress-algo zlib)
qt5_add_resources(module_sources
    "${CMAKE_CURRENT_BINARY_DIR}/resources/kelvanecontrols.qrc"
    "${CMAKE_CURRENT_BINARY_DIR}/resources/KelvanePrivate.qrc"
    "${CMAKE_CURRENT_BINARY_DIR}/resources/Ostrel.qrc"
    OPTIONS ${module_rcc_options})

set(catalogue_rcc_options --format-version 3 --no-compress)
qt5_add_resources(catalogue_sources
    "${CMAKE_CURRENT_BINARY_DIR}/resources/languages.qrc"
    "${CMAKE_CURRENT_BINARY_DIR}/resources/qt_translations.qrc"
    OPTIONS ${catalogue_rcc_options})

# Registered at library load in this order.
set(KELVANE_RESOURCE_SOURCES ${catalogue_sources} ${module_sources})

include("${CMAKE_CURRENT_LIST_DIR}/palette/palette.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/twitterkeys/keysresource.cmake")

# --- artwork: the modules' fonts and pictures, built from open sources ---
include("${CMAKE_CURRENT_LIST_DIR}/artwork/artwork.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/deployment/deployment.cmake")
