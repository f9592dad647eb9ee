# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, and removes the program, unless it imports only libraries that come with
# Windows 10 and 11:
# cmake -D objdump=OBJDUMP -D program=EXE -P windows-imports.cmake
cmake_minimum_required(VERSION 3.25)
set(windows_own
    advapi32 authz bcrypt comdlg32 crypt32 d2d1 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
    kernel32 mpr msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32
    userenv uxtheme version winmm winspool ws2_32 wtsapi32)
execute_process(COMMAND ${objdump} -p ${program} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(foreign)
set(names)
foreach(line IN LISTS imports)
    string(REGEX REPLACE "DLL Name: (.+)\\.[a-zA-Z]+$" "\\1" name "${line}")
    string(TOLOWER "${name}" name)
    list(APPEND names ${name})
    if(NOT name IN_LIST windows_own AND NOT name MATCHES "^api-ms-win-")
        list(APPEND foreign ${name})
    endif()
endforeach()
if(foreign)
    # Taken away, so that the next build links it again rather than keeping it.
    file(REMOVE ${program})
    message(FATAL_ERROR "${program} needs libraries that Windows does not have: ${foreign}")
endif()
list(JOIN names " " names)
message(STATUS "${program} imports only Windows' own libraries: ${names}")
