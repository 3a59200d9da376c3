# The run command's build on a fresh tree, configured exactly as tools/run has
# tools/build configure it: the tree may build the program, the list seeder
# and morvado-table (the launcher is a configured script), and nothing else:
# no test, no benchmark, no other program, and CTest finds no test in it.
#
#   cmake -DSOURCE=<source dir> -DTREE=<scratch folder> -P RunBuildTargets.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${TREE}")
# Ask CMake's file API for the tree's targets.
file(WRITE "${TREE}/.cmake/api/v1/query/codemodel-v2" "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env MORVADO_BUILD_DIR=${TREE} sh "${SOURCE}/tools/build" run --configure-only
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tools/build run could not configure:\n${output}")
endif()

file(GLOB index "${TREE}/.cmake/api/v1/reply/codemodel-v2-*.json")
file(READ "${index}" codemodel)
string(JSON targets GET "${codemodel}" configurations 0 targets)
string(JSON count LENGTH "${targets}")
set(programs)
set(libraries)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${targets}" ${i} name)
  string(JSON file GET "${targets}" ${i} jsonFile)
  file(READ "${TREE}/.cmake/api/v1/reply/${file}" target)
  string(JSON type GET "${target}" type)
  if(type STREQUAL "EXECUTABLE")
    list(APPEND programs ${name})
  elseif(type MATCHES "LIBRARY")
    list(APPEND libraries ${name})
  endif()
endforeach()
list(SORT programs)
list(SORT libraries)
message(STATUS "programs: ${programs}")
message(STATUS "libraries: ${libraries}")

if(NOT programs STREQUAL "morvado;morvado-seed;morvado-table")
  message(SEND_ERROR "the run build has other programs than the trainer's: ${programs}")
endif()
foreach(library IN LISTS libraries)
  if(NOT library MATCHES "^morvado_(core|platform|balloon|app|practice|table|table_page)$" AND NOT library MATCHES "_resources_")
    message(SEND_ERROR "the run build has a library it does not need: ${library}")
  endif()
endforeach()
if(NOT EXISTS "${TREE}/qt/app/morvado-launch")
  message(SEND_ERROR "the run build has no launcher")
endif()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${TREE}" -N OUTPUT_VARIABLE tests)
if(NOT tests MATCHES "Total Tests: 0")
  message(SEND_ERROR "the run build registers tests:\n${tests}")
endif()
file(REMOVE_RECURSE "${TREE}")
