# The installable package: find_package(Qel [COMPONENTS toolkit components
# widgets]) gives Qel::toolkit, Qel::components and Qel::widgets, each
# requiring C++20 of its users; pkg-config gives qel-toolkit, qel-components
# and qel-widgets. Made only where QEL_INSTALL is on.
include(CMakePackageConfigHelpers)

install(FILES ${QEL_GENERATED_INCLUDE_DIR}/qel/Version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qel COMPONENT dev)
install(EXPORT QelTargets NAMESPACE Qel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel
        COMPONENT dev)

get_property(QEL_PUBLIC_LIBRARIES GLOBAL PROPERTY QEL_PUBLIC_LIBRARIES)
# A static toolkit leaves libpng for the program to link; a shared one links
# it itself, so its users need not have libpng's development files.
set(QEL_CONFIG_STATIC_DEPENDENCIES)
if(NOT BUILD_SHARED_LIBS)
  set(QEL_CONFIG_STATIC_DEPENDENCIES "find_dependency(PNG)")
endif()
configure_package_config_file(cmake/QelConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel COMPONENT dev)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qel COMPONENT runtime)
