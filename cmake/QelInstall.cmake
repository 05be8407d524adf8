# The installable package: find_package(Qel) gives Qel::toolkit and Qel::components.
include(CMakePackageConfigHelpers)

# The installed headers are C++20; programs that link the package get it too.
target_compile_features(toolkit INTERFACE cxx_std_20)
target_compile_features(components INTERFACE cxx_std_20)

get_property(qel_targets GLOBAL PROPERTY QEL_EXPORTED_TARGETS)
install(TARGETS ${qel_targets} toolkit components EXPORT QelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT QelTargets NAMESPACE Qel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel)

configure_package_config_file(cmake/QelConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QelConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QelConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Qel)
