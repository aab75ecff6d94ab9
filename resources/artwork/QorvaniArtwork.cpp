// Paints the banner (919 x 130, JPEG) and the icon (64 x 64, PNG and ICO; 256 x 256, PNG) of
// Qorvani into the folder given as the one argument. The pictures in
// resources/ are its output; change the drawing here and run the target
// render_artwork to renew them.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cstdio>

namespace {

const QColor Ink(0x1B, 0x2A, 0x3A);
const QColor TitleBlue(0x1E, 0x5A, 0xB4);
const QColor Brass(0x9A, 0x6B, 0x2F);

// A yin-yang of the given radius around centre.
void PaintYinYang(QPainter& painter, QPointF centre, qreal radius)
{
    const QRectF whole(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const qreal half = radius / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(whole);
    painter.setBrush(Ink);
    painter.drawPie(whole, 90 * 16, 180 * 16);
    painter.drawEllipse(QPointF(centre.x(), centre.y() + half), half, half);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(centre.x(), centre.y() - half), half, half);
    painter.drawEllipse(QPointF(centre.x(), centre.y() + half), radius / 8, radius / 8);
    painter.setBrush(Ink);
    painter.drawEllipse(QPointF(centre.x(), centre.y() - half), radius / 8, radius / 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, radius / 16));
    painter.drawEllipse(whole);
}

// A magnifying glass whose lens frames a yin-yang; size is the lens radius.
void PaintEmblem(QPainter& painter, QPointF lens, qreal size)
{
    const qreal handleStart = size * 0.95;
    const QPointF direction(0.7071, 0.7071);
    QPen handle(Brass.darker(130), size * 0.32, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(handle);
    painter.drawLine(lens + direction * handleStart, lens + direction * size * 1.9);
    handle.setColor(Brass);
    handle.setWidthF(size * 0.22);
    painter.setPen(handle);
    painter.drawLine(lens + direction * handleStart, lens + direction * size * 1.85);

    QRadialGradient glass(lens, size);
    glass.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 0xF0));
    glass.setColorAt(1, QColor(0xD8, 0xE8, 0xF5, 0xF0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(lens, size, size);
    PaintYinYang(painter, lens, size * 0.72);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Brass, size * 0.16));
    painter.drawEllipse(lens, size, size);
}

QImage Banner()
{
    QImage image(919, 130, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 919, 130);
    sky.setColorAt(0, QColor(0xFB, 0xF7, 0xEC));
    sky.setColorAt(0.6, QColor(0xEE, 0xF4, 0xFA));
    sky.setColorAt(1, QColor(0xDC, 0xEA, 0xF6));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(0x1E, 0x5A, 0xB4, 0x30), 1));
    for (int x = 560; x < 919; x += 14)
        painter.drawEllipse(QPointF(x, 30 + (x % 3) * 8), 40.0, 40.0);
    painter.fillRect(QRect(0, 126, 919, 4), TitleBlue);

    PaintEmblem(painter, QPointF(62, 56), 38);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(58);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(TitleBlue.darker(160));
    painter.drawText(QPointF(152, 80), QStringLiteral("Qorvani"));
    painter.setPen(TitleBlue);
    painter.drawText(QPointF(150, 78), QStringLiteral("Qorvani"));

    QFont subtitle(QStringLiteral("AR PL UMing CN"));
    subtitle.setPixelSize(22);
    painter.setFont(subtitle);
    painter.setPen(TitleBlue.darker(120));
    painter.drawText(QPointF(154, 110), QStringLiteral("中医名词术语查询"));

    QFont small(QStringLiteral("AR PL UMing CN"));
    small.setPixelSize(12);
    painter.setFont(small);
    painter.setPen(QColor(0x55, 0x5F, 0x6A));
    painter.drawText(QRect(0, 100, 905, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Qorvani工作室  www.qorvani.example"));
    return image;
}

// The emblem drawn for 64 pixels, scaled to `size`.
QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    PaintEmblem(painter, QPointF(25, 25), 21);
    return image;
}

bool Save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}   // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QImage icon = Icon(64);
    const bool written = Save(Banner(), folder + "/banner.jpg", "JPEG", 92) && Save(icon, folder + "/qorvani.png", "PNG") &&
                         Save(icon, folder + "/qorvani.ico", "ICO") && Save(Icon(256), folder + "/qorvani-256.png", "PNG");
    return written ? 0 : 1;
}
