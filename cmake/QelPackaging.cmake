# Debian packages of the release build: `cpack -G DEB` in the build folder
# gives libqel<major> (the shared libraries, gradfill-render and the licence)
# and libqel-dev (headers, CMake and pkg-config files). Their dependencies on
# Debian's libraries are worked out by dpkg-shlibdeps from what the binaries
# link. Where the Qt Designer plugin is built, qel-designer-plugin holds it.
set(CPACK_PACKAGE_NAME qel)
set(CPACK_PACKAGE_VENDOR "The Qel authors")
set(CPACK_PACKAGE_CONTACT "The Qel authors <qel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Gradient panel, colour selector and numeric field components on a small Qt 6 toolkit")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)

set(qel_runtime_package libqel${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${qel_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libqel-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The CMake package finds Qt 6 Widgets and libpng (which a static build of
# the toolkit links), so the development files need theirs.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "${qel_runtime_package} (= ${PROJECT_VERSION}), qt6-base-dev, libpng-dev")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "Gradient panel, colour selector and numeric field components (runtime)")
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Gradient panel, colour selector and numeric field components (development files)")

if(TARGET qel-designer-plugin)
  list(APPEND CPACK_COMPONENTS_ALL designer)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME qel-designer-plugin)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "${qel_runtime_package} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
  # The plugin links the package's own libraries, which dpkg-shlibdeps finds
  # in the build.
  get_property(qel_libraries GLOBAL PROPERTY QEL_PUBLIC_LIBRARIES)
  foreach(library IN LISTS qel_libraries)
    get_target_property(library_dir ${library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${library_dir})
  endforeach()
  set(CPACK_COMPONENT_DESIGNER_DESCRIPTION
      "Qt Designer plugin for the gradient panel, colour selector and numeric field widgets")
endif()

include(CPack)
