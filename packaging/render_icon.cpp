// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: renders the program's SVG icon to the PNG sizes of the hicolor icon theme.
//
// Usage: nm_render_icon ICON.svg THEME_FOLDER NAME SIZE...
// writes THEME_FOLDER/<size>x<size>/apps/NAME.png for every size. The same renderer the program
// draws its artwork with makes the pictures, so no other tool is needed for the build.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace nm {

namespace {

bool RenderIcon(QSvgRenderer& renderer, int size, const QString& file) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    return QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG");
}

int Run(const QStringList& args) {
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: nm_render_icon ICON.svg THEME_FOLDER NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "nm_render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QDir theme(args[2]);
    for (const QString& text : args.mid(4)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "nm_render_icon: bad size %s\n", qPrintable(text));
            return 2;
        }
        const QString file =
            theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(args[3]));
        if (!RenderIcon(renderer, size, file)) {
            std::fprintf(stderr, "nm_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

} // namespace

} // namespace nm

int main(int argc, char** argv) {
    // No window is opened; the offscreen platform keeps the build free of any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return nm::Run(QCoreApplication::arguments());
}
