# Script mode, after a test executable is built: lists its suites and writes one CTest test per
# suite into CTEST_FILE (see GTestSuites.cmake). Input: EXECUTABLE, TARGET, CTEST_FILE,
# ENVIRONMENT (VAR=value items set for every suite), CMAKE_COMMAND.
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${errors}")
endif()

# Suite lines start in the first column and end with "." (a comment may follow, for typed suites);
# case lines are indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "# Written by ListGTestSuites.cmake after each build of ${TARGET}.\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${TARGET}.${suite}")
    set(command "")
    if(ENVIRONMENT)
      string(APPEND command " [==[${CMAKE_COMMAND}]==] -E env")
      foreach(assignment IN LISTS ENVIRONMENT)
        string(APPEND command " [==[${assignment}]==]")
      endforeach()
    endif()
    string(APPEND content "add_test([==[${name}]==]${command} [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
