#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zoltera::ui {

QTranslator* install_toolkit_translation(QCoreApplication& app, const QString& directory) {
    auto* translation = new QTranslator(&app);
    if (!translation->load(QStringLiteral("qtbase_es"), directory) ||
        !QCoreApplication::installTranslator(translation)) {
        delete translation;
        return nullptr;
    }
    return translation;
}

}  // namespace zoltera::ui
