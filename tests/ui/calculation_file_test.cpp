// Saving a calculation and opening it again on the calculator screens: the
// worked examples of the three buildings come back exactly as they were
// shown (every box, list, bar position and unit), in both units and after
// a step of the bar; bad files warn and leave the screen as it was; a
// failed save leaves the old file and no temporary behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "full_disk.h"
#include "project/calculation_actions.h"
#include "report_fixture.h"

namespace zoltera::ui {
namespace {

using namespace test_support;

// Every control of a screen that shows something, as "name=what it shows".
QStringList screen_state(QWidget* screen) {
    QStringList lines;
    for (auto* box : screen->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        lines << box->objectName() + QStringLiteral("=") + box->text();
    for (auto* combo : screen->findChildren<SelectionCombo*>(Qt::FindDirectChildrenOnly))
        lines << combo->objectName() + QStringLiteral("=") + combo->currentText();
    for (auto* bar : screen->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        lines << bar->objectName() + QStringLiteral("=%1 %2").arg(bar->value()).arg(
                                         bar->isEnabled() ? QStringLiteral("on")
                                                          : QStringLiteral("off"));
    }
    for (auto* list : screen->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
        lines << list->objectName() + (list->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    lines.sort();
    return lines;
}

class CalculationFileTest : public ReportScreenTest {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    void open_screen(ScreenId id) {
        open(id);
        attach_dialogs();
    }

    void attach_dialogs() {
        files = screen->findChild<CalculationActions*>(QStringLiteral("calculation_actions"));
        ASSERT_NE(files, nullptr);
        files->set_dialogs({[this](QWidget*, const QString& proposed) {
                                save_proposals << proposed;
                                return save_answer;
                            },
                            [this](QWidget*, const QString&) { return open_answer; },
                            [] { return REPORT_DATE; }});
    }

    void save_keys() { keys(Qt::Key_S, Qt::ControlModifier); }
    void open_keys() { keys(Qt::Key_O, Qt::ControlModifier); }

    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(in_folder(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The worked example of `c`, saved; its text.
    QByteArray saved_example(const ReportCase& c, const QString& name) {
        open_screen(c.screen);
        calculate(c);
        save_answer = in_folder(name);
        save_keys();
        QFile file(save_answer);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << save_answer.toStdString();
        return file.readAll();
    }

    CalculationActions* files = nullptr;
    QStringList save_proposals;
    QString save_answer;
    QString open_answer;
};

struct RoundTrip {
    const char* report_case;
    bool kcal;  // the unit chosen before saving
    int steps;  // clicks on the bar's right arrow before saving
};

class RoundTripTest : public CalculationFileTest,
                      public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, ReopeningShowsTheScreenAsItWasSaved) {
    const RoundTrip& trip = GetParam();
    const ReportCase& c = report_case(trip.report_case);
    open_screen(c.screen);
    calculate(c);
    ASSERT_EQ(child<QLineEdit>(screen, "txtva")->text(), QString::fromUtf8(c.litres));
    ASSERT_EQ(child<QLineEdit>(screen, "txtp")->text(), QString::fromUtf8(c.kw));
    for (int i = 0; i < trip.steps; ++i) click_arrow(child<QScrollBar>(screen, "hscvas"), true);
    if (trip.kcal) choose_from_list(child<SelectionCombo>(screen, "cboun"), QStringLiteral("kcal/h"));
    const QStringList before = screen_state(screen);
    const ShownResult result_before = shown();
    const int boxes_before = static_cast<int>(boxes.requests.size());

    save_answer = in_folder(QStringLiteral("calculo.zoltera"));
    save_keys();
    ASSERT_EQ(save_proposals.size(), 1);
    EXPECT_TRUE(save_proposals.front().endsWith(
        QStringLiteral("/%1-2025-03-14.zoltera").arg(screen->objectName())))
        << save_proposals.front().toStdString();
    ASSERT_TRUE(QFile::exists(save_answer));
    EXPECT_EQ(screen_state(screen), before) << "saving changed the screen";

    // Everything changed: REINICIAR, other counts, another temperature.
    press("Command4");
    for (const auto& [name, text] : c.typed) type_into(child<QLineEdit>(screen, name), QStringLiteral("3"));
    choose_from_list(child<SelectionCombo>(screen, "Combo1"), QStringLiteral("12"));
    ASSERT_NE(screen_state(screen), before);

    open_answer = save_answer;
    open_keys();
    EXPECT_EQ(screen_state(screen), before);
    EXPECT_EQ(shown(), result_before);
    EXPECT_EQ(static_cast<int>(boxes.requests.size()), boxes_before) << boxes.warnings().join(u'\n').toStdString();
    if (!trip.kcal && trip.steps == 0) {
        EXPECT_EQ(child<QLineEdit>(screen, "txtva")->text(), QString::fromUtf8(c.litres));
        EXPECT_EQ(child<QLineEdit>(screen, "txtp")->text(), QString::fromUtf8(c.kw));
    }
    if (trip.kcal && trip.steps == 0) {
        EXPECT_EQ(child<QLineEdit>(screen, "txtp")->text(), QString::fromUtf8(c.kcal));
    }

    // Saved again with Ctrl+S: into the same file, without asking.
    save_keys();
    EXPECT_EQ(save_proposals.size(), 1);
    EXPECT_EQ(files->current_file(), save_answer);
}

std::string trip_name(const ::testing::TestParamInfo<RoundTrip>& info) {
    return std::string(info.param.report_case) + (info.param.kcal ? "_kcal" : "_kW") +
           (info.param.steps ? "_stepped" : "");
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, RoundTripTest,
                         ::testing::ValuesIn(std::vector<RoundTrip>{
                             {"housing_20_dwellings", false, 0}, {"housing_20_dwellings", true, 0},
                             {"housing_20_dwellings", false, 1}, {"housing_20_dwellings", true, 2},
                             {"hotel_four_stars", false, 0}, {"hotel_four_stars", true, 0},
                             {"hotel_four_stars", false, 1}, {"hotel_four_stars", true, 2},
                             {"sports_centre_12_showers", false, 0}, {"sports_centre_12_showers", true, 0},
                             {"sports_centre_12_showers", false, 1}, {"sports_centre_12_showers", true, 2}}),
                         trip_name);

TEST_F(CalculationFileTest, SavingNeedsAResultShown) {
    open_screen(ScreenId::viviendas);
    EXPECT_FALSE(files->save_action()->isEnabled());
    EXPECT_TRUE(files->open_action()->isEnabled());
    save_answer = in_folder(QStringLiteral("nada.zoltera"));
    save_keys();
    EXPECT_TRUE(save_proposals.isEmpty());
    EXPECT_FALSE(QFile::exists(save_answer));
    calculate(report_case("housing_20_dwellings"));
    EXPECT_TRUE(files->save_action()->isEnabled());
    // The entries follow the report's in the screen's one menu.
    auto* menu = screen->findChild<QMenu*>(QStringLiteral("report_menu"));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    const qsizetype save_at = texts.indexOf(QStringLiteral("Guardar cálculo"));
    ASSERT_GT(save_at, 3) << "after the report's entries";
    EXPECT_EQ(texts.mid(save_at - 1, 5), (QStringList{QString(), QStringLiteral("Guardar cálculo"),
                                                      QStringLiteral("Guardar cálculo como…"),
                                                      QStringLiteral("Abrir cálculo…"),
                                                      QStringLiteral("Abrir reciente")}));
}

// What a bad file's path holds.
enum class Node { file, missing, folder, fifo, device };

struct BadFileCase {
    const char* name;
    QByteArray bytes;  // for a file
    Node node;
    const char* problem;
};

TEST_F(CalculationFileTest, BadFilesWarnAndLeaveTheScreenAsItWas) {
    const QByteArray good = saved_example(report_case("housing_20_dwellings"), QStringLiteral("bueno.zoltera"));
    QByteArray crowded = saved_example(report_case("sports_centre_12_showers"), QStringLiteral("poli.zoltera"));
    crowded.replace("\"60\"", "\"6000\"");
    // Back on the housing screen, showing its example.
    shell.back_to_menu(screen);
    open_screen(ScreenId::viviendas);
    const QStringList before = screen_state(screen);
    boxes.clear();
    // clang-format off
    const BadFileCase cases[] = {
        {"missing.zoltera", {}, Node::missing, "el archivo no existe"},
        {"carpeta.zoltera", {}, Node::folder, "es una carpeta, no un archivo"},
        // Neither is waited on nor read: a pipe with no writer, a device
        // that never ends.
        {"tubo.zoltera", {}, Node::fifo, "es una tubería, no un archivo"},
        {"dispositivo.zoltera", {}, Node::device, "es un dispositivo, no un archivo"},
        {"vacio.zoltera", "", Node::file, "el archivo está vacío"},
        {"cortado.zoltera", good.left(good.size() / 2), Node::file, "el archivo está incompleto: se corta antes de terminar"},
        // The "v" after "20 " is the fourth byte.
        {"texto.zoltera", "20 viviendas", Node::file, "el archivo no es JSON válido (error en el byte 4)"},
        {"nuevo.zoltera", QByteArray(good).replace("\"version\": 1", "\"version\": 7"), Node::file,
         "lo escribió una versión más nueva del programa (formato versión 7; este programa lee hasta la versión 1). Actualice ZOLTERA para abrirlo"},
        {"oficinas.zoltera", QByteArray(good).replace("\"viviendas\",", "\"oficinas\","), Node::file,
         "el campo «edificio» «oficinas» no es ningún edificio que calcule el programa: «viviendas», «hoteles» o «polideportivo»"},
        {"red.zoltera", QByteArray(good).replace("\"red\": 10", "\"red\": 16"), Node::file,
         "el campo «temperaturas.red» (16 ºC) no es ninguna de las temperaturas de la pantalla: de 5 a 15 ºC"},
        {"posicion.zoltera", QByteArray(good).replace("\"posicion\": 3", "\"posicion\": 40"), Node::file,
         "el campo «resultado.posicion» (40) debe estar entre 0 y 20, las posiciones de la barra"},
        // What the parser cannot hold, as the command line refuses it.
        {"grande.zoltera", QByteArray(good).replace("\"volumen\": 750", "\"volumen\": 1e999"), Node::file,
         "el campo «resultado.volumen» es un número demasiado grande"},
        {"anidado.zoltera", "{\"formato\": " + QByteArray(400000, '[') + QByteArray(400000, ']') + "}", Node::file,
         "el campo «formato» anida más de 64 niveles de listas u objetos"},
        {"doble.zoltera", QByteArray(good).replace("\"fecha\"", "\"version\": 1, \"fecha\""), Node::file,
         "el campo «version» está escrito dos veces"},
    };
    // clang-format on
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = in_folder(QString::fromUtf8(c.name));
        switch (c.node) {
            case Node::file: write(QString::fromUtf8(c.name), c.bytes); break;
            case Node::missing: break;
            case Node::folder: QDir().mkpath(path); break;
            case Node::fifo:
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
                break;
            case Node::device: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path)); break;
        }
        boxes.clear();
        files->open_file(path);
        EXPECT_EQ(boxes.warnings(), QStringList{QStringLiteral("No se puede abrir el cálculo «%1»: %2.")
                                                    .arg(path, QString::fromUtf8(c.problem))});
        EXPECT_EQ(screen_state(screen), before);
        EXPECT_TRUE(screen->isVisible());
    }
    // Inputs that each pass but together give no result: the model's
    // notice, and the sports centre's screen is not even shown.
    shell.screen(ScreenId::polideportivo)->hide();
    boxes.clear();
    const QString path = write(QStringLiteral("lleno.zoltera"), crowded);
    files->open_file(path);
    ASSERT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(boxes.warnings().front().startsWith(
        QStringLiteral("No se puede abrir el cálculo «%1»: sus datos no dan ningún resultado. ATENCIÓN !!!").arg(path)))
        << boxes.warnings().front().toStdString();
    EXPECT_FALSE(shell.screen(ScreenId::polideportivo)->isVisible());
    EXPECT_EQ(screen_state(screen), before);
}

TEST_F(CalculationFileTest, FiguresThatDifferFromTheSavedOnesAreShownSideBySide) {
    QByteArray text = saved_example(report_case("housing_20_dwellings"), QStringLiteral("a.zoltera"));
    text.replace("\"potencia\": 47", "\"potencia\": 50");
    const QString path = write(QStringLiteral("editado.zoltera"), text);
    press("Command4");
    boxes.clear();
    files->open_file(path);
    EXPECT_EQ(boxes.warnings(),
              QStringList{QStringLiteral("Los resultados del cálculo «%1» no coinciden con los que da "
                                         "ahora el programa.\nGuardados: 750 l, 50 kW.\n"
                                         "Calculados ahora: 750 l, 47 kW.").arg(path)});
    EXPECT_EQ(child<QLineEdit>(screen, "txtva")->text(), QStringLiteral("750"));
    EXPECT_EQ(child<QLineEdit>(screen, "txtp")->text(), QStringLiteral("47"));
}

// Open fault: after a user's refused move and REINICIAR, the replay of a
// file whose tank the model refuses shows no result and only the
// figures' warning (the model's own warning does not come first).
TEST_F(CalculationFileTest, ATankTheModelRefusesWarnsAsTheUsersMoveDoes) {
    const ReportCase& c = report_case("hotel_four_stars");
    QByteArray text = saved_example(c, QStringLiteral("hotel.zoltera"));
    // The user's own move to the first tank, far below the minimum.
    child<QScrollBar>(screen, "hscvas")->setValue(0);
    const QStringList users = boxes.warnings();
    ASSERT_FALSE(users.isEmpty());
    QByteArray moved = text;
    const int at = moved.indexOf("\"posicion\": ");
    ASSERT_GE(at, 0);
    const int end = moved.indexOf(',', at);
    moved.replace(at, end - at, "\"posicion\": 0");
    const QString path = write(QStringLiteral("bajo.zoltera"), moved);
    press("Command4");
    boxes.clear();
    files->open_file(path);
    ASSERT_GE(boxes.warnings().size(), 1);
    EXPECT_EQ(boxes.warnings().front(), users.front());
}

// A file dragged from a file manager onto any control of a calculator
// screen: a drag that carries a calculation file is taken and opens it; a
// drag of other files is refused and changes nothing.
TEST_F(CalculationFileTest, ADroppedCalculationFileOpens) {
    saved_example(report_case("housing_20_dwellings"), QStringLiteral("viviendas.zoltera"));
    press("Command4");
    const QString notes = write(QStringLiteral("notas.txt"), "20 viviendas");
    QWidget* target = child<QLineEdit>(screen, "txtnv");
    const QPoint middle = target->rect().center();
    const auto drag_in = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(target, &enter);
        bool dropped = false;
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &drop);
            dropped = drop.isAccepted();
        }
        return enter.isAccepted() && dropped;
    };

