# SPDX-License-Identifier: GPL-3.0-or-later
# The tests that prove the program from outside (tests/CMakeLists.txt includes them).
# They run side by side, each with servers, folders and a wine prefix of its own. A
# screen reader test runs alone: there is one Orca per machine ("Une autre instance du
# lecteur d'écran est déjà lancée"), and its speech must not wait behind other work. The
# two that unpack the Debian 13 system take turns, as its first run makes it. Those that
# build the program again take several cores.
set(builder_processors 4)

# The faces of the windows on a real X server, bare and with a desktop's platform theme.
numora_add_test(tst_fonts ON_X none gtk3 LABELS x11 SOURCES ui/tst_fonts.cpp LIBRARIES numora_ui)

# The verdict sounds recorded from a PulseAudio server of the test's own.
numora_add_test(tst_heard OFFSCREEN LABELS sound SOURCES sound/tst_heard.cpp sound/SoundServer.cpp
    sound/SoundServer.h ${fixture} LIBRARIES numora_ui)
target_compile_definitions(tst_heard PRIVATE PLUGIN_DIR="$<TARGET_FILE_DIR:numora_sounds>")
add_dependencies(tst_heard numora_sounds)
set_tests_properties(tst_heard PROPERTIES TIMEOUT 180)

# The built program under a real X server, driven by xdotool.
numora_add_script_test(e2e_play_game e2e/play_game.sh $<TARGET_FILE:numora> LABELS x11)
numora_add_script_test(e2e_endings e2e/endings.sh $<TARGET_FILE:numora> LABELS x11)
numora_add_script_test(command_line e2e/command_line.sh $<TARGET_FILE:numora> ${PROJECT_VERSION}
    LABELS x11)
numora_add_script_test(e2e_paste e2e/paste.sh $<TARGET_FILE:numora> LABELS x11)
numora_add_script_test(e2e_class_options e2e/class_options.sh $<TARGET_FILE:numora> LABELS x11)
# Under the window managers and session variables of the desktops pupils have.
foreach(desktop openbox:LXDE xfwm4:XFCE metacity:GNOME)
    string(REPLACE ":" ";" parts ${desktop})
    list(GET parts 0 manager)
    list(GET parts 1 session)
    string(TOLOWER ${session} session_name)
    numora_add_script_test(e2e_desktop_${session_name} e2e/desktop.sh $<TARGET_FILE:numora>
        ${manager} ${session} LABELS x11)
endforeach()

# The house style of the C++ and of the shell.
numora_add_script_test(format format.sh ${PROJECT_SOURCE_DIR} LABELS format)

# The .deb and the desktop files, checked as a distribution would; the .deb is built
# again, by dpkg-buildpackage.
numora_add_script_test(package package/check_package.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
    LABELS package)
set_tests_properties(package PROPERTIES TIMEOUT 900 PROCESSORS ${builder_processors})

# The Qt-free core cross-built for Windows and run under wine.
numora_add_script_test(windows_core windows/run.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
    LABELS wine)
set_tests_properties(windows_core PROPERTIES TIMEOUT 600)

# The Windows program built here (Qt from Debian's source, once per machine), played under
# wine from its ZIP, and its MSI installed and uninstalled.
find_package(X11 REQUIRED)
add_executable(bells windows/bells.cpp)
target_link_libraries(bells PRIVATE X11::X11)
numora_add_script_test(windows_game windows/play.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:bells>
    LABELS wine)
# The Windows builds write build-windows/ and Qt for Windows in the machine's cache: they
# hold one lock, whatever order they come in.
set_tests_properties(windows_game PROPERTIES TIMEOUT 4500 PROCESSORS ${builder_processors}
    RESOURCE_LOCK windows_build)

# Two builds of one tree give the same .deb and the same ZIP. After the game under wine,
# which builds Qt for Windows on a new machine.
numora_add_script_test(package_reproducible package/reproducible.sh ${PROJECT_SOURCE_DIR}
    LABELS package wine)
set_tests_properties(package_reproducible PROPERTIES TIMEOUT 4500 DEPENDS windows_game
    PROCESSORS ${builder_processors} RESOURCE_LOCK windows_build)

# On Debian 13 as on Debian 12: in a Debian 13 system made once per machine, the build
# without a warning, the Qt tests, the game under X, the package check, and the Debian 12
# package installed and played.
numora_add_script_test(debian13 debian13/run.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} debian13
    LABELS system)
set_tests_properties(debian13 PROPERTIES TIMEOUT 1800 RESOURCE_LOCK debian13_system
    PROCESSORS ${builder_processors})
# What a Windows screen reader is told, through UI Automation under Debian 13's wine 10,
# along the Orca test's path; after the game under wine, which builds numora.exe.
numora_add_script_test(windows_uia debian13/run.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} windows_uia
    LABELS system wine a11y)
# Wine tells the focus moving late under load: on two cores, beside the browsers' proofs, a
# verdict's OK came after the wait for it. It takes the cores of a builder, and so runs
# alone on a small machine.
set_tests_properties(windows_uia PROPERTIES TIMEOUT 1800 DEPENDS windows_game
    RESOURCE_LOCK "debian13_system;windows_build" PROCESSORS ${builder_processors})

