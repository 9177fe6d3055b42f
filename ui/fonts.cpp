#include "fonts.h"

namespace zoltera::ui {

void install_font_substitutes() {
    QFont::insertSubstitution(QString::fromLatin1(ARIAL_UNICODE), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(SYSTEM_FONT), QStringLiteral("Liberation Sans"));
}

QFont arial_font(double points, bool bold) {
    QFont font(QString::fromLatin1(ARIAL_UNICODE));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont system_font() {
    QFont font(QString::fromLatin1(SYSTEM_FONT));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

}  // namespace zoltera::ui
