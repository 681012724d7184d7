// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childpicture.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Every picture is drawn on a square of 100 by 100 units; the painter scales
// it to the size asked for.
constexpr qreal Units = 100.0;

const QColor Outline(0, 0, 0);
const QColor Sun(255, 204, 0);
const QColor SunRay(255, 140, 0);
const QColor StarGold(255, 222, 0);
const QColor HeartRed(230, 0, 38);
const QColor Petal(236, 64, 180);
const QColor FlowerHeart(255, 214, 0);
const QColor Leaf(0, 160, 40);
const QColor AppleRed(255, 40, 20);
const QColor Stalk(130, 72, 20);
const QColor FishOrange(255, 128, 0);
const QColor Fin(255, 196, 0);
const QColor CatGrey(0xC0, 0xC0, 0xC0);
const QColor CatPink(255, 150, 180);
const QColor Wall(255, 226, 120);
const QColor Roof(220, 30, 30);
const QColor Door(140, 78, 30);
const QColor Glass(150, 215, 255);
const QColor Crown(0, 128, 0);
const QColor Bark(140, 80, 30);
const QColor CarBlue(0, 100, 230);
const QColor Tyre(40, 40, 40);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Lamp(255, 230, 0);
const QColor BallRed(235, 20, 30);
const QColor BallBlue(0, 90, 230);
const QColor BallYellow(255, 210, 0);
const QColor White(255, 255, 255);
const QColor MoonYellow(255, 236, 110);

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// Flat colour under a dark outline of one width throughout, rounded at the
// corners so that no point looks sharp to a small child.
class Ink
{
public:
    Ink(QPainter &painter, qreal outlineWidth)
        : m_painter(painter)
        , m_width(outlineWidth)
    {
    }

    void fill(const QPainterPath &path, const QColor &colour) const
    {
        m_painter.setPen(pen(1.0));
        m_painter.setBrush(colour);
        m_painter.drawPath(path);
    }

    // A dark line with no fill: whiskers, a smile, a seam.
    void line(const QPainterPath &path, qreal share = 1.0) const
    {
        m_painter.setPen(pen(share));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
    }

    // Eyes and the like, too small to take an outline of their own.
    void spot(const QPainterPath &path, const QColor &colour) const
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        m_painter.drawPath(path);
    }

    QPainter &painter() const { return m_painter; }

private:
    QPen pen(qreal share) const { return QPen(Outline, m_width * share, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

    QPainter &m_painter;
    qreal m_width;
};

void drawSun(const Ink &ink)
{
    const QPointF c(50, 50);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        ink.fill(polygon({ polar(c, 27, a - 13), polar(c, 48, a), polar(c, 27, a + 13) }), SunRay);
    }
    ink.fill(circle(c, 30), Sun);
    ink.spot(ellipse({ 40, 44 }, 3.5, 4.5), Outline);
    ink.spot(ellipse({ 60, 44 }, 3.5, 4.5), Outline);
    QPainterPath smile;
    smile.moveTo(38, 56);
    smile.quadTo(50, 68, 62, 56);
    ink.line(smile);
}

void drawStar(const Ink &ink)
{
    const QPointF c(50, 54);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const QPointF p = polar(c, i % 2 ? 22 : 48, i * 36.0);
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    ink.fill(star, StarGold);
}

void drawHeart(const Ink &ink)
{
    QPainterPath heart;
    heart.moveTo(50, 92);
    heart.cubicTo(30, 76, 4, 58, 5, 34);
    heart.cubicTo(6, 14, 36, 2, 50, 26);
    heart.cubicTo(64, 2, 94, 14, 95, 34);
    heart.cubicTo(96, 58, 70, 76, 50, 92);
    heart.closeSubpath();
    ink.fill(heart, HeartRed);
}

void drawFlower(const Ink &ink)
{
    QPainterPath stem;
    stem.addRoundedRect(QRectF(46.5, 44, 7, 52), 3, 3);
    ink.fill(stem, Leaf);
    QPainterPath leaf;
    leaf.moveTo(52, 82);
    leaf.quadTo(60, 62, 82, 64);
    leaf.quadTo(74, 84, 52, 82);
    ink.fill(leaf, Leaf);
    QPainterPath otherLeaf;
    otherLeaf.moveTo(48, 74);
    otherLeaf.quadTo(40, 56, 20, 60);
    otherLeaf.quadTo(28, 78, 48, 74);
    ink.fill(otherLeaf, Leaf);

    const QPointF c(50, 34);
    for (int i = 0; i < 6; ++i)
        ink.fill(circle(polar(c, 18, i * 60.0 + 30), 14), Petal);
    ink.fill(circle(c, 12), FlowerHeart);
}

