# The installed libraries; tools/setup names their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt yaml-cpp libcrypto zlib sqlite3)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 harfbuzz fontconfig icu-uc icu-i18n stb
                  libdeflate)
# Opened by the engine when first needed, not linked: only their headers are used here.
pkg_check_modules(OPENED_LATER REQUIRED IMPORTED_TARGET SDL2_mixer libcurl libsecret-1)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 harfbuzz fontconfig)
