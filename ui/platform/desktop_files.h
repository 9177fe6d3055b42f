// Files on the user's desktop as every part of the program writes them:
// the documents folder a save dialog starts in, what stands at a path, and
// writing a file whole or not at all.
#pragma once

#include <QString>
#include <functional>

class QIODevice;
class QWidget;

namespace zoltera::ui {

// The desktop's documents folder as the system names it (a Spanish desktop
// calls it Documentos), or the home folder where it does not exist.
QString documents_folder();

// What stands at a path a file would be written to.
enum class Target {
    free,        // nothing yet
    file,        // a regular file (or a link to one): replaced whole
    not_a_file,  // a folder, a device, a pipe, a socket: never replaced
};

Target target_at(const QString& path);

// Why a file was not written, in Spanish ("no queda espacio libre en el
// disco"), and whether a file at the path stays as it was.
struct WriteFailure {
    QString reason;
    bool kept_old_file = false;
};

// The reason as a sentence, and that the old file is kept where one was:
// "No queda espacio libre en el disco. El archivo anterior se conserva sin
// cambios." without the capital: to follow "No se ha podido guardar … en
// «RUTA»: ".
QString failure_sentences(const WriteFailure& failure);

// Writes through `write` (into memory) and then as the core writes every
// file (zoltera/disk_files.h): into a temporary file in the target folder,
// each write, the flush and the sync checked, renamed into place once
// complete. False when `write` fails, when any step fails (a folder that
// cannot be written, a full disk) and when the path holds something that is
// not a regular file or a file this user may not write; nothing is then
// left behind, what was at the path stays as it was, and `failure` (when
// given) says why.
bool write_whole_file(const QString& path, const std::function<bool(QIODevice&)>& write,
                      WriteFailure* failure = nullptr);

// After a dialog the keyboard goes back to the window, also where no window
// manager hands the activation back.
void give_back_keyboard(QWidget* parent);

// The file of a kind `filter` names ("Documentos PDF (*.pdf)") chosen in
// the platform's dialog titled `title`, or empty when cancelled; the
// keyboard goes back to `parent` afterwards. Saving proposes `proposed`
// and adds `suffix` to a name typed without it; opening starts in `folder`.
QString ask_save_path(QWidget* parent, const QString& title, const QString& filter,
                      const QString& suffix, const QString& proposed);
QString ask_open_path(QWidget* parent, const QString& title, const QString& filter,
                      const QString& folder);

}  // namespace zoltera::ui
