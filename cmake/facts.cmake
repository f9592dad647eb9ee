# SPDX-License-Identifier: GPL-3.0-or-later
# The one reader of data/facts.ini: the facts of one section as C++ constants in the
# namespace of that name, in <build>/generated/SECTION/Facts.h, which TARGET and its users
# include as "SECTION/Facts.h" (numora_facts); and every fact for the scripts and the
# browser tests, in <build>/generated/facts.sh and facts.json (numora_fact_forms). Written
# again when the file changes (CMake then runs again).
set(NUMORA_FACTS ${CMAKE_CURRENT_LIST_DIR}/../data/facts.ini)

function(numora_facts target section)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMORA_FACTS})
    file(STRINGS ${NUMORA_FACTS} lines ENCODING UTF-8)
    set(current "")
    set(constants "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[([a-z]+)\\]$")
            set(current ${CMAKE_MATCH_1})
        elseif(line MATCHES "^([A-Za-z]+) = (.+)$")
            if(current STREQUAL section)
                set(name ${CMAKE_MATCH_1})
                set(value ${CMAKE_MATCH_2})
                if(value MATCHES "^[0-9]+$")
                    string(APPEND constants "inline constexpr int ${name} = ${value};\n")
                elseif(value MATCHES "[\"]" OR value MATCHES "\\\\[^rn]")
                    message(FATAL_ERROR "${NUMORA_FACTS}: ${name}: a text may hold no quote and no backslash but \\r and \\n")
                else()
                    string(APPEND constants
                        "inline constexpr std::string_view ${name} = \"${value}\";\n")
                endif()
            endif()
        elseif(NOT line MATCHES "^(#.*)?$")
            message(FATAL_ERROR "${NUMORA_FACTS}: not a fact: ${line}")
        endif()
    endforeach()
    if(constants STREQUAL "")
        message(FATAL_ERROR "${NUMORA_FACTS}: no section [${section}]")
    endif()
    set(generated ${CMAKE_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/${section}/Facts.h CONTENT
"// Generated from data/facts.ini by cmake/facts.cmake: change the facts there.
#pragma once

#include <string_view>

namespace ${section} {

${constants}
}
" @ONLY)
    target_include_directories(${target} PUBLIC ${generated})
endfunction()

# Every fact by its name, for the scripts (bash assignments, a text in $'...', where \r
# and \n are a carriage return and a line feed) and for the browser tests (JSON, where
# they are the same). numora_facts has checked each line: a text holds no double quote
# and no backslash but \r and \n.
function(numora_fact_forms)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMORA_FACTS})
    file(STRINGS ${NUMORA_FACTS} lines ENCODING UTF-8)
    set(shell "")
    set(json "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z]+) = (.+)$")
            set(name ${CMAKE_MATCH_1})
            set(value ${CMAKE_MATCH_2})
            if(NOT json STREQUAL "")
                string(APPEND json ",\n")
            endif()
            if(value MATCHES "^[0-9]+$")
                string(APPEND shell "${name}=${value}\n")
                string(APPEND json "    \"${name}\": ${value}")
            else()
                string(REPLACE "'" "\\'" quoted "${value}")
                string(APPEND shell "${name}=$'${quoted}'\n")
                string(APPEND json "    \"${name}\": \"${value}\"")
            endif()
        endif()
    endforeach()
    set(generated ${CMAKE_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/facts.sh CONTENT
"# Generated from data/facts.ini by cmake/facts.cmake: change the facts there.
${shell}" @ONLY)
    file(CONFIGURE OUTPUT ${generated}/facts.json CONTENT "{\n${json}\n}\n" @ONLY)
endfunction()
