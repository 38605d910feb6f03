# The host side: unit tests and benchmarks of the portable logic, the
# Windows build as an external project, and the end-to-end tests that run
# the Windows build under Wine.
include(CTest)
include(ExternalProject)

find_package(GTest REQUIRED)
include(GoogleTest)

add_subdirectory(tests/unit)
add_subdirectory(bench)

set(WIN_BUILD_DIR ${CMAKE_BINARY_DIR}/win)
ExternalProject_Add(windows_build
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${WIN_BUILD_DIR}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-i686.cmake
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DTESSAVOID_VERSION_PAGE_URL=${TESSAVOID_VERSION_PAGE_URL}
    -DTESSAVOID_FORUM_PAGE_URL=${TESSAVOID_FORUM_PAGE_URL}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

set(TESSAVOID_EXE ${WIN_BUILD_DIR}/TessavoID.exe)
set(E2E_DRIVER ${WIN_BUILD_DIR}/tests/e2e/e2e_driver.exe)
add_subdirectory(tests/e2e/host)
