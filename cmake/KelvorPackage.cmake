# cpack -G DEB: a Debian package whose dependencies dpkg-shlibdeps reads off the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "natural selection at work on text")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvor developers <kelvor@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "natural selection at work on text
 A population of critters, each a short string drawn as a bold pastel label
 drifting across a navy tank, evolves toward a sentence that you type. The
 food supply sets how many the tank sustains, and a Plague button culls all
 but the five newest.
 .
 The package holds the desktop program kelvor and kelvor-sim, the same
 simulation without windows for reproducible experiments.")
include(CPack)
