// The report's three entries: shortcuts and context menu enabled only
// while a result is shown (without one they open nothing and copy nothing),
// the menu on the ground, labels, pictures and result boxes, the keys
// reaching the report from a text box, and a PDF that cannot be written.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "report_fixture.h"

using namespace zoltera;
using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

class ReportEntriesTest : public ReportScreenTest {
protected:
    std::vector<bool> enabled() const {
        return {actions->print_action()->isEnabled(), actions->export_action()->isEnabled(),
                actions->copy_action()->isEnabled()};
    }

    // The three keys, one after the other: nothing may open, warn or copy.
    void expect_keys_do_nothing() {
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        print_keys();
        export_keys();
        copy_keys();
        EXPECT_EQ(printer_setups, 0);
        EXPECT_TRUE(proposals.isEmpty());
        EXPECT_TRUE(boxes.requests.empty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    }

    // A right click at `local` on `target`; true when the report's menu opened.
    bool right_click_opens_menu(QWidget* target, QPoint local) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
        const bool opened = QApplication::activePopupWidget() == actions->menu();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        return opened;
    }
};

class ReportActionsTest : public ReportEntriesTest,
                          public ::testing::WithParamInterface<ReportCase> {
protected:
    void SetUp() override { open(GetParam().screen); }
};

TEST_P(ReportActionsTest, EnabledOnlyWhileAResultIsShown) {
    const std::vector<bool> none(3, false), all(3, true);
    EXPECT_EQ(enabled(), none);
    expect_keys_do_nothing();

    // The menu shows the three entries with their keys, and under a
    // separator the project's data; then the calculation files' entries and
    // the checks, each group under a separator.
    ASSERT_TRUE(right_click_opens_menu(screen, {5, 200}));
    QStringList entries;
    for (QAction* action : actions->menu()->actions())
        entries << action->text() + QStringLiteral(" ") + action->shortcut().toString();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Imprimir informe… Ctrl+P"),
                                    QStringLiteral("Exportar informe PDF… Ctrl+E"),
                                    QStringLiteral("Copiar resultados Ctrl+Shift+C"),
                                    QStringLiteral(" "), QStringLiteral("Datos del proyecto… "),
                                    QStringLiteral(" "), QStringLiteral("Guardar cálculo Ctrl+S"),
                                    QStringLiteral("Guardar cálculo como… Ctrl+Shift+S"),
                                    QStringLiteral("Abrir cálculo… Ctrl+O"),
                                    QStringLiteral("Abrir reciente "), QStringLiteral(" "),
                                    QStringLiteral("Comprobaciones… F6")}));
    EXPECT_EQ(enabled(), none);

    calculate(GetParam());
    EXPECT_EQ(enabled(), all);
    copy_keys();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Los 21 depósitos")));
    export_keys();  // cancelled in the dialog: nothing written, nothing said
    EXPECT_EQ(proposals.size(), 1);
    print_keys();
    EXPECT_EQ(printer_setups, 1);
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // An input taking the focus clears the result, and the report with it.
    click(child<SelectionCombo>(screen, "Combo1")->lineEdit());
    EXPECT_EQ(enabled(), none);
    proposals.clear();
    printer_setups = 0;
    expect_keys_do_nothing();

    press("Command1");
    EXPECT_EQ(enabled(), all);
    press("Command4");  // REINICIAR
    EXPECT_EQ(enabled(), none);
    expect_keys_do_nothing();
}

// Claims every Ctrl key for the text box, as a box does on platforms where
// Ctrl+E moves to the end of the line and Ctrl+P to the line above.
class ClaimingCtrlKeys : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
            event->accept();
        }
        return false;
    }
};

TEST_P(ReportActionsTest, TheKeysReachTheReportFromAResultBox) {
    calculate(GetParam());
    ClaimingCtrlKeys claiming;
    for (const char* name : {"txtva", "txtp"}) {
        SCOPED_TRACE(name);
        QWidget* box = child<QWidget>(screen, name);
        box->installEventFilter(&claiming);
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focus_name(), QString(name));
        proposals.clear();
        printer_setups = 0;
        export_keys();
        print_keys();
        EXPECT_EQ(proposals.size(), 1);
        EXPECT_EQ(printer_setups, 1);
        box->removeEventFilter(&claiming);
    }
    EXPECT_EQ(shown().volume, QString(GetParam().litres));
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ReportActionsTest, ::testing::ValuesIn(REPORT_CASES),
                         case_name);

