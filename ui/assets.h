// The pictures, compiled in from assets/*.svg and rendered once each.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zoltera::ui {

// Makes the compiled-in pictures available (needed once, before the first
// screen; the resources live in a static library).
void init_resources();

// ":/assets/<name>.svg"
QString asset_path(const QString& name);

// The picture at its own pixel size, rendered once and cached.
QPixmap asset_pixmap(const QString& name);

QIcon app_icon();

}  // namespace zoltera::ui
