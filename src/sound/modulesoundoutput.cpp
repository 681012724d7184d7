// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulesoundoutput.h"

#include "soundmodule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

// Hands sounds on to an output obtained from a loader function that the constructor only stores.
// The play calls fetch their target through output(), which runs load() first, so an earlier
// load() merely moves the wait. pluginLoader() makes such a loader for a Qt plugin.
ModuleSoundOutput::ModuleSoundOutput(Loader loader)
    : m_loader(std::move(loader))
{
}

ModuleSoundOutput::~ModuleSoundOutput() = default;

void ModuleSoundOutput::load()
{
    if (m_tried)
        return;
    // Set before the loader runs, so a failure is final: later sounds find m_output null and are
    // dropped without another attempt.
    m_tried = true;
    QString error;
    m_output = m_loader(&error);
    if (!m_output)
        qWarning().noquote() << QStringLiteral("welmora: no sound module (%1); the program plays without sound").arg(error);
}

// False before the first load() as well as after a failed one; asking loads nothing.
bool ModuleSoundOutput::isLoaded() const
{
    return m_output != nullptr;
}

SoundOutput *ModuleSoundOutput::output()
{
    load();
    return m_output.get();
}

void ModuleSoundOutput::playClip(const QString &name)
{
    if (SoundOutput *sound = output())
        sound->playClip(name);
}

void ModuleSoundOutput::playFile(const QString &path)
{
    if (SoundOutput *sound = output())
        sound->playFile(path);
}

void ModuleSoundOutput::beep()
{
    if (SoundOutput *sound = output())
        sound->beep();
}

QString ModuleSoundOutput::installedModulePath()
{
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/" WELMORA_SOUND_MODULE_RELATIVE_DIR "/" WELMORA_SOUND_MODULE_FILE);
}

ModuleSoundOutput::Loader ModuleSoundOutput::pluginLoader(const QString &path)
{
    // Captures path by value because the loader runs after this function has returned.
    return [path](QString *error) -> std::unique_ptr<SoundOutput> {
        // An absolute path only: a plugin name alone would be looked for in
        // Qt's library paths and the current directory.
        QPluginLoader plugin(path);
        QObject *root = plugin.instance();
        if (!root) {
            *error = plugin.errorString();
            return nullptr;
        }
        // The cast matches the interface id, so a plugin declaring a different one gives null
        // here.
        auto *module = qobject_cast<SoundModule *>(root);
        if (!module) {
            *error = QStringLiteral("%1 is not Welmora's sound module").arg(path);
            plugin.unload();
            return nullptr;
        }
        // The plugin stays loaded after the loader object goes.
        return module->createSoundOutput();
    };
}
