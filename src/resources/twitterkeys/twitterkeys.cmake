# The social network credentials that the Private module's TwitterKeys
# singleton offers. They are deployment secrets and never part of the
# sources: a build takes them from the CMake variables
# KELVANE_TWITTER_CONSUMER_KEY and KELVANE_TWITTER_SECRET_KEY, or else from
# the environment variables of the same names at configure time. Without
# them both keys are empty.
#
# Usable from a project and in script mode (cmake -P), so that the checks can
# be tried on their own.

# Writes the script library that TwitterKeys.qml reads to OUTPUT, after
# checking the keys' form: both empty, or a consumer key of 25 and a secret
# key of 50 letters and digits. Stops the configuration with a message
# otherwise; the message never repeats a key.
function(kelvane_write_twitter_keys output consumer_key secret_key)
    if(consumer_key STREQUAL "" AND secret_key STREQUAL "")
        # Not configured: the singleton offers two empty strings.
    elseif(consumer_key STREQUAL "" OR secret_key STREQUAL "")
        message(FATAL_ERROR
            "Twitter keys: only one of KELVANE_TWITTER_CONSUMER_KEY and KELVANE_TWITTER_SECRET_KEY is set; "
            "set both, or neither to build without them")
    else()
        _kelvane_check_twitter_key(KELVANE_TWITTER_CONSUMER_KEY "${consumer_key}" 25)
        _kelvane_check_twitter_key(KELVANE_TWITTER_SECRET_KEY "${secret_key}" 50)
    endif()
    file(CONFIGURE OUTPUT "${output}" CONTENT
".pragma library

// Made by the build from its configuration; not part of the sources.
var consumerKey = \"${consumer_key}\"
var secretKey = \"${secret_key}\"
" @ONLY)
endfunction()

function(_kelvane_check_twitter_key name value length)
    string(LENGTH "${value}" actual)
    if(NOT actual EQUAL length)
        message(FATAL_ERROR "Twitter keys: ${name} must be ${length} letters and digits, but it has ${actual} characters")
    endif()
    if(NOT value MATCHES "^[A-Za-z0-9]+$")
        message(FATAL_ERROR "Twitter keys: ${name} must be ${length} letters and digits, but it holds other characters")
    endif()
endfunction()

# Script mode: cmake -DOUTPUT=file -DCONSUMER_KEY=... -DSECRET_KEY=... -P twitterkeys.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED OUTPUT)
        message(FATAL_ERROR "Twitter keys: give the file to write with -DOUTPUT=FILE")
    endif()
    kelvane_write_twitter_keys("${OUTPUT}" "${CONSUMER_KEY}" "${SECRET_KEY}")
endif()
