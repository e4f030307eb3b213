# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` last (pkg/windows/release.cmake sets strip and
# objdump): strips the DLLs copied into the Windows folder, then fails the
# install when the program or the platform plugin loads a DLL that is
# neither in the folder nor part of Windows.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE libraries "${folder}/*.dll")
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${strip} --strip-unneeded ${library} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${objdump})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${folder}/morvalen.exe"
  MODULES "${folder}/platforms/qwindows.dll"
  DIRECTORIES "${folder}"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR missing
  # Windows' own libraries, which every Windows has.
  PRE_EXCLUDE_REGEXES
    "^api-ms-win-" "^ext-ms-"
    "^(advapi32|authz|bcrypt|comctl32|comdlg32|crypt32|d3d9|d3d11|d3d12|dwmapi|dwrite|dxgi)\\.dll$"
    "^(gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ntdll|ole32|oleaut32|setupapi|shcore)\\.dll$"
    "^(shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32)\\.dll$")
# CMake looks names up in lower case, and this file system tells case apart;
# Windows does not: Qt6Core.dll serves qt6core.dll.
file(GLOB_RECURSE present RELATIVE "${folder}" "${folder}/*.dll")
list(TRANSFORM present TOLOWER)
list(TRANSFORM present REPLACE "^.*/" "")
foreach(library IN LISTS missing)
  string(TOLOWER "${library}" library)
  list(FIND present "${library}" at)
  if(at GREATER -1)
    list(APPEND found "${library}")
  else()
    list(APPEND lacking "${library}")
  endif()
endforeach()
if(lacking)
  message(FATAL_ERROR "The Windows folder lacks libraries the program loads: ${lacking}")
endif()
list(LENGTH found count)
message(STATUS "Every library the program loads is in the folder or part of Windows (${count} bundled)")
