// Qt's own Spanish texts: the standard buttons ("Aceptar", "Cancelar") and
// the toolkit's dialogs. The screens are in Spanish whatever the machine's
// language, so the Spanish translation is loaded always.
#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace zoltera::ui {

// Loads qtbase_es.qm from `directory` (by default where Qt keeps its
// translations) and installs it in `app`, which owns it; deleting it
// uninstalls it. Returns nullptr when the file is missing or unreadable:
// the program then runs on with Qt's English texts.
QTranslator* install_toolkit_translation(
    QCoreApplication& app,
    const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace zoltera::ui
