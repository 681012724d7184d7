# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes one .qm from its .ts with lrelease, and fails the build when the
# translation is not whole: an unfinished or untranslated text, or anything
# lrelease warns about (a broken placeholder, a bad encoding). A text left
# in Polish in a Ukrainian window is a fault a child meets, not a detail.
#   cmake -DLRELEASE=... -DTS=... -DQM=... -P lrelease_checked.cmake

execute_process(
    COMMAND "${LRELEASE}" "${TS}" -qm "${QM}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
set(all "${out}${err}")
# lrelease reports "Generated N translation(s) (F finished and U unfinished)"
# and "Ignored N untranslated source text(s)". A .qm that failed the check is
# removed, so that the next build tries again rather than taking it.
if(UNFINISHED AND status EQUAL 0)
    message(WARNING "${all}")
elseif(NOT status EQUAL 0
   OR NOT all MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)"
   OR all MATCHES "untranslated" OR all MATCHES "[Ww]arning" OR all MATCHES "[Ee]rror")
    file(REMOVE "${QM}")
    message(FATAL_ERROR "${TS} is not whole:\n${all}")
endif()
