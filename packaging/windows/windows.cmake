# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: welmora.exe, a window program (no console) that
# carries its icon, its version, its manifest and Qt's Polish texts.

set_target_properties(welmora PROPERTIES WIN32_EXECUTABLE ON)

# The icon, the version resource and the manifest.
set(WELMORA_WINDOWS_DIR "${CMAKE_CURRENT_LIST_DIR}")
string(REPLACE "." "," WELMORA_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
configure_file("${CMAKE_CURRENT_LIST_DIR}/welmora.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc" @ONLY)
target_sources(welmora PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc")
set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/welmora.rc" APPEND PROPERTY OBJECT_DEPENDS
    "${CMAKE_CURRENT_LIST_DIR}/welmora.ico" "${CMAKE_CURRENT_LIST_DIR}/welmora.manifest")

# Qt's own Polish texts (its dialogs' buttons), from the Qt that is linked
# in: there is no Qt folder on the user's machine to find them in.
qt_add_resources(welmora "welmora_qt_translations"
    PREFIX "/i18n"
    BASE "${QT6_INSTALL_PREFIX}/translations"
    FILES "${QT6_INSTALL_PREFIX}/translations/qtbase_pl.qm")
