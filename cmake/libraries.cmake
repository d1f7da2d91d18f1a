# The third-party libraries, all from packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo librsvg-2.0 libxml-2.0 x11)
pkg_check_modules(Services REQUIRED IMPORTED_TARGET sqlite3 libsodium libsecret-1 libnotify)
# Only its headers: the platform opens the library itself when it first needs it.
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(navigation INTERFACE)
target_include_directories(navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(navigation INTERFACE DetourCrowd Detour Recast)
