// render_icon SOURCE.svg OUT_DIR NAME SIZE...: the program's icon for the
// desktop's hicolor icon theme. Writes OUT_DIR/hicolor/scalable/apps/NAME.svg,
// the source on a square canvas with the picture centred (icon themes expect
// square icons; the source is taller than wide), and from it
// OUT_DIR/hicolor/<N>x<N>/apps/NAME.png for each SIZE. Runs at build time.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

namespace {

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

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icon SOURCE.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString square = squared(QString::fromUtf8(source.readAll()));
    const QDir theme(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/hicolor"));
    const QString name = QString::fromLocal8Bit(argv[3]);
    const QString svg_path = theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    QSvgRenderer renderer(square.toUtf8());
    if (square.isEmpty() || !renderer.isValid() || !write(svg_path, square.toUtf8())) {
        std::fprintf(stderr, "render_icon: cannot make a square icon of %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString png = theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(png).path());
        if (!image.save(png, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