void drawApple(const Ink &ink)
{
    QPainterPath stalk;
    stalk.moveTo(47, 34);
    stalk.quadTo(47, 18, 42, 8);
    stalk.lineTo(48, 6);
    stalk.quadTo(54, 18, 53, 34);
    stalk.closeSubpath();
    ink.fill(stalk, Stalk);

    QPainterPath leaf;
    leaf.moveTo(53, 22);
    leaf.quadTo(62, 4, 86, 8);
    leaf.quadTo(76, 28, 53, 22);
    ink.fill(leaf, Leaf);

    QPainterPath apple;
    apple.moveTo(50, 32);
    apple.cubicTo(64, 20, 92, 24, 92, 54);
    apple.cubicTo(92, 80, 72, 96, 60, 94);
    apple.cubicTo(55, 93, 53, 91, 50, 91);
    apple.cubicTo(47, 91, 45, 93, 40, 94);
    apple.cubicTo(28, 96, 8, 80, 8, 54);
    apple.cubicTo(8, 24, 36, 20, 50, 32);
    apple.closeSubpath();
    ink.fill(apple, AppleRed);

    // A shine, so that it reads as round and not as a flat heart.
    QPainterPath shine;
    shine.moveTo(22, 50);
    shine.quadTo(22, 38, 32, 34);
    ink.line(shine, 1.2);
}

void drawFish(const Ink &ink)
{
    ink.fill(polygon({ { 34, 54 }, { 5, 28 }, { 14, 54 }, { 5, 80 } }), FishOrange);
    QPainterPath fin;
    fin.moveTo(40, 36);
    fin.quadTo(50, 12, 72, 20);
    fin.quadTo(70, 30, 70, 38);
    fin.closeSubpath();
    ink.fill(fin, Fin);

    QPainterPath body;
    body.moveTo(20, 54);
    body.cubicTo(36, 22, 76, 20, 95, 54);
    body.cubicTo(76, 88, 36, 86, 20, 54);
    body.closeSubpath();
    ink.fill(body, FishOrange);

    QPainterPath gill;
    gill.moveTo(64, 38);
    gill.quadTo(56, 54, 64, 70);
    ink.line(gill);
    ink.fill(circle({ 78, 48 }, 7), White);
    ink.spot(circle({ 79.5, 48 }, 3.5), Outline);
}

void drawCat(const Ink &ink)
{
    ink.fill(polygon({ { 12, 50 }, { 16, 5 }, { 50, 30 } }), CatGrey);
    ink.fill(polygon({ { 88, 50 }, { 84, 5 }, { 50, 30 } }), CatGrey);
    ink.fill(polygon({ { 22, 38 }, { 23, 17 }, { 38, 30 } }), CatPink);
    ink.fill(polygon({ { 78, 38 }, { 77, 17 }, { 62, 30 } }), CatPink);
    ink.fill(ellipse({ 50, 60 }, 40, 33), CatGrey);

    ink.spot(ellipse({ 36, 55 }, 5, 7), Outline);
    ink.spot(ellipse({ 64, 55 }, 5, 7), Outline);
    ink.fill(polygon({ { 44, 66 }, { 56, 66 }, { 50, 72 } }), CatPink);
    QPainterPath mouth;
    mouth.moveTo(40, 76);
    mouth.quadTo(46, 81, 50, 73);
    mouth.quadTo(54, 81, 60, 76);
    ink.line(mouth);
    // Whiskers reach beyond the face: they are what makes it a cat.
    QPainterPath whiskers;
    whiskers.moveTo(30, 66);
    whiskers.lineTo(3, 60);
    whiskers.moveTo(30, 72);
    whiskers.lineTo(3, 76);
    whiskers.moveTo(70, 66);
    whiskers.lineTo(97, 60);
    whiskers.moveTo(70, 72);
    whiskers.lineTo(97, 76);
    ink.line(whiskers);
}

void drawHouse(const Ink &ink)
{
    ink.fill(polygon({ { 64, 14 }, { 76, 14 }, { 76, 40 }, { 64, 40 } }), Roof);
    ink.fill(polygon({ { 16, 48 }, { 84, 48 }, { 84, 94 }, { 16, 94 } }), Wall);
    ink.fill(polygon({ { 5, 52 }, { 50, 8 }, { 95, 52 } }), Roof);
    ink.fill(polygon({ { 42, 66 }, { 58, 66 }, { 58, 94 }, { 42, 94 } }), Door);
    ink.fill(polygon({ { 23, 60 }, { 36, 60 }, { 36, 73 }, { 23, 73 } }), Glass);
    ink.fill(polygon({ { 64, 60 }, { 77, 60 }, { 77, 73 }, { 64, 73 } }), Glass);
}

void drawTree(const Ink &ink)
{
    ink.fill(polygon({ { 41, 96 }, { 44, 56 }, { 56, 56 }, { 59, 96 } }), Bark);
    QPainterPath crown = circle({ 50, 28 }, 23);
    crown = crown.united(circle({ 28, 46 }, 20));
    crown = crown.united(circle({ 72, 46 }, 20));
    crown = crown.united(circle({ 50, 54 }, 20));
    crown = crown.united(circle({ 50, 42 }, 20));
    ink.fill(crown, Crown);
}

