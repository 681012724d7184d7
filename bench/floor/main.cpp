// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for Welmora's start-up and memory figures: the least a Qt
// Widgets program with a window like Welmora's does before its window is on
// the screen. A main window of the same size and place with a menu bar and
// one label, and nothing else: no translations, no sound, no resources.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("WelmoraFloor"));
    window.menuBar()->addMenu(QStringLiteral("Ustawienia"));
    window.menuBar()->addMenu(QStringLiteral("o programie"));
    auto *label = new QLabel(QStringLiteral("1 + 2 ="), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    // Welmora's window at 1366 x 768, menu bar included.
    window.setGeometry(105, 1, 1155, 699);
    window.show();
    return app.exec();
}
