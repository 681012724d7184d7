# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: welmora.exe, a window program (no console) that
# carries its icon, its version, its manifest and Qt's texts in its languages.

set_target_properties(welmora PROPERTIES WIN32_EXECUTABLE ON)
# What users get carries no debugging symbols.
target_link_options(welmora PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)

# The icon, the version resource and the manifest.
set(WELMORA_WINDOWS_DIR "${CMAKE_CURRENT_LIST_DIR}")
string(REPLACE "." "," WELMORA_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
configure_file("${CMAKE_CURRENT_LIST_DIR}/welmora.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc" @ONLY)
target_sources(welmora PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc")
set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc" APPEND PROPERTY OBJECT_DEPENDS
    "${CMAKE_CURRENT_LIST_DIR}/welmora.ico" "${CMAKE_CURRENT_LIST_DIR}/welmora.manifest")

# Qt's own texts (its dialogs' buttons) in each language the program speaks,
# carried in the program and the tests, which link its core: there is no Qt
# folder on the user's machine to find them in. They are the host's, from the
# same Qt release as the one linked in.
set(welmora_qt_qm_dir /usr/share/qt6/translations)
set(welmora_qt_qm_files)
foreach(code pl ${WELMORA_LANGUAGE_CODES})
    if(EXISTS "${welmora_qt_qm_dir}/qtbase_${code}.qm")
        file(SIZE "${welmora_qt_qm_dir}/qtbase_${code}.qm" size)
        # English is Qt's own: its file is empty.
        if(size GREATER 100)
            list(APPEND welmora_qt_qm_files "${welmora_qt_qm_dir}/qtbase_${code}.qm")
        endif()
    endif()
endforeach()
qt_add_resources(welmora_core "welmora_qt_translations"
    PREFIX "/i18n"
    BASE "${welmora_qt_qm_dir}"
    FILES ${welmora_qt_qm_files})

# make windows: the installer and a portable .zip beside the .exe.
find_program(WELMORA_MAKENSIS makensis REQUIRED)
set(WELMORA_SETUP "${CMAKE_BINARY_DIR}/welmora-${PROJECT_VERSION}-setup.exe")
set(WELMORA_PORTABLE "${CMAKE_BINARY_DIR}/welmora-${PROJECT_VERSION}-portable.zip")
set(WELMORA_LICENSE "${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt")
add_custom_command(OUTPUT "${WELMORA_SETUP}"
    COMMAND "${WELMORA_MAKENSIS}" -V2 -INPUTCHARSET UTF8
            "-DVERSION=${PROJECT_VERSION}" "-DEXE=$<TARGET_FILE:welmora>"
            "-DLICENSE=${WELMORA_LICENSE}" "-DICON=${CMAKE_CURRENT_LIST_DIR}/welmora.ico"
            "-DOUTFILE=${WELMORA_SETUP}" "${CMAKE_CURRENT_LIST_DIR}/welmora.nsi"
    DEPENDS welmora "${CMAKE_CURRENT_LIST_DIR}/welmora.nsi" "${WELMORA_LICENSE}"
    VERBATIM)
configure_file("${CMAKE_CURRENT_LIST_DIR}/README.txt.in" "${CMAKE_BINARY_DIR}/portable/README.txt" @ONLY NEWLINE_STYLE CRLF)
configure_file("${WELMORA_LICENSE}" "${CMAKE_BINARY_DIR}/portable/LICENSE.txt" COPYONLY)
add_custom_command(OUTPUT "${WELMORA_PORTABLE}"
    COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:welmora>" "${CMAKE_BINARY_DIR}/portable/welmora.exe"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${CMAKE_BINARY_DIR}/portable"
            "${CMAKE_COMMAND}" -E tar cf "${WELMORA_PORTABLE}" --format=zip welmora.exe LICENSE.txt README.txt
    DEPENDS welmora "${CMAKE_BINARY_DIR}/portable/README.txt"
    VERBATIM)
add_custom_target(welmora_windows_packages ALL DEPENDS "${WELMORA_SETUP}" "${WELMORA_PORTABLE}")
