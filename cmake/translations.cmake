# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in other languages than Polish, its source language:
#   translations/welmora_<language>.ts   the texts, kept with lupdate
#   resources/sounds/<language>/*.wav    the spoken clips
# Each .ts becomes :/i18n/welmora_<language>.qm, each clip
# :/sounds/<language>/<name>.wav.
#
# `cmake --build <dir> --target welmora_update_translations` brings every
# .ts up to date with the sources (new texts come in unfinished, and the
# build fails until they are translated). A new language starts with
#   lupdate src -ts translations/welmora_<language>.ts -locations none -no-obsolete

set(WELMORA_QT_BIN_HINTS /usr/lib/qt6/bin)
if(DEFINED QT6_INSTALL_PREFIX AND DEFINED QT6_INSTALL_BINS)
    list(APPEND WELMORA_QT_BIN_HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
# The Linguist tools run on the build machine, also for the Windows build.
find_program(WELMORA_LRELEASE lrelease HINTS ${WELMORA_QT_BIN_HINTS} NO_DEFAULT_PATH)
find_program(WELMORA_LRELEASE lrelease REQUIRED)
find_program(WELMORA_LUPDATE lupdate HINTS ${WELMORA_QT_BIN_HINTS} NO_DEFAULT_PATH)
find_program(WELMORA_LUPDATE lupdate REQUIRED)

# While a translation is being written its unfinished texts may stay
# Polish; a build for users never takes one.
option(WELMORA_UNFINISHED_TRANSLATIONS "Build .qm files from translations with unfinished texts" OFF)

file(GLOB WELMORA_TS_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/welmora_*.ts")
# The languages beside Polish: "uk;en".
set(WELMORA_LANGUAGE_CODES)
foreach(ts IN LISTS WELMORA_TS_FILES)
    get_filename_component(name "${ts}" NAME_WE)
    string(REPLACE "welmora_" "" code "${name}")
    list(APPEND WELMORA_LANGUAGE_CODES "${code}")
endforeach()

function(welmora_add_translations target)
    set(qm_dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
    set(qm_files)
    foreach(ts IN LISTS WELMORA_TS_FILES)
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${qm_dir}/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${qm_dir}"
            COMMAND "${CMAKE_COMMAND}" "-DLRELEASE=${WELMORA_LRELEASE}" "-DTS=${ts}" "-DQM=${qm}"
                    "-DUNFINISHED=${WELMORA_UNFINISHED_TRANSLATIONS}"
                    -P "${PROJECT_SOURCE_DIR}/cmake/lrelease_checked.cmake"
            DEPENDS "${ts}" "${PROJECT_SOURCE_DIR}/cmake/lrelease_checked.cmake"
            COMMENT "Checking and compiling ${name}.ts"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    if(qm_files)
        set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
        qt_add_resources(${target} "welmora_translations"
            PREFIX "/i18n"
            BASE "${qm_dir}"
            FILES ${qm_files})
    endif()

    # The clips of each language, uncompressed like the Polish ones.
    file(GLOB clip_dirs LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/resources/sounds/*")
    foreach(dir IN LISTS clip_dirs)
        if(NOT IS_DIRECTORY "${dir}")
            continue()
        endif()
        get_filename_component(language "${dir}" NAME)
        file(GLOB clips CONFIGURE_DEPENDS "${dir}/*.wav")
        if(clips)
            qt_add_resources(${target} "welmora_sounds_${language}"
                PREFIX "/sounds/${language}"
                BASE "${dir}"
                OPTIONS --no-compress
                FILES ${clips})
        endif()
    endforeach()

    add_custom_target(welmora_update_translations
        COMMAND "${WELMORA_LUPDATE}" -silent -locations none -no-obsolete src -ts ${WELMORA_TS_FILES}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Bringing the translations up to date with the sources"
        VERBATIM)
endfunction()
