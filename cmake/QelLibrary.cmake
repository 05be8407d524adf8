# How the code is put together into libraries.
#
# Each folder is a layer (qel_add_layer): its sources compile once, into an
# object library named after the folder. The package's public libraries
# (qel_add_public_library) gather the objects of their layers into one shared
# or static library each, so a program links two libraries, not eight.
#
# Layers compile with hidden visibility: a shared library exports only what
# its public headers mark with its export macro (QEL_TOOLKIT_EXPORT, ...), so
# internals never become part of its binary interface. Programs and tests
# inside the project link the public libraries where they use only that
# interface; a test of internals links the library's static twin
# <name>_internals (the same objects, every symbol reachable) instead, and so
# do the other package libraries it links. Only a target that needs nothing
# else of the package (a fuzzer of one layer) links a layer's objects directly.

# Where the build stages what it installs under the include root: generated
# headers and the public headers in their installed spelling.
set(QEL_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)

# qel_install(<arguments of install()>)
# An install rule of the package, made only where the package's install rules
# are wanted (QEL_INSTALL: on where the project is the top-level one, off
# where another project builds it with add_subdirectory or FetchContent).
function(qel_install)
  if(QEL_INSTALL)
    install(${ARGN})
  endif()
endfunction()

# qel_add_layer(<name> SOURCES ... PUBLIC_HEADERS ... DEPS ...)
# PUBLIC_HEADERS are what a program using the package includes; they are
# installed (qel_stage_public_headers). Every other header of the folder is
# internal to the project.
function(qel_add_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_HEADERS;DEPS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES} ${ARG_PUBLIC_HEADERS})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${QEL_GENERATED_INCLUDE_DIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  qel_stage_public_headers(${name} ${ARG_PUBLIC_HEADERS})
endfunction()

# qel_stage_public_headers(<target> <header>...)
# Copies headers of the current folder to <include root>/qel/<folder>/, with
# includes rewritten from the project's spelling ("toolkit/...") to the
# installed one (<qel/toolkit/...>), so that a program adds exactly one
# directory to its include path. The copies are what gets installed.
function(qel_stage_public_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(staged)
  foreach(header IN LISTS ARGN)
    set(out ${QEL_GENERATED_INCLUDE_DIR}/qel/${folder}/${header})
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${header} -DOUTPUT=${out}
              -P ${PROJECT_SOURCE_DIR}/cmake/StagePublicHeader.cmake
      DEPENDS ${header} ${PROJECT_SOURCE_DIR}/cmake/StagePublicHeader.cmake
      VERBATIM)
    list(APPEND staged ${out})
    get_filename_component(subfolder ${header} DIRECTORY)
    qel_install(FILES ${out} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qel/${folder}/${subfolder}
            COMPONENT dev)
  endforeach()
  if(staged)
    add_custom_target(${target}_public_headers DEPENDS ${staged})
    add_dependencies(${target} ${target}_public_headers)
  endif()
endfunction()

# qel_add_public_library(<name> LAYERS ... DEPS ... [PRIVATE_DEPS ...] DESCRIPTION text
#                        [PKGCONFIG_REQUIRES ...] [PKGCONFIG_REQUIRES_PRIVATE ...]
#                        [PKGCONFIG_LINK_OBJECTS ...])
# One library of the package: Qel::<name>, file libqel-<name>, shared unless
# BUILD_SHARED_LIBS is off, described for pkg-config by qel-<name>.pc, with
# its export macro QEL_<NAME>_EXPORT in <qel/<name>/Export.h>. DEPS are the
# libraries it builds on whose types its headers show; PRIVATE_DEPS those its
# headers never show (Qt under the toolkit), which programs then link only
# when the library is static. Package libraries among the DEPS are named
# without Qel::.
function(qel_add_public_library name)
  cmake_parse_arguments(ARG "" "DESCRIPTION"
    "LAYERS;DEPS;PRIVATE_DEPS;PKGCONFIG_REQUIRES;PKGCONFIG_REQUIRES_PRIVATE;PKGCONFIG_LINK_OBJECTS"
    ${ARGN})
  qel_write_export_header(${name})
  add_library(${name})
  add_library(Qel::${name} ALIAS ${name})
  qel_gather_layers(${name} "${ARG_LAYERS}" "${ARG_DEPS}" "${ARG_PRIVATE_DEPS}")
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${QEL_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  qel_add_internals_twin(${name} "${ARG_LAYERS}" "${ARG_DEPS}" "${ARG_PRIVATE_DEPS}")
  if(BUILD_SHARED_LIBS)
    set(version_script ${PROJECT_SOURCE_DIR}/cmake/HiddenInternals.map)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${version_script}")
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${version_script})
  endif()
  # The installed headers are C++20; programs that link the package get it too.
  target_compile_features(${name} INTERFACE cxx_std_20)
  # Installed, the libraries find each other beside themselves.
  set_target_properties(${name} PROPERTIES
    INSTALL_RPATH "$ORIGIN"
    OUTPUT_NAME qel-${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  set_property(GLOBAL APPEND PROPERTY QEL_PUBLIC_LIBRARIES ${name})
  qel_install(TARGETS ${name} EXPORT QelTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
  qel_write_pkgconfig(${name} "${ARG_DESCRIPTION}" "${ARG_PKGCONFIG_REQUIRES}"
                      "${ARG_PKGCONFIG_REQUIRES_PRIVATE}" "${ARG_PKGCONFIG_LINK_OBJECTS}")
endfunction()

# qel_gather_layers(<target> <layers> <deps> <private deps>)
# Builds <target> from the objects of the layers.
function(qel_gather_layers target layers deps private_deps)
  foreach(layer IN LISTS layers)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
    add_dependencies(${target} ${layer})
  endforeach()
  target_link_libraries(${target} PUBLIC ${deps} PRIVATE ${private_deps})
endfunction()

# qel_add_internals_twin(<name> <layers> <deps> <private deps>)
# <name>_internals: the library's objects as a static library with every
# symbol reachable, on the twins of the package libraries it builds on, for
# the project's tests of internals. Built only when something links it; in a
# static build it is the library itself.
function(qel_add_internals_twin name layers deps private_deps)
  if(NOT BUILD_SHARED_LIBS)
    add_library(${name}_internals ALIAS ${name})
    return()
  endif()
  get_property(package_libraries GLOBAL PROPERTY QEL_PUBLIC_LIBRARIES)
  set(twin_deps)
  foreach(dep IN LISTS deps)
    if(dep IN_LIST package_libraries)
      list(APPEND twin_deps ${dep}_internals)
    else()
      list(APPEND twin_deps ${dep})
    endif()
  endforeach()
  add_library(${name}_internals STATIC EXCLUDE_FROM_ALL)
  qel_gather_layers(${name}_internals "${layers}" "${twin_deps}" "${private_deps}")
  target_include_directories(${name}_internals PUBLIC
    ${PROJECT_SOURCE_DIR} ${QEL_GENERATED_INCLUDE_DIR})
endfunction()

# qel_write_export_header(<library>)
# <include root>/qel/<library>/Export.h with QEL_<LIBRARY>_EXPORT, which
# marks what the library exports (cmake/Export.h.in).
function(qel_write_export_header name)
  string(TOUPPER "QEL_${name}_EXPORT" QEL_EXPORT_MACRO)
  set(QEL_EXPORT_LIBRARY ${name})
  set(QEL_EXPORT_ATTRIBUTE)
  if(BUILD_SHARED_LIBS)
    set(QEL_EXPORT_ATTRIBUTE "__attribute__((visibility(\"default\")))")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/Export.h.in
                 ${QEL_GENERATED_INCLUDE_DIR}/qel/${name}/Export.h @ONLY)
  qel_install(FILES ${QEL_GENERATED_INCLUDE_DIR}/qel/${name}/Export.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qel/${name} COMPONENT dev)
endfunction()

# qel_write_pkgconfig(<library> <description> <requires> <requires.private> <objects>)
# qel-<library>.pc. pkg-config has no flag for the language standard, so the
# description says that the headers need C++20.
# <objects> are installed object files every program must link (see
# components/LinkRegistration.cpp), given relative to the library folder.
function(qel_write_pkgconfig name description requires requires_private objects)
  set(QEL_PC_NAME qel-${name})
  set(QEL_PC_LIBRARY ${name})
  set(QEL_PC_DESCRIPTION ${description})
  # pkg-config hands out the compile flags of private requirements too, so
  # they are named only where a static library needs them at link time.
  set(QEL_PC_REQUIRES)
  if(requires)
    list(JOIN requires ", " list)
    set(QEL_PC_REQUIRES "Requires: ${list}\n")
  endif()
  if(requires_private AND NOT BUILD_SHARED_LIBS)
    list(JOIN requires_private ", " list)
    string(APPEND QEL_PC_REQUIRES "Requires.private: ${list}\n")
  endif()
  set(QEL_PC_LINK_OBJECTS)
  foreach(object IN LISTS objects)
    string(APPEND QEL_PC_LINK_OBJECTS "\${libdir}/${object} ")
  endforeach()
  # Under the system's prefix (a distribution's package) the headers are where
  # the compiler looks anyway, so they need no flag, and the file names the
  # prefix as it is, so that pkg-config leaves out its library folder too.
  # Under any other prefix the file is relocatable: paths relative to its
  # own folder, which `cmake --install --prefix` may choose.
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(QEL_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
    set(QEL_PC_CFLAGS)
  else()
    file(RELATIVE_PATH prefix_from_pcfiledir
         ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" prefix_from_pcfiledir ${prefix_from_pcfiledir})
    set(QEL_PC_PREFIX "\${pcfiledir}/${prefix_from_pcfiledir}")
    set(QEL_PC_CFLAGS "-I\${includedir}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qel.pc.in
                 ${PROJECT_BINARY_DIR}/pkgconfig/qel-${name}.pc @ONLY)
  qel_install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/qel-${name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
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
