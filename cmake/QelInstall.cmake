# The installable package: find_package(Qel [COMPONENTS toolkit components])
# gives Qel::toolkit and Qel::components; pkg-config gives qel-toolkit and
# qel-components.
include(CMakePackageConfigHelpers)

install(FILES ${QEL_GENERATED_INCLUDE_DIR}/qel/Version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qel COMPONENT dev)
install(EXPORT QelTargets NAMESPACE Qel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel
        COMPONENT dev)

get_property(QEL_PUBLIC_LIBRARIES GLOBAL PROPERTY QEL_PUBLIC_LIBRARIES)
configure_package_config_file(cmake/QelConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel COMPONENT dev)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qel COMPONENT runtime)
