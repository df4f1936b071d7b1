# The build's social network credentials, compiled into the Private module's
# resource prefix as private/twitterkeys.js (see twitterkeys.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/twitterkeys.cmake")

foreach(key KELVANE_TWITTER_CONSUMER_KEY KELVANE_TWITTER_SECRET_KEY)
    if(NOT DEFINED ${key})
        set(${key} "$ENV{${key}}")
    endif()
endforeach()

set(twitterkeys_dir "${CMAKE_CURRENT_BINARY_DIR}/resources/twitterkeys")
set(twitterkeys_js "${twitterkeys_dir}/twitterkeys.js")
set(twitterkeys_qrc "${twitterkeys_dir}/TwitterKeys.qrc")
set(twitterkeys_cpp "${twitterkeys_dir}/qrc_TwitterKeys.cpp")
kelvane_write_twitter_keys("${twitterkeys_js}" "${KELVANE_TWITTER_CONSUMER_KEY}" "${KELVANE_TWITTER_SECRET_KEY}")
file(CONFIGURE OUTPUT "${twitterkeys_qrc}" CONTENT
"<RCC>\n  <qresource prefix=\"/imports/Talvik/Kelvane/Private\">\n    <file alias=\"private/twitterkeys.js\">${twitterkeys_js}</file>\n  </qresource>\n</RCC>\n")
add_custom_command(
    OUTPUT "${twitterkeys_cpp}"
    COMMAND Qt5::rcc --name TwitterKeys --format-version 3 -o "${twitterkeys_cpp}" "${twitterkeys_qrc}"
    DEPENDS "${twitterkeys_qrc}" "${twitterkeys_js}"
    COMMENT "Compiling the build's social network credentials"
    VERBATIM)
list(APPEND KELVANE_RESOURCE_SOURCES "${twitterkeys_cpp}")
