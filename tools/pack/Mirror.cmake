# Script: leaves the folder TO holding the files of the folder FROM, and touches only those that differ.

file(GLOB wanted RELATIVE ${FROM} ${FROM}/*)
file(GLOB stale RELATIVE ${TO} ${TO}/*)
list(REMOVE_ITEM stale ${wanted})

file(MAKE_DIRECTORY ${TO})
foreach(name IN LISTS stale)
    file(REMOVE ${TO}/${name})
endforeach()
foreach(name IN LISTS wanted)
    file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
endforeach()
