# Run by cpack on its staging tree before it builds the packages: strips the programs as
# dh_strip does for a Debian package, dropping the symbols and also the compiler's .comment and
# .note sections, which only say which compiler built them. Each package is staged in a folder
# of its own under the staging tree.
file(GLOB programs
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs to strip under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
# The Python module keeps the symbols it is loaded by, as dh_strip leaves a shared object's.
file(GLOB modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*${CPACK_PACKAGING_INSTALL_PREFIX}/lib/python3/dist-packages/kelvor/*.so")
foreach(module IN LISTS modules)
    execute_process(COMMAND "${CPACK_KELVOR_STRIP}" --strip-unneeded --remove-section=.comment
                            --remove-section=.note "${module}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${module}")
    endif()
endforeach()
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_KELVOR_STRIP}" --remove-section=.comment --remove-section=.note
                            "${program}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
