// The report's pages: its blocks (header, inputs, figures, result, the
// Legionella note, the chart, the table of tanks) laid out one under the
// other, a block that does not fit going to the next page, with a footer on
// each page. The same painting serves a PDF writer and a printer.
#pragma once

#include <functional>
#include <vector>

#include "report/report_data.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace zoltera::ui::report {

class ReportDocument {
public:
    explicit ReportDocument(ReportData data);
    // The blocks paint from data_ in place.
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // A4 portrait with the report's margins, set before painting or before a
    // print dialog shows the page.
    static void set_page(QPagedPaintDevice& device);

    // Every page on the device, one device page each, scaled to its
    // printable width. False when the device cannot be painted on.
    bool paint(QPagedPaintDevice& device) const;

private:
    struct Block {
        double height;  // layout units
        std::function<void(QPainter&, const QRectF&)> paint;
    };
    using Page = std::vector<const Block*>;

    void build_blocks();
    std::vector<Page> paginate(double content_height) const;
    void paint_page(QPainter& painter, const std::vector<Page>& pages, std::size_t index,
                    double content_height) const;

    ReportData data_;
    std::vector<Block> blocks_;
};

}  // namespace zoltera::ui::report
