# Every .cpp below the current folder, less the programs' Main.cpp.
function(dorvo_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the current folder. Its objects are linked whole, because components register themselves.
function(dorvo_library name)
  dorvo_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_options(${name} INTERFACE "-Wl,--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

# A test program of the sources below `folder`; the further arguments are the libraries it tests.
function(dorvo_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gmock_main ${ARGN})
  add_dependencies(${name} assets)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# The asset build knows by itself what is out of date.
function(dorvo_assets)
  add_custom_target(assets ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/Tools/build_assets.py --out ${CMAKE_BINARY_DIR}/Assets
    COMMENT "Building assets")
endfunction()
