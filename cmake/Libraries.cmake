# The libraries, all from Debian (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# The sound library that SDL plays through on Linux, linked only to keep its messages off the terminal.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz raqm)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# The tests' own libraries (the section "test" of packages.txt). Without them the game and its tools build
# alone, as ./run builds them; ./test installs them and configures again.
find_package(GTest QUIET)
pkg_check_modules(HTTPLIB QUIET IMPORTED_TARGET cpp-httplib)
if(GTest_FOUND AND HTTPLIB_FOUND)
  set(TAVIK_TESTS ON CACHE INTERNAL "Whether the tests are built")
else()
  set(TAVIK_TESTS OFF CACHE INTERNAL "Whether the tests are built")
endif()
