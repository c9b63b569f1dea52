# Runs the scenario runner on one broken scenario: it must fail that file, at line LINE.
# Usage: cmake -DRUNNER=... -DSCENARIO=... -DLINE=... -P expect_failure.cmake
execute_process(COMMAND ${RUNNER} ${SCENARIO} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message("${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "the runner passed ${SCENARIO}, which is broken on purpose")
endif()
string(FIND "${output}" "FAIL ${SCENARIO}:${LINE}: expected " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the runner did not fail ${SCENARIO} at line ${LINE}")
endif()
string(FIND "${output}" "\n0 passed, 1 failed\n" closing)
if(closing EQUAL -1)
  message(FATAL_ERROR "the runner's closing line is missing or wrong")
endif()
