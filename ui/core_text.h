// A text of the core (UTF-8, held elsewhere) as the screens show it.
#pragma once

#include <QString>
#include <string_view>

namespace zoltera::ui {

inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zoltera::ui
