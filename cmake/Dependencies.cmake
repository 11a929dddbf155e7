find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(DATA_LIBRARIES REQUIRED IMPORTED_TARGET pugixml libzip nettle)
pkg_check_modules(DESKTOP_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer icu-i18n icu-uc libcurl)

add_library(data_libraries INTERFACE)
target_link_libraries(data_libraries INTERFACE nlohmann_json::nlohmann_json PkgConfig::DATA_LIBRARIES)
