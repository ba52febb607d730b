# Build speed. Most of a file's compile time goes to the standard and library headers it includes,
# parsed again for every file, and to the inline code they instantiate, generated again for every
# object. A layer therefore compiles as a few large units (CMake's unity build): each unit parses
# the common headers once and generates their shared code once. Names private to a file (anonymous
# namespaces, file-local helpers) must differ within a layer: give each its file's own meaning.
# Precompiled headers were measured too and left out: under the sanitizers with debug information
# each unit's load of the precompiled header cost more than parsing the headers it replaced.
option(QUORVTOLV_UNITY_BUILD "Compile each layer as a few large units" ON)
set(QUORVTOLV_UNITY_MAX_FILES 24 CACHE STRING "Source files per unit of a unity build, at most (0: no limit)")

# quorvtolv_build_in_units(<target>... [MAX_FILES <n>]): each target compiles as the fewest units
# of at most MAX_FILES (default QUORVTOLV_UNITY_MAX_FILES) files, the files shared out evenly (no
# small leftover unit paying for the common headers on its own). An edit recompiles its unit.
function(quorvtolv_build_in_units)
  if(NOT QUORVTOLV_UNITY_BUILD)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "MAX_FILES" "")
  set(max_files ${QUORVTOLV_UNITY_MAX_FILES})
  if(DEFINED arg_MAX_FILES AND QUORVTOLV_UNITY_MAX_FILES GREATER 0)
    set(max_files ${arg_MAX_FILES})
  endif()
  foreach(target IN LISTS arg_UNPARSED_ARGUMENTS)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources files)
    set(batch 0)  # 0: the whole target in one unit
    if(max_files GREATER 0 AND files GREATER 0)
      math(EXPR units "(${files} + ${max_files} - 1) / ${max_files}")
      math(EXPR batch "(${files} + ${units} - 1) / ${units}")
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endforeach()
endfunction()

# Linking a test program under the sanitizers takes the system linker several seconds of an
# edit-and-rerun; the LLVM linker (package lld) does it in a fraction. Used where it is installed.
option(QUORVTOLV_FAST_LINKER "Link with lld where it is installed" ON)
if(QUORVTOLV_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" QUORVTOLV_HAS_LLD)
  if(QUORVTOLV_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
