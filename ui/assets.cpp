#include "assets.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

static void init_compiled_resources() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(rendered_assets);
}

namespace zoltera::ui {

void init_resources() { init_compiled_resources(); }

QString asset_path(const QString& name) { return QStringLiteral(":/assets/%1.svg").arg(name); }

namespace {

// The picture as rendered at build time for this density, when there is one.
QPixmap prerendered(const QString& name, qreal ratio) {
    QPixmap pixmap;
    if (ratio == 1.0) pixmap.load(QStringLiteral(":/rendered/%1.png").arg(name));
    if (ratio == 2.0) pixmap.load(QStringLiteral(":/rendered/%1@2x.png").arg(name));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QPixmap asset_pixmap(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;

    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = prerendered(name, ratio);
    QSvgRenderer renderer;
    if (pixmap.isNull() && renderer.load(asset_path(name))) {
        const QSize size = renderer.defaultSize();
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    cache.insert(name, pixmap);
    return pixmap;
}

QIcon app_icon() { return QIcon(asset_pixmap(QStringLiteral("app_icon"))); }

}  // namespace zoltera::ui
