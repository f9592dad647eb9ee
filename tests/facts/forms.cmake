# SPDX-License-Identifier: GPL-3.0-or-later
# The facts' reader (cmake/facts.cmake) on a file of the test's own: writes its facts.sh
# and facts.json into OUT/generated, or fails as the build would.
# Usage: cmake -D FACTS=FILE -D OUT=FOLDER -P forms.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/facts.cmake)
set(NUMORA_FACTS ${FACTS})
set(CMAKE_BINARY_DIR ${OUT})
numora_fact_forms()
