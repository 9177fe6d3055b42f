#include "assets.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

static void init_compiled_resources() { Q_INIT_RESOURCE(assets); }

namespace zoltera::ui {

void init_resources() { init_compiled_resources(); }

QString asset_path(const QString& name) { return QStringLiteral(":/assets/%1.svg").arg(name); }

QPixmap asset_pixmap(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;

    QSvgRenderer renderer(asset_path(name));
    QPixmap pixmap;
    if (renderer.isValid()) {
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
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
