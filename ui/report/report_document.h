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

// One piece of a page: its height in layout units, and how it paints
// itself into the area of that height it is given.
struct ReportBlock {
    double height;
    std::function<void(QPainter&, const QRectF&)> paint;
};

class ReportDocument {
public:
    explicit ReportDocument(ReportData data);
    // The blocks paint from data_ where it stands.
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // A4 portrait with the report's margins, set before painting or before a
    // print dialog shows the page.
    static void set_page(QPagedPaintDevice& device);

    // Every page on the device, one device page each, scaled to its
    // printable width. False when the device cannot be painted on.
    bool paint(QPagedPaintDevice& device) const;

private:
    using Page = std::vector<const ReportBlock*>;

    std::vector<Page> paginate(double content_height) const;
    void paint_page(QPainter& painter, const std::vector<Page>& pages, std::size_t index,
                    double content_height) const;

    ReportData data_;
    std::vector<ReportBlock> blocks_;
};

}  // namespace zoltera::ui::report
