// render_assets OUT_DIR FILE.svg...: renders each picture at its own pixel
// size into OUT_DIR/<name>.argb, and at twice that size into
// OUT_DIR/<name>@2x.argb for screens of double density. Runs at build time,
// so that the program renders no picture when it starts (the build stores
// the files zstd-compressed in the program):
// a file is the width and height as two native 32-bit integers, then the
// rows of premultiplied ARGB32 pixels (ui/assets.cpp reads it).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_assets OUT_DIR FILE.svg...\n");
        return 2;
    }
    // Text in the pictures needs fonts, which need a GUI application; no
    // display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/zoltera-build-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", qPrintable(runtime), 1);
    }
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render_assets: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QFileInfo(source).completeBaseName();
        for (int scale : {1, 2}) {
            QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
            painter.end();
            const QString file = out.filePath(name + (scale == 1 ? ".argb" : "@2x.argb"));
            const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
            QFile output(file);
            const qsizetype pixels = qsizetype(image.width()) * image.height() * 4;
            if (image.bytesPerLine() != image.width() * 4 || !output.open(QIODevice::WriteOnly) ||
                output.write(reinterpret_cast<const char*>(size), sizeof size) !=
                    qint64(sizeof size) ||
                output.write(reinterpret_cast<const char*>(image.constBits()), pixels) != pixels) {
                std::fprintf(stderr, "render_assets: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
