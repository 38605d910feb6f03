# cmake -DOBJDUMP=... -DEXE=TessavoID.exe -DENGINE=SkinH_EL.dll -P cmake/import-allow-list-test.cmake
# The loader resolves a static import before any code of the program runs,
# and it resolves the imports of that library in turn, by a search that may
# look in the program's folder first (Windows for a library that is not a
# known one, Wine for one that it is told to take from there, and for the
# imports of its own libraries). So the program imports kernel32 and the C
# runtime alone, which both take from the system, and loads every other
# system library from System32 itself (platform/system_imports.h). The
# engine, which the program loads after those, may import them too: its
# imports are the libraries already loaded.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(core KERNEL32.DLL MSVCRT.DLL)
set(loaded_before_engine USER32.DLL GDI32.DLL)
set(failures 0)
function(check_imports file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${dump}")
  if(NOT names)
    message(FATAL_ERROR "no import table found in ${file}")
  endif()
  # One block of the dump per library: its name, then a line per function.
  string(REGEX REPLACE "DLL Name: " ";DLL Name: " blocks "${dump}")
  foreach(block ${blocks})
    if(NOT block MATCHES "^DLL Name: ([^\r\n]+)")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_1}" name)
    string(TOUPPER "${name}" name)
    if(name IN_LIST ARGN)
      message("${file}: ${name}")
    else()
      string(REGEX MATCHALL "\n\t[0-9a-f]+\t? +[0-9]+ +[A-Za-z0-9_]+" rows "${block}")
      set(functions)
      foreach(row ${rows})
        string(REGEX REPLACE ".* " "" function "${row}")
        list(APPEND functions ${function})
      endforeach()
      string(REPLACE ";" " " functions "${functions}")
      message("${file}: ${name} is not allowed; it gives ${functions} "
              "(for the program: add them to platform/system_imports.cpp)")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
check_imports(${EXE} ${core})
check_imports(${ENGINE} ${core} ${loaded_before_engine})
if(failures)
  message(FATAL_ERROR "${failures} imports of libraries outside the allow-list")
endif()
