# qel_add_library(<name> SOURCES ... HEADERS ... DEPS ...)
# Declares one layer library. Includes are written from the repository root, so
# every library exposes the root (or, once installed, the include prefix).
function(qel_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_HEADERS})
  add_library(Qel::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${QEL_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/qel>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON OUTPUT_NAME qel_${name})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  install(FILES ${ARG_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qel/${rel})
  set_property(GLOBAL APPEND PROPERTY QEL_EXPORTED_TARGETS ${name})
endfunction()

# qel_add_gtest(<name> [AS_ONE_TEST] SOURCES ... DEPS ...)
# One test executable; every test in it is registered with CTest. Tests that
# touch widgets run under Qt's offscreen platform, so no display is needed.
# AS_ONE_TEST registers the whole executable as a single CTest test instead:
# for tables of thousands of cases, which then run in one process rather than
# one process each (the output still names every failing case).
function(qel_add_gtest name)
  cmake_parse_arguments(ARG "AS_ONE_TEST" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_AS_ONE_TEST)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
