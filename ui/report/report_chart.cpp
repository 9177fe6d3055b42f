#include "report/report_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "report/report_data.h"
#include "report/report_style.h"
#include "zoltera/sizing/conventions.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera::ui::report {

namespace {

// Room around the plot for the axes' figures and titles, layout units.
constexpr double LEGEND_HEIGHT = 50, AXIS_TITLE_HEIGHT = 70;
constexpr double LEFT_ROOM = 110, RIGHT_ROOM = 150, BOTTOM_ROOM = 110;

struct Scale {
    double step;  // kW between grid lines
    double top;   // kW at the top of the plot
};

// Grid lines at 1, 2 or 5 times a power of ten, about five of them, with
// some room above the largest power.
Scale nice_scale(double largest_kw) {
    if (!(largest_kw > 0)) return {1, 5};
    const double raw = largest_kw / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    const double normalised = raw / magnitude;
    const double step = (normalised <= 1   ? 1
                         : normalised <= 2 ? 2
                         : normalised <= 5 ? 5
                                           : 10) *
                        magnitude;
    return {step, std::ceil(largest_kw * 1.05 / step) * step};
}

// The volume axis, logarithmic over the standard series, and its round
// figures.
constexpr double AXIS_LEAST_LITRES = STANDARD_VOLUMES_LITRES.front();
constexpr double AXIS_MOST_LITRES = STANDARD_VOLUMES_LITRES.back();
constexpr double VOLUME_TICKS[] = {200, 500, 1000, 2000, 5000, 10000, 15000};

bool shaded(const TankRow& row) { return row.chosen || row.verdict == StepOutcome::accepted; }

void draw_legend(QPainter& painter, const QRectF& area) {
    painter.setFont(report_font(8));
    const QFontMetricsF metrics(painter.font());
    const double box = 30;
    double x = area.left();
    const double mid = area.top() + LEGEND_HEIGHT / 2;

    painter.setPen(QPen(RULE, 2));
    painter.setBrush(ACCEPTED_FILL);
    painter.drawRect(QRectF(x, mid - box / 2, box * 1.4, box));
    x += box * 1.4 + 15;
    const QString accepted = QStringLiteral("Depósitos dentro de los límites recomendados");
    painter.setPen(INK);
    painter.drawText(QRectF(x, area.top(), metrics.horizontalAdvance(accepted) + 5, LEGEND_HEIGHT),
                     Qt::AlignLeft | Qt::AlignVCenter, accepted);
    x += metrics.horizontalAdvance(accepted) + 60;

    painter.setPen(QPen(INK, 4));
    painter.setBrush(CHOSEN_MARK);
    painter.drawEllipse(QPointF(x + box / 2, mid), box / 2, box / 2);
    x += box + 15;
    painter.setPen(INK);
    painter.drawText(QRectF(x, area.top(), area.right() - x, LEGEND_HEIGHT),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Depósito elegido"));
}

}  // namespace

void paint_power_chart(QPainter& painter, const QRectF& area, const ReportData& data) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    draw_legend(painter, area);

    const double plot_top = area.top() + LEGEND_HEIGHT + AXIS_TITLE_HEIGHT;
    const QRectF plot(area.left() + LEFT_ROOM, plot_top, area.width() - LEFT_ROOM - RIGHT_ROOM,
                      area.bottom() - BOTTOM_ROOM - plot_top);
    double largest_kw = 0;
    for (const TankRow& row : data.tanks)
        largest_kw = std::max(largest_kw, row.power_kcal_per_h / KCALH_PER_KW);
    const Scale scale = nice_scale(largest_kw);
    const double span = std::log(AXIS_MOST_LITRES / AXIS_LEAST_LITRES);
    auto x_of_litres = [&](double litres) {
        return plot.left() + plot.width() * std::log(litres / AXIS_LEAST_LITRES) / span;
    };
    auto x_of = [&](int position) {
        return x_of_litres(data.tanks[static_cast<std::size_t>(position)].litres);
    };
    auto y_of = [&](double kw) { return plot.bottom() - kw / scale.top * plot.height(); };

    // Each admitted tank shades the volumes nearer to it than to its
    // neighbours, halfway on the logarithmic axis.
    painter.setPen(Qt::NoPen);
    for (const TankRow& row : data.tanks) {
        if (!shaded(row)) continue;
        const double x = x_of(row.position);
        const double left = row.position == 0 ? plot.left() : (x + x_of(row.position - 1)) / 2;
        const double right =
            row.position == LAST_POSITION ? plot.right() : (x + x_of(row.position + 1)) / 2;
        painter.fillRect(QRectF(left, plot.top(), right - left, plot.height()), ACCEPTED_FILL);
    }

