// render_pictures: the build's pictures, rendered from their SVG sources at
// build time.
//
//   render_pictures pixels OUT_DIR FILE.svg...
//     Each picture at its own pixel size into OUT_DIR/<name>.argb, and at
//     twice that size into OUT_DIR/<name>@2x.argb for screens of double
//     density, so that the program renders no picture when it starts: a
//     file is the width and height as two native 32-bit integers, then the
//     rows of premultiplied ARGB32 pixels (ui/look/assets.cpp reads it).
//
//   render_pictures icon SOURCE.svg OUT_DIR NAME SIZE...
//     The program's icon for the desktop's hicolor icon theme:
//     OUT_DIR/hicolor/scalable/apps/NAME.svg, the source on a square canvas
//     with the picture centred (icon themes expect square icons; the source
//     is taller than wide), and from it OUT_DIR/hicolor/<N>x<N>/apps/NAME.png
//     for each SIZE.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The whole picture drawn into a transparent image of `size` pixels.
QImage rendered(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int render_pixels(int argc, char** argv) {
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    for (int i = 3; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QFileInfo(source).completeBaseName();
        for (int scale : {1, 2}) {
            const QImage image = rendered(renderer, renderer.defaultSize() * scale);
            const QString file = out.filePath(name + (scale == 1 ? ".argb" : "@2x.argb"));
            const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
            QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
            bytes.append(reinterpret_cast<const char*>(image.constBits()),
                         qsizetype(image.width()) * image.height() * 4);
            if (image.bytesPerLine() != image.width() * 4 || !write(file, bytes)) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}

// The root element's attribute, or an empty string.
QString attribute(const QString& root, const QString& name) {
    const QRegularExpression pattern(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name));
    return pattern.match(root).captured(1);
}

QString with_attribute(QString root, const QString& name, const QString& value) {
    const QRegularExpression pattern(QStringLiteral("(\\s%1=\")[^\"]*(\")").arg(name));
    return root.replace(pattern, QStringLiteral("\\1%1\\2").arg(value));
}

// The SVG text with its root's viewBox widened (or heightened) into a square
// around the same centre, and width and height set to its side.
QString squared(const QString& svg) {
    const qsizetype start = svg.indexOf(QStringLiteral("<svg"));
    const qsizetype end = svg.indexOf(QLatin1Char('>'), start);
    if (start < 0 || end < 0) return {};
    QString root = svg.mid(start, end - start);
    const QStringList box =
        attribute(root, QStringLiteral("viewBox")).simplified().split(QLatin1Char(' '));
    if (box.size() != 4) return {};
    double x = box[0].toDouble(), y = box[1].toDouble(), w = box[2].toDouble(),
           h = box[3].toDouble();
    const double side = std::max(w, h);
    x -= (side - w) / 2;
    y -= (side - h) / 2;
    const QString number = QString::number(side);
    root = with_attribute(
        root, QStringLiteral("viewBox"),
        QStringLiteral("%1 %2 %3 %3").arg(QString::number(x), QString::number(y), number));
    root = with_attribute(root, QStringLiteral("width"), number);
    root = with_attribute(root, QStringLiteral("height"), number);
    return svg.left(start) + root + svg.mid(end);
}

int render_icon(int argc, char** argv) {
    QFile source(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", argv[2]);
        return 1;
    }
    const QString square = squared(QString::fromUtf8(source.readAll()));
    const QDir theme(QString::fromLocal8Bit(argv[3]) + QStringLiteral("/hicolor"));
    const QString name = QString::fromLocal8Bit(argv[4]);
    const QString svg_path = theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    QSvgRenderer renderer(square.toUtf8());
    if (square.isEmpty() || !renderer.isValid() || !write(svg_path, square.toUtf8())) {
        std::fprintf(stderr, "render_pictures: cannot make a square icon of %s\n", argv[2]);
        return 1;
    }
    for (int i = 5; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render_pictures: bad size %s\n", argv[i]);
            return 2;
        }
        const QString png = theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(png).path());
        if (!rendered(renderer, QSize(size, size)).save(png, "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool pixels = argc >= 4 && std::string_view(argv[1]) == "pixels";
    const bool icon = argc >= 6 && std::string_view(argv[1]) == "icon";
    if (!pixels && !icon) {
        std::fprintf(stderr,
                     "usage: render_pictures pixels OUT_DIR FILE.svg...\n"
                     "       render_pictures icon SOURCE.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    if (icon) return render_icon(argc, argv);
    // Text in the screens' pictures needs fonts, which need a GUI
    // application; no display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/zoltera-build-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", qPrintable(runtime), 1);
    }
    QGuiApplication app(argc, argv);
    return render_pixels(argc, argv);
}
