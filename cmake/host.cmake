# The host side: unit tests and benchmarks of the portable logic, the
# Windows build as an external project, and the end-to-end tests that run
# the Windows build under Wine.
include(CTest)
include(ExternalProject)

find_package(GTest REQUIRED)
include(GoogleTest)

add_subdirectory(tools)
add_subdirectory(tests/unit)
add_subdirectory(bench)
add_subdirectory(tests/fuzz)

set(WIN_BUILD_DIR ${CMAKE_BINARY_DIR}/win)
# The page addresses reach the Windows build through a cache script, each
# one value whatever it holds, where among the configure command's
# arguments a ";" would split one into more. The script is rewritten only
# when an address changes, which configures the Windows build again.
set(WIN_ADDRESSES ${CMAKE_BINARY_DIR}/windows-addresses.cmake)
set(addresses "")
foreach(setting TESSAVOID_VERSION_PAGE_URL TESSAVOID_FORUM_PAGE_URL)
  tessavoid_cmake_bracket("${${setting}}" value)
  string(APPEND addresses "set(${setting} ${value} CACHE STRING \"\" FORCE)\n")
endforeach()
file(WRITE ${WIN_ADDRESSES}.new "${addresses}")
file(COPY_FILE ${WIN_ADDRESSES}.new ${WIN_ADDRESSES} ONLY_IF_DIFFERENT)
file(REMOVE ${WIN_ADDRESSES}.new)
ExternalProject_Add(windows_build
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${WIN_BUILD_DIR}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-i686.cmake
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -C ${WIN_ADDRESSES}
    -DTESSAVOID_RELEASE=${TESSAVOID_RELEASE}
    -DTESSAVOID_LOCAL_BUILD=${TESSAVOID_LOCAL_BUILD}
    -DTESSAVOID_SKINC=$<TARGET_FILE:skinc>
  DEPENDS skinc
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
ExternalProject_Add_StepDependencies(windows_build configure ${WIN_ADDRESSES})

set(TESSAVOID_EXE ${WIN_BUILD_DIR}/TessavoID.exe)

# What a Windows user downloads.
find_program(PYTHON3 NAMES python3 REQUIRED)
set(RELEASE_ZIP ${CMAKE_BINARY_DIR}/TessavoID-${PROJECT_VERSION}-win32.zip)
add_custom_target(release_zip ALL
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/make_release_zip.py ${RELEASE_ZIP} ${TESSAVOID_EXE}
          ${CMAKE_SOURCE_DIR}/resources/release ${PROJECT_VERSION}
          "${TESSAVOID_VERSION_PAGE_URL}" "${TESSAVOID_FORUM_PAGE_URL}"
  BYPRODUCTS ${RELEASE_ZIP}
  COMMENT "Packing ${RELEASE_ZIP}"
  VERBATIM)
add_dependencies(release_zip windows_build)
set(E2E_DRIVER ${WIN_BUILD_DIR}/tests/e2e/e2e_driver.exe)
add_subdirectory(tests/e2e/host)
add_subdirectory(tests/layers)

# The project's configure refuses, by its exit status and its error, a
# loopback version page for a release and a path for the forum page in any
# build; cmake/page-settings-test.cmake has the other refusals, on a
# project of the page settings alone.
function(tessavoid_refused_configure_test name pattern)
  list(JOIN ARGN "$<SEMICOLON>" configure)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} "-DPATTERN=${pattern}" "-DCONFIGURE=${configure}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/refused-configure-test.cmake)
endfunction()
tessavoid_refused_configure_test(release.refuses-loopback-version-page
  "TESSAVOID_VERSION_PAGE_URL points at this machine"
  -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}/release-check
  -DTESSAVOID_RELEASE=ON -DTESSAVOID_VERSION_PAGE_URL=http://localhost:8080/v.html)
tessavoid_refused_configure_test(release.refuses-path-forum-address
  "TESSAVOID_FORUM_PAGE_URL is not a web page address"
  -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}/address-check
  "-DTESSAVOID_FORUM_PAGE_URL=C:\\Windows\\System32\\calc.exe")
add_test(NAME release.page-settings
         COMMAND ${CMAKE_COMMAND} -DTOP=${CMAKE_SOURCE_DIR} -DDIR=${CMAKE_BINARY_DIR}/page-settings-check
                 -P ${CMAKE_SOURCE_DIR}/cmake/page-settings-test.cmake)
# scripts/release in one build folder: a --local run leaves nothing that
# lets a later release with loopback addresses through.
add_test(NAME release.reuses-build-folder
         COMMAND ${CMAKE_COMMAND} -DTOP=${CMAKE_SOURCE_DIR} -DDIR=${CMAKE_BINARY_DIR}/release-reuse
                 -P ${CMAKE_SOURCE_DIR}/cmake/release-reuse-test.cmake)
add_test(NAME release.loopback-addresses
         COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/loopback-address-test.cmake)
add_test(NAME release.page-addresses
         COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/page-address-test.cmake)
# The addresses are spelled into the program byte for byte, as GCC, the
# Windows side's compiler, compiles them (clang has no -fexec-charset=GBK).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TESSAVOID_GXX ${CMAKE_CXX_COMPILER})
else()
  find_program(TESSAVOID_GXX NAMES g++ REQUIRED)
endif()
add_test(NAME release.page-addresses-compiled
         COMMAND ${CMAKE_COMMAND} -DCXX=${TESSAVOID_GXX} -DDIR=${CMAKE_BINARY_DIR}/address-compile
                 -P ${CMAKE_SOURCE_DIR}/cmake/page-address-compile-test.cmake)
# The same inputs give the same zip.
add_test(NAME release.zip-reproducible
         COMMAND ${CMAKE_COMMAND} -DPYTHON=${PYTHON3} -DTOP=${CMAKE_SOURCE_DIR} -DEXE=${TESSAVOID_EXE}
                 -DDIR=${CMAKE_BINARY_DIR}/zip-check -P ${CMAKE_SOURCE_DIR}/cmake/release-zip-test.cmake)

# The program imports kernel32 and the C runtime alone, its engine no more
# than the program has loaded from System32 before it
# (cmake/import-allow-list-test.cmake).
find_program(MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_test(NAME release.import-allow-list
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP}
                 -DEXE=${TESSAVOID_EXE} -DENGINE=${WIN_BUILD_DIR}/${TESSAVOID_ENGINE_NAME}.dll
                 -P ${CMAKE_SOURCE_DIR}/cmake/import-allow-list-test.cmake)
