# The five resource trees compiled into the plugin (included from src/, so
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
set(module_rcc_options --format-version 3 --compress-algo zlib)
qt5_add_resources(module_sources
    "${CMAKE_CURRENT_LIST_DIR}/imports/kelvanecontrols.qrc"
    "${CMAKE_CURRENT_LIST_DIR}/imports/KelvanePrivate.qrc"
    "${CMAKE_CURRENT_LIST_DIR}/imports/Ostrel.qrc"
    OPTIONS ${module_rcc_options})

set(catalogue_rcc_options --format-version 3 --no-compress)
qt5_add_resources(catalogue_sources
    "${CMAKE_CURRENT_BINARY_DIR}/resources/languages.qrc"
    "${CMAKE_CURRENT_BINARY_DIR}/resources/qt_translations.qrc"
    OPTIONS ${catalogue_rcc_options})

# Registered at library load in this order.
set(KELVANE_RESOURCE_SOURCES ${catalogue_sources} ${module_sources})
