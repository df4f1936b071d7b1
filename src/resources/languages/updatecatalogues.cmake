# Brings every catalogue KelvanePlugin_<locale>.ts in CATALOGUE_DIR up to date
# with the texts of the sources: lupdate over the component library's QML and
# JS and the plugin's C++, keeping every translation of a text that is still
# there and dropping those of texts that are gone. No source locations are
# written, so the files change only when the texts do, and a second run
# leaves them as they are. The English catalogue holds only the texts with a
# count (%n): their singular and plural forms.
#
#   cmake -DLUPDATE=/usr/bin/lupdate -DSOURCE_DIR=<checkout> -DCATALOGUE_DIR=<folder> -P updatecatalogues.cmake

foreach(variable LUPDATE SOURCE_DIR CATALOGUE_DIR)
    if(NOT ${variable})
        message(FATAL_ERROR "updatecatalogues: ${variable} is not given")
    endif()
endforeach()

# Every folder with visible texts, relative to the checkout.
set(text_sources
    src/resources/imports
    src/plugin)
set(options -no-obsolete -locations none -extensions qml,js,cpp,h -silent)

file(GLOB catalogues "${CATALOGUE_DIR}/KelvanePlugin_*.ts")
list(SORT catalogues)
set(english "${CATALOGUE_DIR}/KelvanePlugin_en.ts")
list(REMOVE_ITEM catalogues "${english}")
if(NOT catalogues OR NOT EXISTS "${english}")
    message(FATAL_ERROR "updatecatalogues: no catalogues KelvanePlugin_*.ts (English among them) in ${CATALOGUE_DIR}")
endif()

foreach(run "${catalogues}" "-pluralonly;${english}")
    set(targets "${run}")
    set(extra)
    if(run MATCHES "^-pluralonly;")
        list(REMOVE_AT targets 0)
        set(extra -pluralonly)
    endif()
    execute_process(
        COMMAND "${LUPDATE}" ${options} ${extra} ${text_sources} -ts ${targets}
        WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "updatecatalogues: lupdate stopped (${result})")
    endif()
endforeach()
