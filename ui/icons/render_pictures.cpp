// SPDX-License-Identifier: GPL-3.0-or-later
// Renders pictures from their SVG sources at build time into raw pixels (premultiplied
// 32-bit ARGB, row after row, no header), at a size and at twice that size for
// high-density screens, so that the program neither loads the SVG engine nor decodes an
// image format for them. Also draws the PNGs that the Windows program's icon and the
// browser version's home-screen icons are made of.
//   render_pictures SIZE OUT_DIR SVG...       writes NAME-SIZE.argb and NAME-2xSIZE.argb
//   render_pictures --png SIZE OUT.png SVG    writes one PNG of SIZE x SIZE pixels
//   render_pictures --maskable COLOUR SIZE OUT.png SVG
//                                             the same on a full square of COLOUR, the
//                                             picture within the middle circle that a
//                                             phone's mask of any shape keeps
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// A maskable icon keeps what lies within the circle of 80 % of its side: the square
// picture goes in the square inscribed in that circle.
QImage RenderMaskable(QSvgRenderer& renderer, int size, const QColor& background)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    const double side = size * 0.8 / std::sqrt(2.0);
    const double margin = (size - side) / 2;
    QPainter painter(&image);
    renderer.render(&painter, QRectF(margin, margin, side, side));
    painter.end();
    return image;
}

}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--png")) {
        QSvgRenderer renderer(arguments[4]);
        return renderer.isValid()
                && Render(renderer, arguments[2].toInt()).save(arguments[3], "PNG")
            ? 0
            : 1;
    }
    if (arguments.size() == 6 && arguments[1] == QLatin1String("--maskable")) {
        const QColor background(arguments[2]);
        QSvgRenderer renderer(arguments[5]);
        return background.isValid() && renderer.isValid()
                && RenderMaskable(renderer, arguments[3].toInt(), background)
                       .save(arguments[4], "PNG")
            ? 0
            : 1;
    }
    if (arguments.size() < 4) {
        std::fputs("usage: render_pictures SIZE OUT_DIR SVG... | --png SIZE OUT.png SVG"
                   " | --maskable COLOUR SIZE OUT.png SVG\n",
            stderr);
        return 2;
    }
    const int size = arguments[1].toInt();
    for (const QString& source : arguments.mid(3)) {
        QSvgRenderer renderer(source);
        if (!renderer.isValid())
            return 1;
        for (const int scale : { 1, 2 }) {
            const QImage image = Render(renderer, size * scale);
            const QString name = QStringLiteral("%1/%2-%3%4.argb")
                                     .arg(arguments[2], QFileInfo(source).baseName(),
                                         scale == 2 ? QStringLiteral("2x") : QString())
                                     .arg(size);
            QFile out(name);
            const auto bytes = static_cast<qint64>(image.sizeInBytes());
            if (!out.open(QIODevice::WriteOnly)
                || out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes)
                return 1;
        }
    }
    return 0;
}
