// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders of src/ form a stack: a file includes only from its own folder
// and the folders below it, so that each can be understood, tested and
// ported on its own.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Bottom first. The windows stand on one level; the exercise window, which
// opens the others, above them.
const QHash<QString, int> levels = {
    { QStringLiteral("platform"), 0 },
    { QStringLiteral("sound"), 1 },
    { QStringLiteral("desktop"), 2 },
    { QStringLiteral("widgets"), 3 },
    { QStringLiteral("model"), 4 },
    { QStringLiteral("blocks"), 5 },
    { QStringLiteral("storage"), 5 },
    { QStringLiteral("settings"), 6 },
    { QStringLiteral("about"), 6 },
    { QStringLiteral("results"), 6 },
    { QStringLiteral("exercise"), 7 },
    // src/main.cpp
    { QString(), 8 },
};

// The windows' forms, which the build generates, belong to their windows.
const QHash<QString, QString> formFolders = {
    { QStringLiteral("ui_u_operacje.h"), QStringLiteral("exercise") },
    { QStringLiteral("ui_u_parametry.h"), QStringLiteral("settings") },
    { QStringLiteral("ui_u_oprogramie.h"), QStringLiteral("about") },
    { QStringLiteral("ui_resultswindow.h"), QStringLiteral("results") },
    { QStringLiteral("ui_childdialog.h"), QStringLiteral("results") },
    { QStringLiteral("ui_childpicker.h"), QStringLiteral("results") },
    { QStringLiteral("ui_wordgate.h"), QStringLiteral("results") },
};


// The top folder of a path under src/ ("" for src/main.cpp).
QString folderOf(const QString &path)
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// The folder an include names, or nothing for a header of the same folder
// given without one, or outside src/ (Qt, the standard library).
QString includedFolder(const QString &include)
{
    if (formFolders.contains(include))
        return formFolders.value(include);
    const QString folder = folderOf(include);
    return levels.contains(folder) && !folder.isEmpty() ? folder : QString();
}

// "file -> included" for every include of `text` (the file `path` under
// src/) that goes upward or sideways in the stack.
QStringList wrongIncludes(const QString &path, const QString &text)
{
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
    const QString from = folderOf(path);
    QStringList wrong;
    for (const QRegularExpressionMatch &match : includeLine.globalMatch(text)) {
        const QString include = match.captured(1);
        const QString to = includedFolder(include);
        if (to.isEmpty() || to == from)
            continue;
        if (levels.value(to) >= levels.value(from))
            wrong << path + QStringLiteral(" -> ") + include;
    }
    return wrong;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderStandsOnTheFoldersBelowIt();
    void anUpwardOrSidewaysIncludeIsFound_data();
    void anUpwardOrSidewaysIncludeIsFound();
};

void TestLayers::everyFolderStandsOnTheFoldersBelowIt()
{
    const QString src = QStringLiteral(WELMORA_SOURCE_DIR "/src/");
    QStringList wrong;
    int files = 0;
    QDirIterator it(src, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString path = file.mid(src.size());
        QVERIFY2(levels.contains(folderOf(path)),
                 qPrintable(path + QStringLiteral(": a folder with no place in the stack")));
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        wrong << wrongIncludes(path, QString::fromUtf8(source.readAll()));
        ++files;
    }
    QVERIFY2(files > 20, "the sources were not found");

    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("includes against the stack:\n  ")
                                         + wrong.join(QStringLiteral("\n  "))));
}

void TestLayers::anUpwardOrSidewaysIncludeIsFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wrong");

    QTest::newRow("downward") << "blocks/a.cpp" << "#include \"model/b.h\"\n#include \"platform/c.h\"\n"
                              << QStringList();
    QTest::newRow("own folder, with and without it")
        << "sound/a.cpp" << "#include \"sound/b.h\"\n#include \"b.h\"\n#include <QWidget>\n" << QStringList();
    QTest::newRow("the module within sound") << "sound/module/a.cpp" << "#include \"sound/b.h\"\n" << QStringList();
    QTest::newRow("upward") << "model/a.cpp" << "#include \"exercise/u_operacje.h\"\n"
                            << QStringList { "model/a.cpp -> exercise/u_operacje.h" };
    QTest::newRow("sideways between windows") << "settings/a.cpp" << "#include \"about/u_oprogramie.h\"\n"
                                              << QStringList { "settings/a.cpp -> about/u_oprogramie.h" };
    QTest::newRow("another window's form") << "settings/a.cpp" << "  # include \"ui_u_operacje.h\"\n"
                                           << QStringList { "settings/a.cpp -> ui_u_operacje.h" };
    QTest::newRow("the program start may include all") << "main.cpp" << "#include \"exercise/u_operacje.h\"\n"
                                                       << QStringList();
}

void TestLayers::anUpwardOrSidewaysIncludeIsFound()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QStringList, wrong);
    QCOMPARE(wrongIncludes(path, text), wrong);
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