void drawCar(const Ink &ink)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(5, 46, 90, 30), 9, 9);
    body = body.united(polygon({ { 20, 50 }, { 32, 22 }, { 68, 22 }, { 82, 50 } }));
    ink.fill(body, CarBlue);
    ink.fill(polygon({ { 28, 46 }, { 36, 28 }, { 48, 28 }, { 48, 46 } }), Glass);
    ink.fill(polygon({ { 53, 46 }, { 53, 28 }, { 65, 28 }, { 75, 46 } }), Glass);
    ink.fill(circle({ 88, 56 }, 4), Lamp);
    for (const qreal x : { 27.0, 73.0 }) {
        ink.fill(circle({ x, 76 }, 14), Tyre);
        ink.fill(circle({ x, 76 }, 5.5), Silver);
    }
}

void drawBall(const Ink &ink)
{
    const QPointF c(50, 50);
    const qreal r = 46;
    const QPainterPath ball = circle(c, r);
    QPainter &painter = ink.painter();

    // The stripes run from pole to pole; a slanted axis makes it a ball in
    // the air and not a plate.
    painter.save();
    painter.setClipPath(ball);
    painter.translate(c);
    painter.rotate(-30);
    const auto meridian = [r](qreal halfWidth) { return ellipse({ 0, 0 }, halfWidth, r); };
    QPainterPath right;
    right.addRect(QRectF(0, -r - 1, r + 1, 2 * r + 2));
    QPainterPath left;
    left.addRect(QRectF(-r - 1, -r - 1, r + 1, 2 * r + 2));
    const QPainterPath whole = circle({ 0, 0 }, r + 1);
    const QPainterPath inner = meridian(17);
    const QPainterPath middle = meridian(34);
    ink.spot(whole, White);
    ink.spot(whole.subtracted(middle).intersected(right), BallBlue);
    ink.spot(whole.subtracted(middle).intersected(left), BallYellow);
    ink.spot(inner, BallRed);
    ink.line(inner, 0.6);
    ink.line(middle, 0.6);
    painter.restore();

    ink.line(ball);
}

void drawMoon(const Ink &ink)
{
    const QPainterPath moon = circle({ 46, 50 }, 44).subtracted(circle({ 70, 40 }, 38));
    ink.fill(moon, MoonYellow);
    ink.spot(circle({ 22, 48 }, 3.5), Outline);
    QPainterPath smile;
    smile.moveTo(14, 62);
    smile.quadTo(20, 70, 30, 68);
    ink.line(smile);
}

struct Picture
{
    const char *name;
    void (*draw)(const Ink &);
};

// The order is kept with each child: new pictures go at the end. The
// names are translated where they are said.
constexpr Picture Pictures[ChildPicture::Count] = {
    //: A child's picture, said by screen readers: the sun. Lower case, as a word a small child knows.
    { QT_TRANSLATE_NOOP("ChildPicture", "słońce"), drawSun },
    //: A child's picture: a star. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "gwiazda"), drawStar },
    //: A child's picture: a heart. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "serce"), drawHeart },
    //: A child's picture: a (little) flower. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "kwiatek"), drawFlower },
    //: A child's picture: an apple. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "jabłko"), drawApple },
    //: A child's picture: a (little) fish. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "rybka"), drawFish },
    //: A child's picture: a cat. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "kot"), drawCat },
    //: A child's picture: a (little) house. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "domek"), drawHouse },
    //: A child's picture: a tree. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "drzewo"), drawTree },
    //: A child's picture: a car. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "samochód"), drawCar },
    //: A child's picture: a ball. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "piłka"), drawBall },
    //: A child's picture: the moon. Lower case.
    { QT_TRANSLATE_NOOP("ChildPicture", "księżyc"), drawMoon },
};

bool inRange(int index)
{
    return index >= 0 && index < ChildPicture::Count;
}

} // namespace

namespace ChildPicture {

QString name(int index)
{
    return inRange(index) ? QCoreApplication::translate("ChildPicture", Pictures[index].name) : QString();
}

void paint(QPainter &painter, const QRectF &rect, int index)
{
    const qreal side = std::min(rect.width(), rect.height());
    if (!inRange(index) || !(side > 0))
        return;

    // A line that reads at list size and does not turn heavy in the picker;
    // thinner below list size (a menu's entry), where it would fill the
    // shapes.
    const qreal outline = side < 24 ? std::max(0.8, side / 19) : std::max(1.25, side / 36);
    // Keep the whole outline, and the half pixel antialiasing adds, within
    // the square.
    const qreal margin = outline / 2 + 0.5;
    const qreal drawn = side - 2 * margin;
    if (drawn <= 0)
        return;
    const qreal scale = drawn / Units;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center().x() - drawn / 2, rect.center().y() - drawn / 2);
    painter.scale(scale, scale);
    Pictures[index].draw(Ink(painter, outline / scale));
    painter.restore();
}

QPixmap pixmap(int index, int size, qreal devicePixelRatio)
{
    if (size < 1 || !(devicePixelRatio > 0))
        return QPixmap();
    const int physical = qCeil(size * devicePixelRatio);
    QPixmap pixmap(physical, physical);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, size, size), index);
    return pixmap;
}

} // namespace ChildPicture
