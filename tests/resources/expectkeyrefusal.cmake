# Runs the key rule (SCRIPT) on CONSUMER_KEY and SECRET_KEY and passes only
# when it refuses them: a failing status, the EXPECTED message, neither key
# in the output, and no file written.
file(REMOVE_RECURSE "${WORK_DIR}")
set(output "${WORK_DIR}/twitterkeys.js")
execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DCONSUMER_KEY=${CONSUMER_KEY}" "-DSECRET_KEY=${SECRET_KEY}" -P "${SCRIPT}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
string(REPLACE "\n" " " said "${out}${err}")
string(REGEX REPLACE " +" " " said "${said}")
if(status EQUAL 0)
    message(FATAL_ERROR "the keys were accepted; expected: ${EXPECTED}")
endif()
string(FIND "${said}" "${EXPECTED}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${EXPECTED}\", got: ${said}")
endif()
foreach(key IN ITEMS "${CONSUMER_KEY}" "${SECRET_KEY}")
    if(NOT key STREQUAL "")
        string(FIND "${said}" "${key}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "the message repeats a key: ${said}")
        endif()
    endif()
endforeach()
if(EXISTS "${output}")
    message(FATAL_ERROR "a key file was written despite the refusal")
endif()