# The source package as Debian builds, judges and tests it: sbuild and autopkgtest in
# clean Debian 12 and Debian 13 systems (made once per machine), lintian on Debian 13.
# After the long chains above (the Windows program, the Debian 13 system), which CTest
# starts first in the order they are declared.
foreach(release bookworm trixie)
    numora_add_script_test(source_package_${release} package/source_package.sh ${PROJECT_SOURCE_DIR}
        ${release} ${builder_processors} LABELS package)
    set_tests_properties(source_package_${release} PROPERTIES TIMEOUT 2400
        PROCESSORS ${builder_processors})
endforeach()

# The real screen reader, Orca, follows a whole game played by ear.
numora_add_script_test(screen_reader a11y/screen_reader.sh $<TARGET_FILE:numora> LABELS a11y x11)
# The questions read aloud by the desktop program, heard; silent beside a screen reader.
numora_add_script_test(read_aloud a11y/read_aloud.sh $<TARGET_FILE:numora> LABELS a11y x11 sound speech)
set_tests_properties(screen_reader PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# The class's right answers and review, by ear.
numora_add_script_test(class_options_by_ear a11y/class_options_by_ear.sh $<TARGET_FILE:numora>
    LABELS a11y x11)
set_tests_properties(class_options_by_ear PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)

# The browser version, built into build-web/ by scripts/web.sh: a whole game in each of the
# three engines a class meets, then what is proven once, in Chromium (the tablet's pad,
# the screens, the sounds, offline, the one-file page, axe-core, the accessible names).
set(web_build ${PROJECT_SOURCE_DIR}/build-web)
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_${engine} web/run.sh game.mjs ${engine} ${web_build} LABELS browser)
endforeach()
numora_add_script_test(web_once web/run.sh once.mjs ${web_build} ${PROJECT_BINARY_DIR}/web-screenshots
    LABELS browser)
set_tests_properties(web_once PROPERTIES TIMEOUT 600)
# For every pupil: every control reached by the wheel or a finger and pressed, zoomed to
# 200 % and 400 %, on phones, tablets and the class's screens, with axe-core's WCAG 2.2 AA
# rules, the text at 200 %, the field's edge, forced colours and the icons (Chromium);
# at 200 % and on a phone held sideways in Firefox and WebKit.
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_access_${engine} web/run.sh access.mjs ${engine} ${web_build}
        ${PROJECT_BINARY_DIR}/web-access LABELS browser)
    set_tests_properties(web_access_${engine} PROPERTIES TIMEOUT 900)
endforeach()
# The teacher's options, in each engine: none is today's game; each on, then off again; the
# class link and its QR code read back; a link pasted into an open tab; in Chromium, axe-core
# on what the options add and the sheet printed to PDF.
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_options_${engine} web/run.sh options.mjs ${engine} ${web_build}
        ${PROJECT_BINARY_DIR}/web-options $<TARGET_FILE:render_pictures> LABELS browser)
    set_tests_properties(web_options_${engine} PROPERTIES TIMEOUT 300)
endforeach()
# The teacher's bilan, in each engine: the pupil's name, the end's code read from a
# screenshot and opened in a second browser, three pupils' results and one twice, each
# pupil's part, an earlier version's code, a foreign code, the days, the school year's
# purge, a result taken out, the file for a spreadsheet, the bilan cleared;
# in Chromium, axe-core and the accessibility tree on the bilan, the bilan printed to PDF,
# and numora.html from a file.
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_bilan_${engine} web/run.sh bilan.mjs ${engine} ${web_build}
        ${PROJECT_BINARY_DIR}/web-bilan LABELS browser)
    set_tests_properties(web_bilan_${engine} PROPERTIES TIMEOUT 600)
endforeach()
# The package for a school's platform, in each engine, inside a test platform that serves
# it as Moodle does, with scorm-again's API: a game's score and interactions, LMSFinish
# once, an API that refuses everything, no platform at all, the name from the platform's;
# in Chromium, the class dialog's package checked and played.
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_scorm_${engine} web/run.sh scorm.mjs ${engine} ${web_build}
        ${PROJECT_BINARY_DIR}/web-scorm LABELS browser)
    set_tests_properties(web_scorm_${engine} PROPERTIES TIMEOUT 600)
endforeach()
# The desktop's end code for the teacher, read from a screenshot under X and opened by the
# browser version of this build in Chromium, which names the pupil with the score.
numora_add_script_test(end_code e2e/end_code.sh $<TARGET_FILE:numora> ${web_build}
    ${PROJECT_BINARY_DIR}/desktop-screenshots LABELS x11 browser)
# Bad input never stops the page: a link and a kept options text far too long, a later
# version's link, in each engine; the page's start fuzzed in Chromium.
foreach(engine chromium firefox webkit)
    numora_add_script_test(web_bad_input_${engine} web/run.sh bad_input.mjs ${engine} ${web_build}
        LABELS browser)
endforeach()
# The questions read aloud, heard: Firefox ESR through a speech server of the test's own,
# its sound recorded.
numora_add_script_test(web_read_aloud web/read_aloud.sh ${web_build} LABELS browser sound)
# By ear: Orca follows a whole game in Firefox ESR.
numora_add_script_test(web_screen_reader web/screen_reader.sh ${web_build} LABELS browser a11y)
set_tests_properties(web_screen_reader PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
