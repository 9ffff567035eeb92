# The Windows cross-build (cmake/mingw-w64-x86_64.cmake): its tests run under
# Wine through tools/wine-run.sh, in a Wine prefix of the build folder, with
# the cross-built Qt and the mingw runtime on Wine's DLL path. Included
# before any target exists, so every test program gets the emulator.

set(LUNAR_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE PATH "Wine prefix of the tests")

# Where the DLLs of the test programs are: Qt's and GoogleTest's bin folders
# and the folders of the compiler's runtime DLLs.
set(LUNAR_WINE_DLL_DIRS)
foreach(prefix IN LISTS LUNAR_WINDOWS_PREFIXES)
  list(APPEND LUNAR_WINE_DLL_DIRS ${prefix}/bin)
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(folder ${found} DIRECTORY)
  get_filename_component(folder ${folder} REALPATH)
  list(APPEND LUNAR_WINE_DLL_DIRS ${folder})
  set(LUNAR_RUNTIME_DLL_${dll} ${found})
endforeach()
list(REMOVE_DUPLICATES LUNAR_WINE_DLL_DIRS)
list(JOIN LUNAR_WINE_DLL_DIRS ":" wine_dll_path)

set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${LUNAR_WINE_PREFIX} LUNAR_WINE_DLLS=${wine_dll_path}
    ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
# Test discovery at build time would start Wine for every test program.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Qt's offscreen platform under Wine finds no system fonts: one flat folder
# of the Linux build's fonts, handed on as QT_QPA_FONTDIR.
set(LUNAR_WINE_FONT_DIR ${PROJECT_BINARY_DIR}/wine-fonts)
file(GLOB fonts /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation2/*.ttf)
file(MAKE_DIRECTORY ${LUNAR_WINE_FONT_DIR})
file(COPY ${fonts} DESTINATION ${LUNAR_WINE_FONT_DIR})
set(LUNAR_WINE_FONT_DIR_WINDOWS "Z:${LUNAR_WINE_FONT_DIR}")

# Paths compiled into the tests name the build's Unix folders; under Wine
# those are on drive Z:, and a path without a drive would mean the current
# one, which is C: in a temporary folder.
set(LUNAR_TEST_DRIVE "Z:")

# Both programs and their DLLs in one folder: the front end starts the
# calculator from its own folder.
set(CMAKE_INSTALL_BINDIR .)
