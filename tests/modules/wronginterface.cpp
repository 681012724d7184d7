// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt plugin that is not Welmora's sound module: the program must refuse it
// and play without sound.
#include <QObject>
#include <QtPlugin>

class OtherInterface
{
public:
    virtual ~OtherInterface() = default;
    virtual int answer() = 0;
};
#define OtherInterface_iid "org.example.OtherInterface/1"
Q_DECLARE_INTERFACE(OtherInterface, OtherInterface_iid)

class WrongInterfaceModule : public QObject, public OtherInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OtherInterface_iid)
    Q_INTERFACES(OtherInterface)

public:
    int answer() override { return 42; }
};

#include "wronginterface.moc"
