# The same libraries as on the desktop, compiled to WebAssembly.

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web-libraries
    OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(data_libraries INTERFACE)
target_include_directories(data_libraries SYSTEM INTERFACE ${libraries}/include)
foreach(name pugixml zip z nettle)
    target_link_libraries(data_libraries INTERFACE ${libraries}/lib/lib${name}.a)
endforeach()

add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE ${libraries}/include/SDL2)
target_link_libraries(web_sdl INTERFACE ${libraries}/lib/libSDL2_mixer.a ${libraries}/lib/libSDL2.a)

# GoogleTest for the tests that run in the browser build, from Debian's sources. It is compiled only with them.
set(GRAVESHAFT_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "Where Debian's googletest package puts its sources")
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(INSTALL_GTEST OFF)
set(gtest_disable_pthreads ON)
add_subdirectory(${GRAVESHAFT_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)
