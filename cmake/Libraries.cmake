# The outside libraries, grouped by what they serve. Asio, JSON and CLI11 are headers on the default path.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(GRAPHICS REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET SDL2_mixer alsa)
pkg_check_modules(NETWORK REQUIRED IMPORTED_TARGET libcurl libzip libsodium)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET libsecret-1 libnotify)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET sqlite3 libsodium libzip cpp-httplib)
