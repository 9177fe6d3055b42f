#include "widgets/standard_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>

#include "look/assets.h"
#include "look/look.h"
#include "look/twips.h"
#include "platform/window_manager_hints.h"

namespace zoltera::ui {

StandardWindow::StandardWindow(const WindowStyle& style, QWidget* parent)
    : QWidget(parent, Qt::Window), banner_(style.banner) {
    setObjectName(style.object_name);
    setWindowTitle(style.caption);
    setWindowIcon(app_icon());
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (style.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(twips_size(style.client_twips.width(), style.client_twips.height()));
    setFont(font_of(FontRole::window));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, GROUND_BLUE);
    setPalette(ground);
    setAutoFillBackground(true);
}

void StandardWindow::add_line(int x1, int y1, int x2, int y2, int width_px) {
    lines_.push_back({twips_point(x1, y1), twips_point(x2, y2), width_px});
    update();
}

void StandardWindow::add_standard_frame() {
    add_line(0, 840, 8040, 840, 4);
    add_line(0, 840, 0, 7560, 8);
    add_line(8040, 840, 8040, 7560, 4);
    add_line(0, 7560, 8040, 7560, 4);
}

void StandardWindow::set_close_handler(std::function<bool()> handler) {
    close_handler_ = std::move(handler);
}

void StandardWindow::present() {
    if (!placed_) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        home_ = pos();
        placed_ = true;
    }
    // Shown again or for the first time, the window comes to the front:
    // where no window manager stacks windows, a hidden window shown again
    // would stay beneath the others.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// As soon as the native window exists, before it is first shown, the
// window manager learns that the window cannot be moved.
bool StandardWindow::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange) {
        tell_window_manager_fixed(this, windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }
    return QWidget::event(event);
}

void StandardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!banner_.isEmpty()) painter.drawPixmap(0, 0, asset_pixmap(banner_));
    // A line covers a band of its width centred on its segment and reaching
    // half its width beyond the ends, so that the frame's corners close.
    for (const Line& line : lines_) {
        painter.setPen(QPen(ACCENT_SALMON, line.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(line.from, line.to);
    }
}

void StandardWindow::closeEvent(QCloseEvent* event) {
    if (close_handler_ && !close_handler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

// The user cannot move the window: the window manager is told so where
// the platform allows (window_manager_hints.h); a move the platform made on
// the user's request all the same is put back.
void StandardWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placed_ && isVisible() && pos() != home_) move(home_);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_standard_window.cpp"
