# The web page goes into the package as it was built beforehand with emscripten
# (scripts/web build DIR, which scripts/package runs): a folder to serve, under
# /usr/share/kelvor/web. A build without it leaves the page out.
set(KELVOR_WEB_PAGE_DIR "" CACHE PATH "A built web page to install under share/kelvor/web")
if(KELVOR_WEB_PAGE_DIR)
    foreach(file index.html kelvor.js kelvor.wasm page.js page.css chart.js translations.js offline.js)
        if(NOT EXISTS ${KELVOR_WEB_PAGE_DIR}/${file})
            message(FATAL_ERROR "KELVOR_WEB_PAGE_DIR ${KELVOR_WEB_PAGE_DIR} lacks ${file}")
        endif()
    endforeach()
    install(DIRECTORY ${KELVOR_WEB_PAGE_DIR}/ DESTINATION share/kelvor/web COMPONENT kelvor)
endif()
