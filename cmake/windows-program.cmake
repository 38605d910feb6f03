# The Windows side: the layers that need Windows, TessavoID.exe, the tools,
# the Wine harness with the end-to-end test driver and the benchmarks that
# run under Wine.
enable_language(RC)
add_subdirectory(resources)
add_subdirectory(skin_engine)
add_subdirectory(app)

# TessavoID.exe, or a copy of it under another target name, checking the
# version page of `page_addresses` (made by tessavoid_page_addresses).
function(tessavoid_program_exe target page_addresses)
  add_executable(${target} WIN32)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME TessavoID
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # It imports kernel32 and the C runtime alone. The other system libraries
  # are loaded from System32 at its entry point (platform/system_imports.h),
  # wininet and oleacc when they are first used (platform/).
  target_link_libraries(${target} PRIVATE tessavoid_program_entry tessavoid_system_imports
                        ${page_addresses} tessavoid_resources tessavoid_app ${TESSAVOID_STATIC_LINK})
  target_link_options(${target} PRIVATE -municode -mwindows -Wl,-e,_TessavoidEntry)
endfunction()
tessavoid_program_exe(TessavoID tessavoid_page_addresses)

add_subdirectory(tools)
add_subdirectory(wine_harness)
add_subdirectory(tests/e2e)
add_subdirectory(bench)