    // Grid, kW on the left and the same lines in kcal/h on the right.
    painter.setFont(report_font(7.5));
    const QFontMetricsF metrics(painter.font());
    const double line_height = metrics.height();
    for (int i = 0; i * scale.step <= scale.top * (1 + 1e-9); ++i) {
        const double kw = i * scale.step;
        const double y = y_of(kw);
        painter.setPen(QPen(RULE, i == 0 ? 4 : 1.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(INK);
        painter.drawText(QRectF(area.left(), y - line_height / 2, LEFT_ROOM - 20, line_height),
                         Qt::AlignRight | Qt::AlignVCenter, decimal_text(kw, -1));
    }
    // kcal/h on the right at their own round figures, with a short tick.
    const Scale kcal_scale = nice_scale(scale.top * KCALH_PER_KW / 1.05);
    for (int i = 0; i * kcal_scale.step <= scale.top * KCALH_PER_KW * (1 + 1e-9); ++i) {
        const double kcal = i * kcal_scale.step;
        const double y = y_of(kcal / KCALH_PER_KW);
        painter.setPen(QPen(RULE, 4));
        painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 15, y));
        painter.setPen(INK);
        painter.drawText(
            QRectF(plot.right() + 20, y - line_height / 2, RIGHT_ROOM - 20, line_height),
            Qt::AlignLeft | Qt::AlignVCenter, decimal_text(kcal, 0));
    }
    painter.setPen(QPen(RULE, 4));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.topRight(), plot.bottomRight());

    // A short mark under each tank, round volumes to scale under the axis;
    // the axes' titles clear of every figure.
    painter.setPen(QPen(RULE, 3));
    for (const TankRow& row : data.tanks) {
        const double x = x_of(row.position);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 12));
    }
    painter.setPen(INK);
    for (const double litres : VOLUME_TICKS) {
        const double x = x_of_litres(litres);
        painter.setPen(QPen(RULE, 1.5));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(INK);
        painter.drawText(QRectF(x - 150, plot.bottom() + 20, 300, line_height),
                         Qt::AlignHCenter | Qt::AlignTop, decimal_text(litres, 0));
    }
    painter.setFont(report_font(8, true));
    const double title_height = QFontMetricsF(painter.font()).height();
    painter.drawText(QRectF(plot.left(), area.bottom() - title_height, plot.width(), title_height),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Volumen nominal del depósito (l, escala logarítmica)"));
    const QRectF titles(area.left(), plot_top - AXIS_TITLE_HEIGHT, area.width(),
                        AXIS_TITLE_HEIGHT - 20);
    painter.drawText(titles, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Potencia (kW)"));
    painter.drawText(titles, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Potencia (kcal/h)"));

    // The power of each tank, joined.
    QPainterPath curve;
    for (const TankRow& row : data.tanks) {
        const QPointF point(x_of(row.position), y_of(row.power_kcal_per_h / KCALH_PER_KW));
        if (row.position == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HEADING, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
    painter.setBrush(HEADING);
    painter.setPen(Qt::NoPen);
    for (const TankRow& row : data.tanks) {
        painter.drawEllipse(QPointF(x_of(row.position), y_of(row.power_kcal_per_h / KCALH_PER_KW)),
                            9, 9);
    }

    const TankRow& chosen = data.chosen();
    const QPointF mark(x_of(chosen.position), y_of(chosen.power_kcal_per_h / KCALH_PER_KW));
    painter.setPen(QPen(INK, 4));
    painter.setBrush(CHOSEN_MARK);
    painter.drawEllipse(mark, 22, 22);
    const QString caption = QStringLiteral("%1 l · %2 kW")
                                .arg(litres_text(chosen.litres), kw_text(chosen.power_kcal_per_h));
    painter.setFont(report_font(8, true));
    const QFontMetricsF bold(painter.font());
    const double width = bold.horizontalAdvance(caption) + 10;
    const double left = std::clamp(mark.x() - width / 2, plot.left(), plot.right() - width);
    const bool above = mark.y() - 40 - bold.height() > plot.top();
    const double top = above ? mark.y() - 35 - bold.height() : mark.y() + 35;
    painter.setPen(INK);
    painter.drawText(QRectF(left, top, width, bold.height()), Qt::AlignCenter, caption);
    painter.restore();
}

}  // namespace zoltera::ui::report
