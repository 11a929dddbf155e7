# Build settings. Pass them as `make run CMAKE_FLAGS=-DNAME=value`.

set(GRAVESHAFT_APP_DIR "${CMAKE_BINARY_DIR}/app" CACHE PATH "Where the runnable folder is put together")
option(GRAVESHAFT_SANITIZE "Build under ASan and UBSan" OFF)
option(GRAVESHAFT_FUZZ "With GRAVESHAFT_SANITIZE and clang: give the soak tool its fuzzers" OFF)

set(GRAVESHAFT_C_KEY "0123456789abcdef0123456789abcdef" CACHE STRING
    "32 hexadecimal digits that key the data manifest and the save's hash; the default is for development")
