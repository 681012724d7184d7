// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The children's pictures: their names, where they draw, and that each is
// told from the others by its outline alone.
#include "widgets/childpicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// A colour no picture uses, so that any pixel a picture touches shows.
const QColor Untouched(17, 83, 59);

// The fill is fully opaque, so premultiplying leaves its channels as they are and an unpainted
// pixel reads back exactly equal to Untouched.
QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Untouched);
    return image;
}

// Converted to straight alpha so that the gray taken in outlineIsDark is the pixel's own colour
// and not one darkened by partial cover.
QImage rendered(int index, int size)
{
    return ChildPicture::pixmap(index, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What covers a pixel at least half: the picture as a child's shadow of it.
std::vector<bool> silhouette(const QImage &image)
{
    // Row by row: pixel (x, y) sits at y * width + x, which is how outlineIsDark looks it up.
    std::vector<bool> mask;
    mask.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mask.push_back(qAlpha(image.pixel(x, y)) >= 128);
    }
    return mask;
}

// Counts even the faintest pixel, where silhouette asks for half cover. With nothing drawn the
// result stays the null QRect(), which the out-of-range test compares against.
QRect opaqueBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data partner adds. A QFETCH
// must repeat the column's name and type exactly.
class TestChildPicture : public QObject
{
    Q_OBJECT

private slots:
    void nameIsPolishAndItsOwn_data();
    void nameIsPolishAndItsOwn();
    void outOfRangeHasNoNameAndDrawsNothing_data();
    void outOfRangeHasNoNameAndDrawsNothing();

    void drawsWithinTheCentredSquareOnly_data();
    void drawsWithinTheCentredSquareOnly();
    void outlineIsDark_data();
    void outlineIsDark();
    void silhouettesDifferPairwise_data();
    void silhouettesDifferPairwise();

    void pixmapIsSharpAtItsDevicePixelRatio_data();
    void pixmapIsSharpAtItsDevicePixelRatio();
    void pixmapOfNoSizeIsNull_data();
    void pixmapOfNoSizeIsNull();
};

void TestChildPicture::nameIsPolishAndItsOwn_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The position is the picture's index, so a reordering of the pictures has to be repeated
    // here. More names than Count would not compile; fewer would leave null pointers at the end.
    const char *names[ChildPicture::Count] = { "słońce", "gwiazda", "serce",  "kwiatek", "jabłko", "rybka",
                                               "kot",    "domek",   "drzewo", "samochód", "piłka", "księżyc" };
    for (int i = 0; i < ChildPicture::Count; ++i)
        QTest::addRow("%d %s", i, names[i]) << i << QString::fromUtf8(names[i]);
}

void TestChildPicture::nameIsPolishAndItsOwn()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(ChildPicture::name(index), name);
    // A screen reader says it: a name two pictures shared would mislead.
    for (int other = 0; other < ChildPicture::Count; ++other) {
        if (other != index)
            QVERIFY2(ChildPicture::name(other) != name, qPrintable(QStringLiteral("also picture %1").arg(other)));
    }
}

void TestChildPicture::outOfRangeHasNoNameAndDrawsNothing_data()
{
    QTest::addColumn<int>("index");
    // The nearest indices on either side of the valid 0 to Count - 1, then ones far off. The int
    // limits would show up index arithmetic done ahead of the range check.
    QTest::newRow("one below") << -1;
    QTest::newRow("one past") << ChildPicture::Count;
    QTest::newRow("far past") << 1000;
    QTest::newRow("lowest int") << INT_MIN;
    QTest::newRow("highest int") << INT_MAX;
}

void TestChildPicture::outOfRangeHasNoNameAndDrawsNothing()
{
    QFETCH(int, index);
    QVERIFY(ChildPicture::name(index).isEmpty());

    // An unknown index still gives a pixmap of the size asked for, only fully transparent. A null
    // one is reserved for a size or ratio of zero or less, as in pixmapOfNoSizeIsNull.
    const QImage blank = rendered(index, 48);
    QCOMPARE(blank.size(), QSize(48, 48));
    QCOMPARE(opaqueBounds(blank), QRect());

    QImage image = canvas(QSize(64, 64));
    // Shares its pixels with image until the painter writes; image then detaches and this copy
    // keeps the plain fill.
    const QImage before = image;
    QPainter painter(&image);
    ChildPicture::paint(painter, QRectF(8, 8, 48, 48), index);
    painter.end();
    QCOMPARE(image, before);
}

