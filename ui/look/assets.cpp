#include "look/assets.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <cstring>
#include <memory>

static void init_compiled_resources() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(rendered_assets);
    Q_INIT_RESOURCE(rendered_assets_compressed);
}

namespace zoltera::ui {

void init_resources() { init_compiled_resources(); }

QString asset_path(const QString& name) { return QStringLiteral(":/assets/%1.svg").arg(name); }

namespace {

// The picture as rendered at build time (tools/render_pictures.cpp) for
// densities 1 and 2: a header of width and height (two native 32-bit
// integers), then the rows of premultiplied ARGB32 pixels. The menu's 1x
// pixels are stored as they are, and the image reads them where the
// program holds them (no copy, no decompression); the others are stored
// zstd-compressed and decompressed into an array that the image then owns
// (ui/CMakeLists.txt). Null for other densities.
QPixmap prerendered(const QString& name, qreal ratio) {
    // Exact on purpose: any density between the two is rendered from the SVG.
    const QString suffix = ratio == 1.0   ? QStringLiteral(".argb")
                           : ratio == 2.0 ? QStringLiteral("@2x.argb")
                                          : QString();
    if (suffix.isEmpty()) return {};
    auto bytes = std::make_unique<QByteArray>(
        QResource(QStringLiteral(":/rendered/") + name + suffix).uncompressedData());
    quint32 size[2] = {0, 0};
    if (bytes->size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, bytes->constData(), sizeof size);
    if (bytes->size() != qsizetype(sizeof size) + qsizetype(size[0]) * size[1] * 4) return {};
    // Rows of 32-bit pixels are read as such: pixels stored at an address
    // that is not a multiple of 4 are copied first.
    if (reinterpret_cast<quintptr>(bytes->constData()) % alignof(quint32) != 0) bytes->detach();
    const uchar* pixels = reinterpret_cast<const uchar*>(bytes->constData()) + sizeof size;
    QImage image(
        pixels, int(size[0]), int(size[1]), int(size[0]) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* owner) { delete static_cast<QByteArray*>(owner); }, bytes.release());
    QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap rendered_from_svg(const QString& name, qreal ratio) {
    QSvgRenderer renderer(asset_path(name));
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace

QPixmap render_asset(const QString& name, qreal device_pixel_ratio) {
    QPixmap pixmap = prerendered(name, device_pixel_ratio);
    return pixmap.isNull() ? rendered_from_svg(name, device_pixel_ratio) : pixmap;
}

QPixmap asset_pixmap(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    const QPixmap pixmap = render_asset(name, qApp ? qApp->devicePixelRatio() : 1.0);
    cache.insert(name, pixmap);
    return pixmap;
}

QIcon app_icon() { return QIcon(asset_pixmap(QStringLiteral("app_icon"))); }

}  // namespace zoltera::ui
