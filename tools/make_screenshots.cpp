// make_screenshots [--ratio R] [DIR]: renders every screen of the README's
// table (screen_shots.cpp) offscreen into DIR/<name>.png (default
// docs/screenshots under the current directory); then runs itself again
// with --ratio for each further device pixel ratio the table asks for.
// With --ratio R it renders, at QT_SCALE_FACTOR=R, only the shots that ask
// for R, into DIR/<name>@<R>x.png.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/message_boxes.h"
#include "shell/program.h"
#include "screen_shots.h"

using zoltera::tools::DefaultAnswers;

int main(int argc, char** argv) {
    const char* ratio_text = "1";
    QString dir = QStringLiteral("docs/screenshots");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ratio") == 0 && i + 1 < argc) {
            ratio_text = argv[++i];
        } else {
            dir = QString::fromLocal8Bit(argv[i]);
        }
    }
    const qreal ratio = std::atof(ratio_text);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_SCALE_FACTOR", ratio_text, 1);
    QApplication app(argc, argv);
    zoltera::ui::prepare_application();
    QDir().mkpath(dir);
    std::set<qreal> further_ratios;
    for (const auto& shot : zoltera::tools::screen_shots()) {
        further_ratios.insert(shot.also_at_ratios.begin(), shot.also_at_ratios.end());
        const bool wanted = ratio == 1 || std::count(shot.also_at_ratios.begin(),
                                                     shot.also_at_ratios.end(), ratio) > 0;
        if (!wanted) continue;
        // A shell of its own per shot: each screen as it is first opened.
        DefaultAnswers boxes;
        zoltera::ui::Shell shell(boxes);
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
        const QString path = QDir(dir).filePath(shot.file + suffix + ".png");
        if (!zoltera::tools::render_shot(shell, shot).save(path)) {
            std::fprintf(stderr, "make_screenshots: could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    std::fflush(stdout);
    if (ratio != 1) return 0;
    for (const qreal further : further_ratios) {
        const int status =
            QProcess::execute(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--ratio"), QString::number(further), dir});
        if (status != 0) return 1;
    }
    return 0;
}