class ReportMenuTest : public ReportEntriesTest {};

TEST_F(ReportMenuTest, OpensOnTheGroundLabelsPicturesAndResultBoxesOnly) {
    open(ScreenId::viviendas);
    calculate(report_case("housing_20_dwellings"));
    struct Target {
        const char* what;
        QWidget* widget;
        bool opens;
    };
    auto centre = [](QWidget* w) { return w->rect().center(); };
    const Target targets[] = {
        {"the window's ground", screen, true},
        {"a label", child<QLabel>(screen, "Label1"), true},
        {"a label of the frame", child<QLabel>(screen, "Label8"), true},
        {"the picture", child<QLabel>(screen, "Image1"), true},
        {"the volume box", child<QWidget>(screen, "txtva"), true},
        {"the power box", child<QWidget>(screen, "txtp"), true},
        {"a button", child<QWidget>(screen, "Command1"), false},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        const QPoint at = target.widget == screen ? QPoint(5, 200) : centre(target.widget);
        ASSERT_EQ(target.widget == screen ? screen->childAt(at) : target.widget,
                  target.widget == screen ? nullptr : target.widget);
        EXPECT_EQ(right_click_opens_menu(target.widget, at), target.opens);
        for (QAction* action : actions->menu()->actions()) EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// Shift+F10 asks for the context menu as the Menu key does: on a result
// box or a control without a menu of its own it opens the report's menu
// (its entries disabled while no result is shown), an input keeps its own
// edit menu.
struct KeyboardMenu {
    const char* focus;
    bool opens_report_menu;
};

TEST_F(ReportMenuTest, ShiftF10OpensTheReportMenuFromTheKeyboard) {
    open(ScreenId::viviendas);
    const KeyboardMenu cases[] = {
        {"Command1", true},  // CALCULAR
        {"Command4", true},  // REINICIAR
        {"txtva", true},
        {"txtp", true},
        {"txtnv", false},
    };
    // The menu that the keys open, read and closed once it is up (an
    // input's edit menu runs its own loop).
    auto menu_after_keys = [this](QWidget* focus) -> QMenu* {
        // The keys go to the widget with the keyboard: the last menu must be
        // gone and the keyboard back in the screen, and then in `focus`,
        // before they are pressed (a busy machine takes its time for each).
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == screen; }));
        focus->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }));
        QMenu* seen = nullptr;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = menu;
                poll.stop();
                menu->close();
            }
        });
        poll.start();
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        (void)QTest::qWaitFor([&] { return seen != nullptr; });  // none: checked below
        poll.stop();
        return seen;
    };
    for (const bool with_result : {false, true}) {
        if (with_result) calculate(report_case("housing_20_dwellings"));
        for (const KeyboardMenu& c : cases) {
            SCOPED_TRACE(std::string(c.focus) + (with_result ? " with a result" : " without"));
            QWidget* focus = child<QWidget>(screen, c.focus);
            QMenu* menu = menu_after_keys(focus);
            ASSERT_NE(menu, nullptr) << "no menu opened";
            EXPECT_EQ(menu == actions->menu(), c.opens_report_menu);
            // The report's three entries follow the result; the others
            // (the project's data, opening files, the checks) do not.
            if (menu == actions->menu()) {
                for (QAction* action :
                     {actions->print_action(), actions->export_action(), actions->copy_action()})
                    EXPECT_EQ(action->isEnabled(), with_result) << action->text().toStdString();
            }
        }
    }
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_EQ(printer_setups, 0);
    EXPECT_TRUE(proposals.isEmpty());
}

// A folder where the PDF cannot be written, and why.
struct Unwritable {
    const char* name;
    std::function<QString(const QString& folder)> target;  // the path to write
    bool needs_permissions;                                // only a user that permissions stop
};

void PrintTo(const Unwritable& target, std::ostream* out) { *out << target.name; }

class ReportUnwritableTest : public ReportScreenTest,
                             public ::testing::WithParamInterface<Unwritable> {};

