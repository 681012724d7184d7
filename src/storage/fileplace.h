// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What stands at a path, as a program reading or writing there meets it:
// symbolic links are followed to the end, as QFile and QSaveFile follow
// them, also where the last one leads to nothing yet.
namespace FilePlace {

enum class Kind {
    // Nothing yet (or a link to nothing): a write makes a file.
    Nothing,
    RegularFile,
    // A folder, a FIFO, a device, a socket: nothing to read settings from
    // or keep them in. Reading a FIFO waits for a writer that never comes.
    Other,
};
Kind kind(const QString &path);

// A file this program may take for one it made: a regular file itself,
// not a link to one.
bool isOwnFile(const QString &path);
// Whether a file of the program's own may be written at `path`: nothing is
// there (not even a link leading nowhere), or a file of its own.
bool mayBeMade(const QString &path);

// Whether writing to `target` writes into `kept`: the same file under
// another name, through a symbolic link or a linked folder, or a hard link
// to it; also where neither is there yet, by the names the links lead to.
bool sameFile(const QString &target, const QString &kept);
// Whether `target` is the same file as any of `kept`.
bool sameAsAny(const QString &target, const QStringList &kept);

} // namespace FilePlace
