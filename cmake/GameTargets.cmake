# game_library(<target> [DEPS <libs>...] [SOURCES <files>...])
# A static library of every .cpp under the calling folder (or the SOURCES given),
# with the project root as its include root so headers read "platform/engine/GameObject.h".
function(game_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# game_test(<area> DEPS <libs>... [TIMEOUT <seconds>]): one test executable per area,
# every .cpp of tests/<area>, registered with CTest test by test. Every test has a
# time limit (GAME_TEST_TIMEOUT seconds unless given), so a hang fails instead of
# blocking the run. Tests find the sources and the build (sample content, tools)
# through GAME_SOURCE_DIR and GAME_BINARY_DIR.
set(GAME_TEST_TIMEOUT 120 CACHE STRING "Seconds each test may run")
function(game_test area)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${GAME_TEST_TIMEOUT})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(test_${area} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(test_${area} PRIVATE
    GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The loopback servers are never reached through a proxy named in the environment.
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "no_proxy=127.0.0.1,localhost")
endfunction()

# game_bench(<name> <sources>... DEPS <libs>...)
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
