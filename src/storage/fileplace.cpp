// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace FilePlace {

namespace {

// As deep as QSaveFile follows a chain of links.
constexpr int MostLinks = 128;

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif

// A file as the disk knows it, whatever its names: the volume and the
// file's number on it.
struct Identity
{
    quint64 volume = 0;
    quint64 file = 0;
    bool operator==(const Identity &) const = default;
};

// The file the path leads to, links followed; none where there is none.
std::optional<Identity> identity(const QString &path)
{
#ifdef Q_OS_WIN
    // No access asked for: a file held open by another program, even with
    // no sharing at all, is still found. A folder opens only this way.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool read = GetFileInformationByHandle(handle, &info) != FALSE;
    CloseHandle(handle);
    if (!read)
        return std::nullopt;
    return Identity { info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow };
#else
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity { quint64(status.st_dev), quint64(status.st_ino) };
#endif
}

// The name a write to `path` ends at: each link followed, even to a file
// not there yet, in its folder as the disk names it.
QString endOfLinks(const QString &path)
{
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int depth = 0; depth < MostLinks && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

} // namespace

Kind kind(const QString &path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Nothing;
    return info.isFile() ? Kind::RegularFile : Kind::Other;
#else
    // stat() looks without opening: nothing waits, not even on a FIFO.
    // What cannot be looked at is left to the reader to find unreadable.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Kind::Nothing;
    return S_ISREG(status.st_mode) ? Kind::RegularFile : Kind::Other;
#endif
}

bool isOwnFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool mayBeMade(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isFile());
}

bool sameFile(const QString &target, const QString &kept)
{
    if (target.isEmpty() || kept.isEmpty())
        return false;
    const std::optional<Identity> written = identity(target);
    const std::optional<Identity> keeping = identity(kept);
    if (written && keeping)
        return *written == *keeping;
    // One is not there yet (a database's log comes and goes): the same
    // file once made if the links lead to the same name.
    return endOfLinks(target).compare(endOfLinks(kept), names) == 0;
}

bool sameAsAny(const QString &target, const QStringList &kept)
{
    for (const QString &file : kept) {
        if (sameFile(target, file))
            return true;
    }
    return false;
}

} // namespace FilePlace
