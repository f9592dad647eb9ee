# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program is numora.exe alone. Qt is linked in statically, with its Windows
# platform and style plugins; Qt's French texts are compiled in, with a qt.conf that
# points Qt at them; so are the icon, the version and the manifest that Explorer, the
# Start menu and the list of programs read.
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)

# Qt looks for qt.conf at :/qt/etc/qt.conf before looking beside the program.
file(CONFIGURE OUTPUT ${windows_dir}/qt.conf CONTENT "[Paths]\nTranslations = :/translations\n")
numora_add_resources(numora qt_conf PREFIX /qt/etc BASE ${windows_dir} FILES ${windows_dir}/qt.conf)
# The catalogue is the same file for every platform of this version.
find_file(qtbase_fr qtbase_fr.qm PATHS /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
cmake_path(GET qtbase_fr PARENT_PATH translations_dir)
numora_add_resources(numora qt_french PREFIX /translations BASE ${translations_dir} FILES ${qtbase_fr})

# The icon at the sizes Windows shows: the list view, the Start menu, the taskbar and
# Explorer's large icons; the largest kept as PNG inside the icon, as Windows does.
set(icon ${windows_dir}/numora.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 256)
    set(png ${windows_dir}/numora-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:render_pictures> --png ${size} ${png} ${CMAKE_CURRENT_SOURCE_DIR}/icons/numora.svg)
endforeach()
list(POP_BACK icon_pngs largest)
add_custom_command(OUTPUT ${icon}
    ${icon_commands}
    COMMAND icotool -c -o ${icon} ${icon_pngs} -r ${largest}
    DEPENDS render_pictures icons/numora.svg
    COMMENT "Drawing the program's icon")

string(REPLACE "." "," NUMORA_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(NUMORA_VERSION_QUAD "${PROJECT_VERSION}.0")
set(manifest ${windows_dir}/numora.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/numora.manifest ${manifest} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/numora.rc.in ${windows_dir}/numora.rc @ONLY)
target_sources(numora PRIVATE ${windows_dir}/numora.rc)
set_source_files_properties(${windows_dir}/numora.rc PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")

# One file: the build fails if numora.exe needs a library that Windows does not have, or
# lacks a plugin of Qt.
add_custom_command(TARGET numora POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D objdump=${CMAKE_OBJDUMP} -D program=$<TARGET_FILE:numora>
        -P ${PROJECT_SOURCE_DIR}/cmake/windows-check.cmake)

# The compiler's own libraries linked in too; no symbols; no link time in the header, so
# that two builds of one commit give the same file. The link strips, not the install:
# strip would write its own time into the header.
target_link_options(numora PRIVATE -static -s -Wl,--no-insert-timestamp)

install(TARGETS numora RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION .)
