# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The documents a Debian package must carry, made from their sources in the
# tree and installed by `cmake --install` (and so by the .deb):
#   share/doc/welmora/copyright       packaging/copyright.in + .reuse/dep5
#   share/doc/welmora/changelog.gz    packaging/changelog.in
#   share/man/man6/welmora.6.gz       man/welmora.6 (Polish)
#   share/man/en/man6/welmora.6.gz    man/en/welmora.6 (English)
#   share/man/uk/man6/welmora.6.gz    man/uk/welmora.6 (Ukrainian)
# Compressed with gzip -9n, as Debian wants: best compression, and no name
# or time stamp inside, so the same sources give the same bytes.
# Included by the top-level CMakeLists.txt once the project's version,
# WELMORA_HOMEPAGE and CPACK_PACKAGE_CONTACT are set.

find_program(WELMORA_GZIP gzip REQUIRED)

set(WELMORA_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/welmora")
set(welmora_docs_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")

# Writes a template with its @VARIABLES@ filled in, leaving out its lines
# that start with "#": the licence header and notes, for which neither a
# Debian changelog nor a copyright file has a place.
function(welmora_configure_template input output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
    file(READ "${input}" text)
    string(REGEX REPLACE "\n#[^\n]*" "" text "\n${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
endfunction()

# The files that cannot say their own licence are listed once, in
# .reuse/dep5; the copyright file takes over its Files paragraphs as they
# stand (everything after its header paragraph).
set(reuse_dep5 "${CMAKE_CURRENT_SOURCE_DIR}/.reuse/dep5")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${reuse_dep5}")
file(READ "${reuse_dep5}" WELMORA_REUSE_DEP5_FILES)
string(FIND "${WELMORA_REUSE_DEP5_FILES}" "\nFiles:" first_files)
if(first_files LESS 0)
    message(FATAL_ERROR "${reuse_dep5} has no Files paragraph")
endif()
math(EXPR first_files "${first_files} + 1")
string(SUBSTRING "${WELMORA_REUSE_DEP5_FILES}" ${first_files} -1 WELMORA_REUSE_DEP5_FILES)
string(STRIP "${WELMORA_REUSE_DEP5_FILES}" WELMORA_REUSE_DEP5_FILES)

welmora_configure_template("${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright.in"
                           "${welmora_docs_out}/copyright")
welmora_configure_template("${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.in"
                           "${welmora_docs_out}/changelog")
# The manual pages keep their roff comments; only the version and the web
# page are filled in.
configure_file(man/welmora.6 "${welmora_docs_out}/man/welmora.6" @ONLY)
configure_file(man/en/welmora.6 "${welmora_docs_out}/man/en/welmora.6" @ONLY)
configure_file(man/uk/welmora.6 "${welmora_docs_out}/man/uk/welmora.6" @ONLY)

set(welmora_gzipped)
foreach(plain changelog man/welmora.6 man/en/welmora.6 man/uk/welmora.6)
    set(file "${welmora_docs_out}/${plain}")
    add_custom_command(OUTPUT "${file}.gz"
        COMMAND ${WELMORA_GZIP} -9nkf "${file}"
        DEPENDS "${file}"
        COMMENT "Compressing ${plain}"
        VERBATIM)
    list(APPEND welmora_gzipped "${file}.gz")
endforeach()
add_custom_target(welmora_docs ALL DEPENDS ${welmora_gzipped})

install(FILES "${welmora_docs_out}/copyright" "${welmora_docs_out}/changelog.gz"
        DESTINATION "${WELMORA_DOC_DIR}")
install(FILES "${welmora_docs_out}/man/welmora.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${welmora_docs_out}/man/en/welmora.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/en/man6")
install(FILES "${welmora_docs_out}/man/uk/welmora.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/uk/man6")
