# cpack -G DEB: a Debian package whose dependencies dpkg-shlibdeps reads off the binaries.
# scripts/package runs it on a build made with Debian's own hardening flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are stripped in the staging tree, as dh_strip would strip them.
set(CPACK_KELVOR_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/KelvorDebianStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A role address, the same one the changelog is signed with.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvor Maintainers <maintainers@kelvor.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack writes the summary as the first line of the Description field and indents the body
# itself, turning blank lines into " ."; both are given here as plain text.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "natural selection at work on text")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A population of critters, each a short string drawn as a bold pastel label
drifting across a navy tank, evolves toward a sentence that you type. The
food supply sets how many the tank sustains, and a Plague button culls all
but the five newest.

The package holds the desktop program kelvor, kelvor-sim, the same
simulation without windows for reproducible experiments, and kelvor-sweep,
which runs it for many seeds and conditions on every core and under MPI.")
include(CPack)
