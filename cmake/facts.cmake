# SPDX-License-Identifier: GPL-3.0-or-later
# The one reader of data/facts.ini: the facts of one section as C++ constants in the
# namespace of that name, in <build>/generated/SECTION/Facts.h, which TARGET and its users
# include as "SECTION/Facts.h" (numora_facts); and every fact for the scripts and the
# browser tests, in <build>/generated/facts.sh and facts.json (numora_fact_forms). Written
# again when the file changes (CMake then runs again).
set(NUMORA_FACTS ${CMAKE_CURRENT_LIST_DIR}/../data/facts.ini)

# Reads and checks data/facts.ini: sets facts_names, the facts in their order, and for
# each NAME facts_NAME_section and facts_NAME_value, in the caller's scope.
function(numora_read_facts)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMORA_FACTS})
    file(STRINGS ${NUMORA_FACTS} lines ENCODING UTF-8)
    set(current "")
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[([a-z]+)\\]$")
            set(current ${CMAKE_MATCH_1})
        elseif(line MATCHES "^([A-Za-z]+) = (.+)$")
            set(name ${CMAKE_MATCH_1})
            set(value ${CMAKE_MATCH_2})
            if(NOT value MATCHES "^[0-9]+$" AND (value MATCHES "[\"]" OR value MATCHES "\\\\[^rn]"))
                message(FATAL_ERROR "${NUMORA_FACTS}: ${name}: a text may hold no quote and no backslash but \\r and \\n")
            endif()
            list(APPEND names ${name})
            set(facts_${name}_section ${current} PARENT_SCOPE)
            set(facts_${name}_value "${value}" PARENT_SCOPE)
        elseif(NOT line MATCHES "^(#.*)?$")
            message(FATAL_ERROR "${NUMORA_FACTS}: not a fact: ${line}")
        endif()
    endforeach()
    set(facts_names ${names} PARENT_SCOPE)
endfunction()

function(numora_facts target section)
    numora_read_facts()
    set(constants "")
    foreach(name IN LISTS facts_names)
        if(facts_${name}_section STREQUAL section)
            set(value "${facts_${name}_value}")
            if(value MATCHES "^[0-9]+$")
                string(APPEND constants "inline constexpr int ${name} = ${value};\n")
            else()
                string(APPEND constants
                    "inline constexpr std::string_view ${name} = \"${value}\";\n")
            endif()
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
# they are the same).
function(numora_fact_forms)
    numora_read_facts()
    set(shell "")
    set(json "")
    foreach(name IN LISTS facts_names)
        set(value "${facts_${name}_value}")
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
    endforeach()
    set(generated ${CMAKE_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/facts.sh CONTENT
"# Generated from data/facts.ini by cmake/facts.cmake: change the facts there.
${shell}" @ONLY)
    file(CONFIGURE OUTPUT ${generated}/facts.json CONTENT "{\n${json}\n}\n" @ONLY)
endfunction()