void TestChildPicture::drawsWithinTheCentredSquareOnly_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("rect");
    // Square as in the picker, wide and tall as a cell may be stretched, and
    // off the pixel grid as a scaled layout puts it.
    const QRectF rects[] = { QRectF(30, 20, 160, 160), QRectF(10, 50, 220, 100), QRectF(70, 5, 90, 190),
                             QRectF(40.5, 33.25, 24.5, 24.5) };
    // Matched to rects by position; the 4 in the loop below has to follow the length of both.
    const char *kinds[] = { "square", "wide", "tall", "small off-grid" };
    for (int i = 0; i < ChildPicture::Count; ++i) {
        for (int r = 0; r < 4; ++r)
            QTest::addRow("%s %s", qPrintable(ChildPicture::name(i)), kinds[r]) << i << rects[r];
    }
}

void TestChildPicture::drawsWithinTheCentredSquareOnly()
{
    QFETCH(int, index);
    QFETCH(QRectF, rect);
    const qreal side = std::min(rect.width(), rect.height());
    // The largest square that fits, centred in rect. The wide QRectF(10, 50, 220, 100) gives side
    // 100 about (120, 100), so the square starts at (70, 50).
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);

    // Large enough to hold every rect with a margin around it. Paint beyond the image's edge would
    // be clipped and go unnoticed.
    QImage image = canvas(QSize(240, 200));
    QPainter painter(&image);
    ChildPicture::paint(painter, rect, index);
    painter.end();

    QRect touched;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Untouched)
                continue;
            // Pixel x spans x to x + 1 and is outside only if it shares no area with the square,
            // so edge pixels partly covered are allowed. The off-grid square runs from 40.5 to 65
            // across: columns 40 to 64 may be touched, 39 and 65 may not.
            const bool outside = x + 1 <= square.left() || x >= square.right() || y + 1 <= square.top()
                || y >= square.bottom();
            QVERIFY2(!outside, qPrintable(QStringLiteral("pixel %1,%2 outside %3,%4 %5x%5")
                                              .arg(x)
                                              .arg(y)
                                              .arg(square.x())
                                              .arg(square.y())
                                              .arg(side)));
            touched |= QRect(x, y, 1, 1);
            ++inside;
        }
    }

    // Something a child can see, filling its square rather than huddled in
    // a corner of it.
    QVERIFY2(inside >= 0.25 * side * side, qPrintable(QString::number(inside / (side * side))));
    // For a side of 160 the longer extent must reach 136 pixels and the shorter 96.
    QVERIFY(std::max(touched.width(), touched.height()) >= 0.85 * side);
    QVERIFY(std::min(touched.width(), touched.height()) >= 0.6 * side);
    // Goes through QRectF because QRect::center() rounds to whole pixels: columns 30 to 189 have
    // their middle at 110, where QRect would say 109.
    const QPointF offCentre = QRectF(touched).center() - square.center();
    QVERIFY2(std::abs(offCentre.x()) <= 0.1 * side && std::abs(offCentre.y()) <= 0.1 * side,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestChildPicture::outlineIsDark_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    for (int i = 0; i < ChildPicture::Count; ++i) {
        for (const int size : { 24, 96 })
            QTest::addRow("%s %d", qPrintable(ChildPicture::name(i)), size) << i << size;
    }
}

