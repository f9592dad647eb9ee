# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the program imports only libraries that come with Windows 10 and 11:
# cmake -D objdump=OBJDUMP -D program=EXE -P windows-imports.cmake
set(windows_own
    advapi32 authz comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
    ws2_32 wtsapi32 d2d1 crypt32 bcrypt)
execute_process(COMMAND ${objdump} -p ${program} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(foreign)
set(names)
foreach(line IN LISTS imports)
    string(REGEX REPLACE "DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" name "${line}")
    string(TOLOWER "${name}" name)
    list(APPEND names ${name})
    if(NOT name IN_LIST windows_own AND NOT name MATCHES "^api-ms-win-")
        list(APPEND foreign ${name})
    endif()
endforeach()
if(foreign)
    message(FATAL_ERROR "${program} needs libraries that Windows does not have: ${foreign}")
endif()
list(JOIN names " " names)
message(STATUS "${program} imports only Windows' own libraries: ${names}")
