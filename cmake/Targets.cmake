# What all of the project's own targets have in common.

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)

set(GRAVESHAFT_COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span>
                              <string> <unordered_map> <vector>)

# Collects the sources under the given folders.
function(graveshaft_glob variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# With CMAKE_UNITY_BUILD, compiles each folder as one unit and the smallest folders together, which takes a
# third of the time. The price: a file-local name must not be used again by a neighbour.
function(graveshaft_bundle target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} ABSOLUTE)
        get_filename_component(folder ${folder} DIRECTORY)
        file(GLOB neighbours ${folder}/*.cpp)
        list(LENGTH neighbours count)
        set(bundle small_folders)
        if(count GREATER 3)
            file(RELATIVE_PATH bundle ${PROJECT_SOURCE_DIR} ${folder})
            string(MAKE_C_IDENTIFIER ${bundle} bundle)
        endif()
        set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${bundle})
    endforeach()
    set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
endfunction()

function(graveshaft_instrument target)
    if(GRAVESHAFT_SANITIZE)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC ${sanitizers})
    endif()
    if(GRAVESHAFT_FUZZ)
        # Counters on the branches only: tracing every comparison too would slow the monkey severalfold.
        target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
    endif()
endfunction()

# graveshaft_library(<name> FOLDERS <folder>... LINKS <target>...)
function(graveshaft_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    graveshaft_glob(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${GRAVESHAFT_COMMON_HEADERS})
    graveshaft_bundle(${name})
    graveshaft_instrument(${name})
endfunction()
