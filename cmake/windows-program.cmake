# The Windows side: TessavoID.exe and the end-to-end test driver.
enable_language(RC)

set(TESSAVOID_STATIC_LINK -static -static-libgcc -static-libstdc++)

find_program(PYTHON3 NAMES python3 REQUIRED)
set(APP_ICON ${CMAKE_BINARY_DIR}/app.ico)
add_custom_command(OUTPUT ${APP_ICON}
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/make_icon.py ${APP_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_icon.py
  COMMENT "Drawing the application icon")
add_subdirectory(engine)
set_target_properties(skin_engine PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(SKIN_ENGINE_DLL ${CMAKE_BINARY_DIR}/${TESSAVOID_ENGINE_NAME}.dll)

# SkinTable, compiled from the skin sources by the host's skin compiler; the
# table checks that skin/skin_table.h counts as many skins as there are.
if(NOT TESSAVOID_SKINC)
  message(FATAL_ERROR "TESSAVOID_SKINC must name the host's skinc (the top-level build passes it)")
endif()
file(GLOB SKIN_SOURCES ${CMAKE_SOURCE_DIR}/resources/skins/skin*.txt)
list(SORT SKIN_SOURCES)
set(SKIN_TABLE_CPP ${CMAKE_BINARY_DIR}/skin_table.cpp)
add_custom_command(OUTPUT ${SKIN_TABLE_CPP}
  COMMAND ${TESSAVOID_SKINC} --table ${SKIN_TABLE_CPP} ${SKIN_SOURCES}
  DEPENDS ${SKIN_SOURCES} ${TESSAVOID_SKINC}
  COMMENT "Compiling the built-in skins")

configure_file(resources/app.rc.in ${CMAKE_BINARY_DIR}/app.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/app.rc PROPERTIES
  OBJECT_DEPENDS "${APP_ICON};${CMAKE_SOURCE_DIR}/resources/app.manifest;${SKIN_ENGINE_DLL}")


add_library(tessavoid_platform STATIC
  platform/gbk.cpp
  platform/edit_box.cpp
  platform/message_box.cpp
  platform/module_path.cpp
  platform/clipboard.cpp
  platform/shell.cpp
  platform/http_read.cpp
  platform/file_system.cpp
  platform/library.cpp
  platform/wininet_api.cpp
  platform/oleacc_api.cpp
  platform/accessible_name.cpp
)
target_include_directories(tessavoid_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(tessavoid_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(tessavoid_platform PUBLIC tessavoid_core)

# The program without its page addresses, so that the tests can link a copy
# that checks an https version page.
add_library(tessavoid_program OBJECT
  app/main.cpp
  app/program.cpp
  app/main_window.cpp
  app/keyboard.cpp
  app/event_bindings.cpp
  app/window_layout.cpp
  app/main_window_class.cpp
  app/out_of_memory.cpp
  app/control_factory.cpp
  app/accessible_names.cpp
  app/generate_list.cpp
  app/remove_duplicate_lines.cpp
  app/copy_list.cpp
  online/forum_link.cpp
  online/version_gate.cpp
  skin/skin_deployment.cpp
  skin/skin_engine.cpp
  skin/guarded_call.cpp
  ${SKIN_TABLE_CPP}
  ${CMAKE_BINARY_DIR}/app.rc
)
target_link_libraries(tessavoid_program PRIVATE tessavoid_core tessavoid_platform)
add_dependencies(tessavoid_program skin_engine)

# TessavoID.exe, or a copy of it under another target name, checking
# `version_page_url`.
function(tessavoid_program_exe target version_page_url)
  add_executable(${target} WIN32 ${CMAKE_SOURCE_DIR}/online/page_addresses.cpp)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME TessavoID)
  target_compile_definitions(${target} PRIVATE
    TESSAVOID_VERSION_PAGE_URL="${version_page_url}"
    TESSAVOID_FORUM_PAGE_URL="${TESSAVOID_FORUM_PAGE_URL}")
  # Only libraries that Windows always takes from System32 are imported; the
  # others (wininet, oleacc) are loaded at run time from there (platform/).
  target_link_libraries(${target} PRIVATE tessavoid_program tessavoid_core tessavoid_platform
                        ole32 shell32 oleaut32 uuid comctl32 ${TESSAVOID_STATIC_LINK})
  target_link_options(${target} PRIVATE -municode -mwindows)
endfunction()
tessavoid_program_exe(TessavoID "${TESSAVOID_VERSION_PAGE_URL}")

add_subdirectory(tests/e2e)
