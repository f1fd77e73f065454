# cpack -G DEB: a Debian package for each install component of KELVOR_PACKAGES (the top
# CMakeLists.txt), named for it, whose dependencies dpkg-shlibdeps reads off its binaries.
# scripts/package runs it on a build made with Debian's own hardening flags. A package more is
# a name in that list, its install rules' COMPONENT, and its description below.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${KELVOR_PACKAGES})
# The programs are stripped in the staging tree, as dh_strip would strip them.
set(CPACK_KELVOR_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/KelvorDebianStrip.cmake)
# A role address, the same one the changelog is signed with.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvor Maintainers <maintainers@kelvor.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every package comes from the one source, whose changelog each carries.
set(CPACK_DEBIAN_PACKAGE_SOURCE kelvor)

# Each package's description: its summary on the first line, then the body as plain text;
# CPack indents the body itself, turning blank lines into " .". The one summary CPack would
# put before every package's description (the project's) is left empty, so that each has its
# own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
function(kelvor_debian_package name description)
    string(TOUPPER ${name} component)
    set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${name} PARENT_SCOPE)
    set(CPACK_DEBIAN_${component}_FILE_NAME DEB-DEFAULT PARENT_SCOPE)
    set(CPACK_DEBIAN_${component}_DESCRIPTION "${description}" PARENT_SCOPE)
endfunction()

kelvor_debian_package(kelvor "natural selection at work on text
A population of critters, each a short string drawn as a bold pastel label
drifting across a navy tank, evolves toward a sentence that you type. The
food supply sets how many the tank sustains, and a Plague button culls all
but the five newest.

The package holds the desktop program kelvor and kelvor-sim, the same
simulation without windows for reproducible experiments. kelvor-sweep, which
runs it for many seeds and conditions on every core and under MPI, is in a
package of its own.")
kelvor_debian_package(kelvor-sweep "natural selection at work on text, many runs at once
kelvor-sweep runs Kelvor's simulation of text evolving toward a target for
many seeds and conditions: every combination of the parameters it varies,
on every core and, started by mpirun, on many machines. It writes each run's
statistics, summaries with confidence intervals and a chart, the same bytes
whatever the number of threads and MPI ranks.

The desktop program and kelvor-sim are in the package kelvor.")
if(python3-kelvor IN_LIST KELVOR_PACKAGES)
    kelvor_debian_package(python3-kelvor "natural selection at work on text, from Python
The Python module kelvor runs Kelvor's simulation of text evolving toward a
target, the very one kelvor-sim runs: the same seed gives the same run to
the byte. A run is stepped on demand and steered as the window steers it;
its history, its critters and its line of descent come as pandas DataFrames
and NumPy arrays, and kelvor.sweep() runs many seeds and conditions on every
core, returning kelvor-sweep's table.

The programs are in the packages kelvor and kelvor-sweep.")
    # The module is built for one Python; NumPy and pandas are what it hands its results in.
    set(CPACK_DEBIAN_PYTHON3-KELVOR_PACKAGE_DEPENDS "${KELVOR_PYTHON_PACKAGE_DEPENDS}")
    set(CPACK_DEBIAN_PYTHON3-KELVOR_PACKAGE_SECTION python)
endif()
include(CPack)
