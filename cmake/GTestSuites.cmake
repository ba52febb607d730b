# quorvtolv_add_gtest_suites(<target> [ENVIRONMENT <VAR=value> ...])
#
# Registers a GoogleTest executable with CTest as one test per suite ("<target>.<Suite>", run with
# --gtest_filter=<Suite>.*), rather than one process per case: each process under the sanitizers
# costs far more to start than most cases take to run, while suites still run in parallel and
# `ctest -R <Suite>` still picks them. The suites are listed after each build of the target, as
# CMake's own discovery does, so a new suite needs no CMake change.
set(_quorvtolv_list_suites_script "${CMAKE_CURRENT_LIST_DIR}/ListGTestSuites.cmake")

function(quorvtolv_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "TARGET=${target}"
      -D "CTEST_FILE=${ctest_file}"
      -D "ENVIRONMENT=${arg_ENVIRONMENT}"
      -D "CMAKE_COMMAND=${CMAKE_COMMAND}"
      -P "${_quorvtolv_list_suites_script}"
    VERBATIM)
  # Until the target is built there is no list: CTest then shows one failing placeholder.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS [==[${ctest_file}]==])\n"
    "  include([==[${ctest_file}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
