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
set_target_properties(SkinH_EL PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(SKIN_ENGINE_DLL ${CMAKE_BINARY_DIR}/SkinH_EL.dll)

# SkinTable, compiled from the skin sources by the host's skin compiler.
if(NOT TESSAVOID_SKINC)
  message(FATAL_ERROR "TESSAVOID_SKINC must name the host's skinc (the top-level build passes it)")
endif()
file(GLOB SKIN_SOURCES ${CMAKE_SOURCE_DIR}/resources/skins/skin*.txt)
list(SORT SKIN_SOURCES)
list(LENGTH SKIN_SOURCES SKIN_SOURCE_COUNT)
if(NOT SKIN_SOURCE_COUNT EQUAL 33)
  message(FATAL_ERROR "expected 33 skin sources, found ${SKIN_SOURCE_COUNT}")
endif()
set(SKIN_TABLE_CPP ${CMAKE_BINARY_DIR}/skin_table.cpp)
add_custom_command(OUTPUT ${SKIN_TABLE_CPP}
  COMMAND ${TESSAVOID_SKINC} --table ${SKIN_TABLE_CPP} ${SKIN_SOURCES}
  DEPENDS ${SKIN_SOURCES} ${TESSAVOID_SKINC}
  COMMENT "Compiling the 33 built-in skins")

configure_file(resources/app.rc.in ${CMAKE_BINARY_DIR}/app.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/app.rc PROPERTIES
  OBJECT_DEPENDS "${APP_ICON};${CMAKE_SOURCE_DIR}/resources/app.manifest;${SKIN_ENGINE_DLL}")


add_library(tessavoid_platform STATIC
  platform/gbk.cpp
  platform/edit_box.cpp
  platform/message_box.cpp
  platform/module_path.cpp
  platform/controls.cpp
  platform/clipboard.cpp
  platform/shell.cpp
  platform/http_read.cpp
  platform/file_system.cpp
)
target_include_directories(tessavoid_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(tessavoid_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

add_executable(TessavoID WIN32
  app/main.cpp
  app/program.cpp
  app/main_window.cpp
  app/keyboard.cpp
  app/event_bindings.cpp
  app/window_layout.cpp
  app/window_placement.cpp
  app/out_of_memory.cpp
  app/control_factory.cpp
  namelist/generate_list.cpp
  namelist/wide_list_sink.cpp
  namelist/remove_duplicates.cpp
  namelist/copy_list.cpp
  online/page_addresses.cpp
  online/forum_link.cpp
  online/version_gate.cpp
  skin/skin_deployment.cpp
  skin/guarded_call.cpp
  ${SKIN_TABLE_CPP}
  ${CMAKE_BINARY_DIR}/app.rc
)
target_compile_definitions(TessavoID PRIVATE
  TESSAVOID_VERSION_PAGE_URL="${TESSAVOID_VERSION_PAGE_URL}"
  TESSAVOID_FORUM_PAGE_URL="${TESSAVOID_FORUM_PAGE_URL}")
target_link_libraries(TessavoID PRIVATE tessavoid_core tessavoid_platform ole32 shell32 wininet ${TESSAVOID_STATIC_LINK})
target_link_options(TessavoID PRIVATE -municode -mwindows)
add_dependencies(TessavoID SkinH_EL)

add_subdirectory(tests/e2e)
