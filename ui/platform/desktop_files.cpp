#include "platform/desktop_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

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

bool write_whole_file(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // A temporary file renamed over a device or a pipe would replace it.
    if (target_at(path) == Target::not_a_file) return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!write(file) || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();  // the temporary file is removed when it fails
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