TEST_P(ReportUnwritableTest, WarnsNamingThePathAndLeavesNothingBehind) {
    open(ScreenId::viviendas);
    calculate(report_case("housing_20_dwellings"));
    const ShownResult before = shown();
    const QString target = GetParam().target(folder.path());
    const QString parent = QFileInfo(target).absolutePath();
    const bool locked = parent.startsWith(folder.path()) && QFileInfo(parent).exists();
    if (locked) QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner);
    if (GetParam().needs_permissions) {
        QFile probe(QDir(parent).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "this user writes into a read-only folder (root): the folder's "
                            "permissions cannot stop "
                            "the write; the other unwritable targets still run";
        }
    }
    save_to = target;
    export_keys();
    if (locked)
        QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].title, ATTENTION_TITLE);
    EXPECT_EQ(boxes.requests[0].icon, BoxIcon::warning);
    EXPECT_TRUE(boxes.requests[0].text.contains(
        QStringLiteral("«%1»").arg(QDir::toNativeSeparators(target))))
        << boxes.requests[0].text.toStdString();
    EXPECT_TRUE(
        boxes.requests[0].text.startsWith(QStringLiteral("No se ha podido guardar el informe")));
    EXPECT_FALSE(QFile::exists(target));
    if (locked) {
        EXPECT_TRUE(QDir(parent)
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
    EXPECT_EQ(shown(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Targets, ReportUnwritableTest, ::testing::Values(
    Unwritable{"read_only_folder", [](const QString& folder) {
        QDir(folder).mkdir(QStringLiteral("solo-lectura"));
        return folder + QStringLiteral("/solo-lectura/informe.pdf"); }, true},
    Unwritable{"missing_folder", [](const QString& folder) {
        return folder + QStringLiteral("/no-existe/informe.pdf"); }, false},
    Unwritable{"read_only_file_system", [](const QString&) {
        return QStringLiteral("/proc/informe-zoltera.pdf"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class ReportExportTest : public ReportScreenTest {};

TEST_F(ReportExportTest, ACancelledDialogWritesNothingAndSaysNothing) {
    open(ScreenId::hoteles);
    calculate(report_case("hotel_four_stars"));
    save_to.clear();
    export_keys();
    EXPECT_EQ(proposals.size(), 1);
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ReportExportTest, AnExistingFileIsReplacedWhole) {
    open(ScreenId::polideportivo);
    calculate(report_case("sports_centre_12_showers"));
    save_to = in_folder(QStringLiteral("informe.pdf"));
    {
        QFile old(save_to);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));
    }
    export_keys();
    EXPECT_TRUE(boxes.requests.empty());
    QFile written(save_to);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(bytes.contains(QByteArray(100, 'x')));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("informe.pdf")});
}

}  // namespace

// The project is asked on the first report of a calculation, kept with the
// screen, named in the proposed file and editable again from the menu; a
// cancelled question writes nothing.
TEST_F(ReportExportTest, TheFirstReportAsksForTheProjectOnce) {
    open(ScreenId::viviendas);
    calculate(report_case("housing_20_dwellings"));
    int asked = 0;
    std::optional<ProjectInfo> answer;  // none: cancelled
    ReportDialogs dialogs{[this](QWidget*, const QString& proposed) {
                              proposals << proposed;
                              return save_to;
                          },
                          [](QWidget*, QPrinter&) { return false; },
                          [] { return REPORT_DATE; },
                          [&](QWidget*, const ProjectInfo&) {
                              ++asked;
                              return answer;
                          }};
    actions->set_dialogs(dialogs);

    export_keys();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(proposals.isEmpty()) << "a cancelled question goes no further";

    answer = ProjectInfo{"Residencial Los Olivos", "Calle del Olivo 12", "", "", ""};
    save_to = in_folder(QStringLiteral("informe.pdf"));
    export_keys();
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals.front().endsWith(
        QStringLiteral("/informe-viviendas-residencial-los-olivos-2025-03-14.pdf")))
        << proposals.front().toStdString();
    EXPECT_EQ(screen->project().name, "Residencial Los Olivos");

    export_keys();
    EXPECT_EQ(asked, 2) << "a project already given is not asked again";

    QMenu* menu = screen->findChild<QMenu*>(QStringLiteral("report_menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(actions->project_action()));
    EXPECT_EQ(actions->project_action()->text(), QStringLiteral("Datos del proyecto…"));
    answer = ProjectInfo{"Fase 2", "", "", "", ""};
    actions->project_action()->trigger();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(screen->project().name, "Fase 2");
}
