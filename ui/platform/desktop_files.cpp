#include "platform/desktop_files.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include "zoltera/files/disk_files.h"

namespace zoltera::ui {

QString documents_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

Target target_at(const QString& path) {
    const QFileInfo info(path);  // through links, to what they point at
    if (!info.exists()) return info.isSymLink() ? Target::not_a_file : Target::free;
    return info.isFile() ? Target::file : Target::not_a_file;
}

QString failure_sentences(const WriteFailure& failure) {
    QString text = failure.reason + QLatin1Char('.');
    if (failure.kept_old_file)
        text += QStringLiteral(" El archivo anterior se conserva sin cambios.");
    return text;
}

bool write_whole_file(const QString& path, const std::function<bool(QIODevice&)>& write,
                      WriteFailure* failure) {
    // Not QSaveFile: it puts the file in place although the flush at its
    // close failed (a full disk that took the whole file into its buffer
    // leaves an empty file over the old one), and it does not check the
    // sync.
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    if (!write(contents)) {
        if (failure) {
            *failure = {QStringLiteral("no se ha podido preparar su contenido"),
                        target_at(path) == Target::file};
        }
        return false;
    }
    const QByteArray& bytes = contents.data();
    const files::Replacement replaced = files::replace_file(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!replaced.written && failure) {
        *failure = {QString::fromStdString(replaced.problem), replaced.kept_old_file};
    }
    return replaced.written;
}

void give_back_keyboard(QWidget* parent) {
    if (parent && parent->isVisible()) parent->window()->activateWindow();
}

namespace {

QString chosen_path(QFileDialog& dialog, QWidget* parent) {
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    give_back_keyboard(parent);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

}  // namespace

QString ask_save_path(QWidget* parent, const QString& title, const QString& filter,
                      const QString& suffix, const QString& proposed) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    return chosen_path(dialog, parent);
}

QString ask_open_path(QWidget* parent, const QString& title, const QString& filter,
                      const QString& folder) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDirectory(folder);
    return chosen_path(dialog, parent);
}

}  // namespace zoltera::ui
