// SPDX-License-Identifier: GPL-3.0-or-later
// Renders pictures from their SVG sources at build time into raw pixels (premultiplied
// 32-bit ARGB, row after row, no header), at a size and at twice that size for
// high-density screens, so that the program neither loads the SVG engine nor decodes an
// image format for them. Also draws the PNGs that the Windows program's icon is made of.
//   render_pictures SIZE OUT_DIR SVG...       writes NAME-SIZE.argb and NAME-2xSIZE.argb
//   render_pictures --png SIZE OUT.png SVG    writes one PNG of SIZE x SIZE pixels
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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
    if (arguments.size() < 4) {
        std::fputs("usage: render_pictures SIZE OUT_DIR SVG... | --png SIZE OUT.png SVG\n", stderr);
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
