# Script: fills the folder SITE from the folders PAGE, PROGRAM and APP, and lists in files.json what the page
# must download. The sizes give it a true progress bar, and the versions keep stale copies out of the browser.

file(GLOB_RECURSE content RELATIVE ${APP} ${APP}/cfg/* ${APP}/assets/*)
list(FILTER content EXCLUDE REGEX "library_graphics_(low|med|high)")
set(program graveshaft.js graveshaft.wasm)

file(GLOB stale ${SITE}/*)
if(stale)
    file(REMOVE_RECURSE ${stale})
endif()
file(COPY ${PAGE}/ DESTINATION ${SITE})

function(publish from name)
    cmake_path(GET name PARENT_PATH folder)
    file(COPY ${from}/${name} DESTINATION ${SITE}/${folder})
    file(SIZE ${from}/${name} size)
    file(MD5 ${from}/${name} version)
    list(APPEND entries "  {\"path\": \"${name}\", \"size\": ${size}, \"version\": \"${version}\"}")
    set(entries ${entries} PARENT_SCOPE)
endfunction()

foreach(name IN LISTS program)
    publish(${PROGRAM} ${name})
endforeach()
foreach(name IN LISTS content)
    publish(${APP} ${name})
endforeach()

list(JOIN entries ",\n" entries)
file(WRITE ${SITE}/files.json "[\n${entries}\n]\n")
