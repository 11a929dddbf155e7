# The packer program.

find_package(Threads REQUIRED)
pkg_check_modules(PACK_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo freetype2 zlib)
find_file(GRAVESHAFT_DISPLAY_FONT CherryBomb-Regular.otf PATHS /usr/share/fonts/opentype/cherrybomb REQUIRED)
find_file(GRAVESHAFT_SMALL_FONT OpenSans-Semibold.ttf PATHS /usr/share/fonts/truetype/open-sans REQUIRED)
find_file(GRAVESHAFT_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# It has its own copy of the data layer, so that it is optimised and free of sanitizers in every preset.
graveshaft_glob(sources ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/platform/data)
list(FILTER sources EXCLUDE REGEX "/pack/main.cpp$|/platform/data/Stb.cpp$")
add_library(pack_core STATIC ${sources})
target_include_directories(pack_core PUBLIC ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/src)
target_compile_options(pack_core PRIVATE -O2 -g0)
graveshaft_bundle(pack_core)
target_link_libraries(pack_core
    PUBLIC nlohmann_json::nlohmann_json PkgConfig::DATA_LIBRARIES PkgConfig::PACK_LIBRARIES Threads::Threads)
foreach(setting DISPLAY_FONT SMALL_FONT SOUND_FONT C_KEY)
    target_compile_definitions(pack_core INTERFACE GRAVESHAFT_${setting}="${GRAVESHAFT_${setting}}")
endforeach()

# Cached results are only good for the code that made them, whichever preset built it.
file(GLOB_RECURSE headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources} ${headers})
set(packer_digest "")
foreach(source IN LISTS sources headers)
    file(SHA256 ${source} source_digest)
    string(SHA256 packer_digest "${packer_digest}${source_digest}")
endforeach()
set_property(SOURCE support/Cache.cpp PROPERTY COMPILE_DEFINITIONS GRAVESHAFT_PACKER_DIGEST="${packer_digest}")

add_executable(pack main.cpp)
target_compile_options(pack PRIVATE -g0)
target_link_libraries(pack PRIVATE pack_core)
