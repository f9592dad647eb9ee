# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, and removes the program, unless it is whole: it imports only libraries that come
# with Windows 10 and 11, and Qt's Windows platform, style and printer plugins are linked in
# (without the platform plugin it would start with no window at all):
# cmake -D objdump=OBJDUMP -D program=EXE -P windows-check.cmake
cmake_minimum_required(VERSION 3.25)
set(windows_own
    advapi32 authz bcrypt comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32
    imm32 kernel32 mpr msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi
    user32 userenv uxtheme version winmm winspool ws2_32 wtsapi32)
execute_process(COMMAND ${objdump} -p ${program} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(faults)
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
    list(APPEND faults "it needs libraries that Windows does not have: ${foreign}")
endif()
# A plugin linked in carries its class's name (Qt 6.4's Vista style is Qt 6.8's modern
# Windows style).
foreach(plugin "QWindowsIntegrationPlugin" "QWindowsVistaStylePlugin|QModernWindowsStylePlugin"
        "QWindowsPrinterSupportPlugin")
    file(STRINGS ${program} found REGEX "${plugin}" LIMIT_COUNT 1)
    if(NOT found)
        list(APPEND faults "Qt's plugin ${plugin} is not linked in")
    endif()
endforeach()
if(faults)
    # Taken away, so that the next build links it again rather than keeping it.
    file(REMOVE ${program})
    list(JOIN faults "; " faults)
    message(FATAL_ERROR "${program} is not whole: ${faults}")
endif()
list(JOIN names " " names)
message(STATUS "${program} imports only Windows' own libraries (${names}) and has Qt's plugins")
