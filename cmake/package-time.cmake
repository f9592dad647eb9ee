# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack: the package's files carry the time of the commit they were built from
# (unless SOURCE_DATE_EPOCH says otherwise), so that two builds of one commit, in any
# folder and at any time, give the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_NUMORA_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status
        ERROR_QUIET)
    if(status EQUAL 0 AND commit_time)
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