    const QStringList before = screen_state(screen);
    EXPECT_FALSE(drag_in({QUrl::fromLocalFile(notes)}));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen_state(screen), before);

    boxes.clear();
    EXPECT_TRUE(drag_in({QUrl::fromLocalFile(notes),
                         QUrl::fromLocalFile(in_folder(QStringLiteral("viviendas.zoltera")))}));
    // Opened once the drag has ended.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return child<QLineEdit>(screen, "txtva")->text() == QStringLiteral("750"); }));
    EXPECT_EQ(child<QLineEdit>(screen, "txtnv")->text(), QStringLiteral("20"));
    EXPECT_EQ(child<QLineEdit>(screen, "txtp")->text(), QStringLiteral("47"));
    EXPECT_TRUE(boxes.warnings().isEmpty()) << boxes.warnings().join(u'\n').toStdString();
}

TEST_F(CalculationFileTest, AFileOfAnotherBuildingOpensOnItsScreen) {
    saved_example(report_case("hotel_four_stars"), QStringLiteral("hotel.zoltera"));
    shell.back_to_menu(screen);
    open_screen(ScreenId::viviendas);
    boxes.clear();
    files->open_file(in_folder(QStringLiteral("hotel.zoltera")));
    EXPECT_TRUE(boxes.warnings().isEmpty()) << boxes.warnings().join(u'\n').toStdString();
    QWidget* hotel = shell.screen(ScreenId::hoteles);
    ASSERT_TRUE(hotel->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(child<QLineEdit>(hotel, "txtva")->text(), QStringLiteral("2000"));
    EXPECT_EQ(child<QLineEdit>(hotel, "txtp")->text(), QStringLiteral("132"));
    EXPECT_EQ(child<SelectionCombo>(hotel, "cboes")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(recent_calculation_files().value(0), in_folder(QStringLiteral("hotel.zoltera")));
}

// A failed save as a user without root rights: a folder that cannot be
// written keeps the old file as it was and gets no temporary file. Run
// as root, the case runs again in a child process under the user nobody.
TEST_F(CalculationFileTest, AFailedSaveKeepsTheOldFileAndLeavesNothingBehind) {
    if (::geteuid() == 0) {
        QTemporaryDir home(QStringLiteral("/tmp/zoltera-nobody-XXXXXX"));
        ASSERT_TRUE(home.isValid());
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("TMPDIR"), home.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                     QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=CalculationFileTest.AFailedSave*")});
        if (!child.waitForStarted()) GTEST_SKIP() << "setpriv cannot be started: no unprivileged user to test as";
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
        ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }
    saved_example(report_case("housing_20_dwellings"), QStringLiteral("viejo.zoltera"));
    QFile old(save_answer);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray old_text = old.readAll();
    old.close();
    click_arrow(child<QScrollBar>(screen, "hscvas"), true);  // another tank to save
    // The folder read-only, then a folder that is not there.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString missing = in_folder(QStringLiteral("no/existe/nuevo.zoltera"));
    const QString kept = QStringLiteral(" El archivo anterior se conserva sin cambios.");
    const QStringList expected[] = {
        {QStringLiteral(
             "No se ha podido guardar el cálculo en «%1»: no tiene permiso para escribir "
             "en la carpeta.")
             .arg(save_answer) +
         kept},
        {QStringLiteral("No se ha podido guardar el cálculo en «%1»: la carpeta no existe.")
             .arg(missing)},
    };
    int attempt = 0;
    for (const QString& path : {save_answer, missing}) {
        SCOPED_TRACE(path.toStdString());
        boxes.clear();
        save_answer = path;
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(boxes.warnings(), expected[attempt++]);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile again(in_folder(QStringLiteral("viejo.zoltera")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), old_text);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("viejo.zoltera")});
}

// Saving over a calculation on a disk that is full: the new text fits in
// the writer's buffer, so the disk refuses it only at the last flush. The
// old file stays whole, nothing is left beside it, and the warning says
// why.
TEST_F(CalculationFileTest, ASaveOnAFullDiskWarnsWhyAndKeepsTheOldFile) {
    const QString disk = in_folder(QStringLiteral("disco"));
    const FullDisk full(disk, "size=64k,mode=0755");
    if (!full.mounted()) {
        GTEST_SKIP() << "no small tmpfs could be mounted for the full disk ("
                     << std::strerror(full.error())
                     << "): it needs root with the right to mount, as in CI";
    }
    const QByteArray old_text =
        saved_example(report_case("housing_20_dwellings"), QStringLiteral("disco/viejo.zoltera"));
    ASSERT_FALSE(old_text.isEmpty());
    click_arrow(child<QScrollBar>(screen, "hscvas"), true);  // another tank to save
    full.fill(QStringLiteral("relleno"));
    boxes.clear();
    keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(
        boxes.warnings(),
        QStringList{QStringLiteral("No se ha podido guardar el cálculo en «%1»: no queda espacio "
                                   "libre en el disco. El archivo anterior se conserva sin "
                                   "cambios.")
                        .arg(save_answer)});
    QFile kept(save_answer);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old_text);
    EXPECT_EQ(
        QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("relleno"), QStringLiteral("viejo.zoltera")}));
}

}  // namespace
}  // namespace zoltera::ui
