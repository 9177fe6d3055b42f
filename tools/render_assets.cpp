// render_assets OUT_DIR FILE.svg...: renders each picture at its own pixel
// size into OUT_DIR/<name>.png, and at twice that size into
// OUT_DIR/<name>@2x.png for screens of double density. Runs at build time,
// so the program only decodes small PNGs when it starts.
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
            const QString file = out.filePath(name + (scale == 1 ? ".png" : "@2x.png"));
            if (!image.save(file)) {
                std::fprintf(stderr, "render_assets: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