// The dark rim is what keeps a picture apart from any background a list or
// a highlight puts behind it.
void TestChildPicture::outlineIsDark()
{
    QFETCH(int, index);
    QFETCH(int, size);
    const QImage image = rendered(index, size);
    const std::vector<bool> mask = silhouette(image);
    // Positions off the image count as uncovered, so a covered pixel at the image's edge belongs
    // to the rim. The range checks come first and keep mask from being read out of bounds.
    const auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && mask[y * size + x];
    };

    int rim = 0;
    int dark = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!covered(x, y))
                continue;
            // Covered on all four sides means interior. Diagonal neighbours are not asked, and the
            // edge of a hole inside a picture counts as rim too.
            if (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1))
                continue;
            ++rim;
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
        }
    }
    // Without this an empty picture would pass below, with 0 dark of 0.
    QVERIFY(rim > 0);
    QVERIFY2(dark >= 0.9 * rim, qPrintable(QStringLiteral("%1 of %2 rim pixels dark").arg(dark).arg(rim)));
}

void TestChildPicture::silhouettesDifferPairwise_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("list entry") << 24;
    QTest::newRow("results") << 48;
    QTest::newRow("picker") << 160;
}

// Compared by what they cover and not by colour: a child who does not see
// red from green still tells every picture from every other.
void TestChildPicture::silhouettesDifferPairwise()
{
    QFETCH(int, size);
    // masks[i] belongs to picture i. All are rendered at one size, so p means the same pixel in
    // any two of them.
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < ChildPicture::Count; ++i)
        masks.push_back(silhouette(rendered(i, size)));

    for (int a = 0; a < ChildPicture::Count; ++a) {
        // Starting past a takes each pair once and never compares a picture with itself.
        for (int b = a + 1; b < ChildPicture::Count; ++b) {
            int differing = 0;
            int covered = 0;
            for (std::size_t p = 0; p < masks[a].size(); ++p) {
                // Differing pixels are weighed against the union of both shapes, not the whole
                // image, so empty background cannot dilute the result. Two shapes of 200 pixels
                // sharing 180 differ in 40 of 220, above the 22 needed.
                differing += masks[a][p] != masks[b][p];
                covered += masks[a][p] || masks[b][p];
            }
            QVERIFY2(differing >= 0.1 * covered,
                     qPrintable(QStringLiteral("%1 and %2 differ in %3 of %4 pixels")
                                    .arg(ChildPicture::name(a), ChildPicture::name(b))
                                    .arg(differing)
                                    .arg(covered)));
        }
    }
}

void TestChildPicture::pixmapIsSharpAtItsDevicePixelRatio_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");
    for (int i = 0; i < ChildPicture::Count; ++i) {
        for (const qreal ratio : { 1.0, 1.5, 2.0 })
            QTest::addRow("%s %g", qPrintable(ChildPicture::name(i)), ratio) << i << ratio;
    }
}

void TestChildPicture::pixmapIsSharpAtItsDevicePixelRatio()
{
    QFETCH(int, index);
    QFETCH(qreal, ratio);
    const int size = 32;
    const QPixmap pixmap = ChildPicture::pixmap(index, size, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
    // 32 logical pixels become 32, 48 and 64 device pixels for the three ratios.
    const int physical = qRound(size * ratio);
    QCOMPARE(pixmap.size(), QSize(physical, physical));

    // Drawn over all its device pixels, not at logical size in a corner.
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const QRect bounds = opaqueBounds(image);
    // At ratio 2 the longer side must reach 54.4 of 64 pixels; a picture drawn at logical size
    // would span about 32 and fail.
    QVERIFY2(std::max(bounds.width(), bounds.height()) >= 0.85 * physical,
             qPrintable(QStringLiteral("%1x%2 of %3").arg(bounds.width()).arg(bounds.height()).arg(physical)));
}

void TestChildPicture::pixmapOfNoSizeIsNull_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("zero") << 0 << 1.0;
    QTest::newRow("negative") << -24 << 1.0;
    QTest::newRow("zero ratio") << 24 << 0.0;
}

void TestChildPicture::pixmapOfNoSizeIsNull()
{
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    // Index 0 is a valid picture, so only the size or the ratio can make the pixmap null.
    QVERIFY(ChildPicture::pixmap(0, size, ratio).isNull());
}

// QPixmap needs a GUI application object, which this main creates before the tests run.
QTEST_MAIN(TestChildPicture)
#include "tst_childpicture.moc"
