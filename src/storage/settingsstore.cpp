// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include "storage/fileplace.h"
#include "storage/keptoptions.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

#ifdef Q_OS_WIN
const QString userKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Welmora");
const QString adminKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Policies\\Welmora");
#endif

const QString fileInFolder = QStringLiteral("Welmora/welmora.conf");

// A keep takes milliseconds; a lock file older than this was left behind.
constexpr int StaleLockMs = 1000;

// The first administrator's file in the configuration folders, as the
// freedesktop.org base directories have them.
QString adminFileOnXdg()
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString path = QDir(dir).filePath(fileInFolder);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    m_native = true;
    m_userFile = userKey;
    m_adminFile = adminKey;
#else
    m_userFile = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(fileInFolder);
    m_adminFile = adminFileOnXdg();
#endif
}

SettingsStore::SettingsStore(const QString &userPlace, const QString &adminPlace, Kind kind)
    : m_userFile(userPlace)
    , m_adminFile(adminPlace)
    , m_native(kind == Kind::RegistryKeys)
{
}

QString SettingsStore::userPlace() const
{
    return m_native ? m_userFile : QDir::toNativeSeparators(m_userFile);
}

QStringList SettingsStore::files() const
{
    if (m_native)
        return {};
    QStringList files;
    for (const QString &file : { m_userFile, m_adminFile }) {
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

namespace {

std::unique_ptr<QSettings> openPlace(const QString &place, bool native)
{
    return std::make_unique<QSettings>(place, native ? QSettings::NativeFormat : QSettings::IniFormat);
}

// QSettings reads its file as it is made, and on a FIFO in the file's
// place it would wait for ever: the program would never start. Only a
// file, or a link to one, is read or written over.
bool isNoFile(const QString &place, bool native)
{
    return !native && FilePlace::kind(place) == FilePlace::Kind::Other;
}

} // namespace

SettingsStore::Start SettingsStore::load() const
{
    Start start;
    const OptionSet::Values programs = OptionSet().values();
    start.defaults = programs;

    if (isNoFile(m_adminFile, m_native)) {
        start.problems << KeptOptions::cannotBeRead(QDir::toNativeSeparators(m_adminFile));
    } else if (!m_adminFile.isEmpty()) {
        const auto admin = openPlace(m_adminFile, m_native);
        const KeptOptions::Reading reading =
            KeptOptions::read(*admin, programs, QDir::toNativeSeparators(m_adminFile), true);
        start.defaults = reading.values;
        start.locked = reading.locked;
        start.language = reading.language;
        start.showFeedback = reading.showFeedback.value_or(false);
        start.anythingKept = reading.given > 0;
        start.problems << reading.problems;
    }
    start.values = start.defaults;

    // Under the lock the user's options are not even read: whatever they
    // say, the administrator's stand.
    if (!start.locked && isNoFile(m_userFile, m_native)) {
        start.problems << KeptOptions::cannotBeRead(QDir::toNativeSeparators(m_userFile));
    } else if (!start.locked && !m_userFile.isEmpty()) {
        const auto user = openPlace(m_userFile, m_native);
        const KeptOptions::Reading reading =
            KeptOptions::read(*user, start.defaults, QDir::toNativeSeparators(m_userFile), false);
        start.values = reading.values;
        if (!reading.language.isEmpty())
            start.language = reading.language;
        if (reading.showFeedback)
            start.showFeedback = *reading.showFeedback;
        start.anythingKept = start.anythingKept || reading.given > 0;
        start.problems << reading.problems;
    }
    return start;
}

bool SettingsStore::keep(const OptionSet::Values &values)
{
    return writeUserPlace([&values](QSettings &user) { KeptOptions::write(user, values); });
}

bool SettingsStore::keepLanguage(const QString &code)
{
    return writeUserPlace([&code](QSettings &user) {
        const QString key = QString::fromLatin1(KeptOptions::LanguageKey);
        if (code.isEmpty())
            user.remove(key);
        else
            user.setValue(key, code);
    });
}

bool SettingsStore::keepFeedback(bool on)
{
    return writeUserPlace([on](QSettings &user) { user.setValue(QString::fromLatin1(KeptOptions::FeedbackKey), on); });
}

bool SettingsStore::writeUserPlace(const std::function<void(QSettings &)> &change)
{
    if (m_userFile.isEmpty() || isNoFile(m_userFile, m_native))
        return false;
    // QSettings writes a whole new file and puts it in the old one's place
    // in one step, under a lock file of its own. A run killed just as it
    // made that lock file leaves it empty, and QSettings would wait half a
    // minute for it to grow stale: an empty one is stale after a second.
    // (A lock that names a process no longer running is stale at once.)
    if (!m_native) {
        QLockFile leftOver(m_userFile + QStringLiteral(".lock"));
        leftOver.setStaleLockTime(StaleLockMs);
        if (leftOver.tryLock(2 * StaleLockMs))
            leftOver.unlock();
    }
    const auto user = openPlace(m_userFile, m_native);
    change(*user);
    user->sync();
    return user->status() == QSettings::NoError;
}
