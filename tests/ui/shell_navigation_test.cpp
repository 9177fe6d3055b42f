#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::ShellTest;

namespace {

void click(QWidget* screen, const QString& name) {
    test_support::child<QAbstractButton>(screen, name)->click();
}

// Counts the raises (changes of stacking order) of each window.
class RaiseCount : public QObject {
public:
    QHash<QObject*, int> count;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            ++count[watched];
        }
        return false;
    }
};

}  // namespace

using Navigation = ShellTest;

TEST_F(Navigation, MenuButtonsOpenEachCalculatorOnceAndAtrasBringsTheMenuBack) {
    const struct {
        const char* button;
        ScreenId screen;
        const char* caption;
    } rows[] = {
        {"Command1", ScreenId::viviendas, "ZOLTERA VIVIENDAS"},
        {"Command2", ScreenId::hoteles, "ZOLTERA HOTELES"},
        {"Command3", ScreenId::polideportivo, "ZOLTERA POLIDEPORTIVOS"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        click(menu(), row.button);
        QWidget* first = screen(row.screen);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->windowTitle(), row.caption);
        EXPECT_EQ(visible(), std::vector<ScreenId>{row.screen});

        shell.back_to_menu(first);
        EXPECT_EQ(visible(), std::vector<ScreenId>{ScreenId::Form1});

        click(menu(), row.button);
        EXPECT_EQ(screen(row.screen), first) << "created again instead of shown";
        shell.back_to_menu(first);
    }
}

TEST_F(Navigation, AboutScreenIsSingleNonModalAndKeptWhenHidden) {
    click(menu(), "Command5");
    QWidget* about = screen(ScreenId::version);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(visible(), (std::vector<ScreenId>{ScreenId::Form1, ScreenId::version}));
    EXPECT_FALSE(about->isModal());
    EXPECT_TRUE(menu()->isEnabled());

    click(menu(), "Command5");
    EXPECT_EQ(screen(ScreenId::version), about);
    int abouts = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        abouts += window->objectName() == "version";
    EXPECT_EQ(abouts, 1);

    click(about, "Command1");
    EXPECT_FALSE(about->isVisible());
    click(menu(), "Command5");
    EXPECT_EQ(screen(ScreenId::version), about);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(Navigation, ReferenceScreenOpensOverTheCalculatorAndKeepsItsState) {
    shell.open_calculator(ScreenId::viviendas);
    shell.show_reference();
    QWidget* reference = screen(ScreenId::Form2);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(visible(), (std::vector<ScreenId>{ScreenId::viviendas, ScreenId::Form2}));

    click(reference, "Command1");  // the chart
    click(reference, "Command2");  // ATRAS
    EXPECT_EQ(visible(), std::vector<ScreenId>{ScreenId::viviendas});

    shell.back_to_menu(screen(ScreenId::viviendas));
    shell.open_calculator(ScreenId::hoteles);
    shell.show_reference();
    EXPECT_EQ(screen(ScreenId::Form2), reference);
    EXPECT_TRUE(control<QLabel>(ScreenId::Form2, "Picture1")->isVisible());
    EXPECT_FALSE(control<QListWidget>(ScreenId::Form2, "mensaje")->isVisible());
}

TEST_F(Navigation, EachScreenStartsWithTheFocusOnTheFirstOfItsTabOrder) {
    shell.show_about();
    shell.show_reference();
    const struct {
        ScreenId screen;
        const char* control;
    } rows[] = {
        {ScreenId::Form1, "Command1"},
        {ScreenId::version, "Command1"},
        {ScreenId::Form2, "Command2"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(screen(row.screen)->focusWidget(), control(row.screen, row.control))
            << screen(row.screen)->objectName().toStdString();
    }
}

TEST_F(Navigation, AboutScreenTakesTheFocusOnlyOnItsTickButton) {
    shell.show_about();
    QWidget* about = screen(ScreenId::version);
    QStringList focusable;
    for (QWidget* widget : about->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) focusable << widget->objectName();
    }
    EXPECT_EQ(focusable, QStringList{"Command1"});
}

// What a user can read on the about screen: the title and version, and no
// contact details made up for a maker (no e-mail, no telephone number).
TEST_F(Navigation, AboutScreenShowsTitleVersionAndNoContactDetails) {
    shell.show_about();
    const QString title = control<QLabel>(ScreenId::version, "Label1")->text();
    EXPECT_TRUE(title.contains("ZOLTERA"));
    EXPECT_TRUE(title.contains("1.0"));
    for (const char* name : {"Label1", "Label5", "Label3", "Label4"}) {
        const QString text = control<QLabel>(ScreenId::version, name)->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_FALSE(text.contains('@'));
        EXPECT_FALSE(text.contains(QRegularExpression("\\d{3}[ .-]?\\d{3}")));
        EXPECT_FALSE(text.contains("http", Qt::CaseInsensitive));
    }
    EXPECT_TRUE(control<QLabel>(ScreenId::version, "Label3")->text().contains("derechos"));
}

// Every window shown is made the active one, and hiding the about or the
// reference screen gives the keyboard back to the window beneath, also where
// no window manager activates windows.
TEST_F(Navigation, EveryWindowShownTakesTheKeyboard) {
    const struct {
        const char* step;
        std::function<void()> run;
        ScreenId active;
    } steps[] = {
        {"about", [&] { shell.show_about(); }, ScreenId::version},
        {"housing", [&] { shell.open_calculator(ScreenId::viviendas); }, ScreenId::viviendas},
        {"reference", [&] { shell.show_reference(); }, ScreenId::Form2},
        {"back", [&] { shell.back_to_menu(screen(ScreenId::viviendas)); }, ScreenId::Form1},
        {"about again", [&] { shell.show_about(); }, ScreenId::version},
        {"about's tick", [&] { click(screen(ScreenId::version), "Command1"); }, ScreenId::Form1},
        {"hotel", [&] { shell.open_calculator(ScreenId::hoteles); }, ScreenId::hoteles},
        {"reference", [&] { shell.show_reference(); }, ScreenId::Form2},
        {"reference's close box", [&] { screen(ScreenId::Form2)->close(); }, ScreenId::hoteles},
        {"reference again", [&] { shell.show_reference(); }, ScreenId::Form2},
        {"reference's ATRAS", [&] { click(screen(ScreenId::Form2), "Command2"); },
         ScreenId::hoteles},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen(step.active))) << step.step;
    }
}

// Where no window manager stacks the windows, a window shown again after it
// was hidden stayed beneath the others: every window the user brings up,
// by a real click, is raised to the front and takes the keyboard, every
// time it is shown.
TEST_F(Navigation, EveryWindowBroughtUpComesToTheFrontEveryTime) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu()));
    RaiseCount raises;
    qApp->installEventFilter(&raises);
    // Hiding the reference or the about screen uncovers the window beneath,
    // which is not shown anew.
    const struct {
        const char* step;
        ScreenId on;
        const char* button;
        ScreenId active;
        bool brought_up;
    } steps[] = {
        {"VIVIENDAS", ScreenId::Form1, "Command1", ScreenId::viviendas, true},
        {"VARIOS", ScreenId::viviendas, "Command5", ScreenId::Form2, true},
        {"reference's ATRAS", ScreenId::Form2, "Command2", ScreenId::viviendas, false},
        {"ATRAS", ScreenId::viviendas, "Command2", ScreenId::Form1, true},
        {"HOTELES", ScreenId::Form1, "Command2", ScreenId::hoteles, true},
        {"VARIOS again", ScreenId::hoteles, "Command5", ScreenId::Form2, true},
        {"reference's ATRAS", ScreenId::Form2, "Command2", ScreenId::hoteles, false},
        {"ATRAS", ScreenId::hoteles, "Command2", ScreenId::Form1, true},
        {"v1.0", ScreenId::Form1, "Command5", ScreenId::version, true},
        {"about's tick", ScreenId::version, "Command1", ScreenId::Form1, false},
        {"v1.0 again", ScreenId::Form1, "Command5", ScreenId::version, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        raises.count.clear();
        QTest::mouseClick(control(step.on, step.button), Qt::LeftButton);
        QWidget* active = screen(step.active);
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->isVisible());
        if (step.brought_up) {
            EXPECT_GE(raises.count.value(active), 1) << "not raised";
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(active));
    }
    qApp->removeEventFilter(&raises);
}

// Whatever the user does, some window stays shown: the program never runs
// on with nothing on the screen.
TEST_F(Navigation, SomeWindowIsAlwaysShown) {
    boxes.answers = {BoxButton::cancel, BoxButton::cancel};
    const std::function<void()> steps[] = {
        [&] { shell.show_about(); },
        [&] { shell.open_calculator(ScreenId::polideportivo); },
        [&] { screen(ScreenId::version)->close(); },
        [&] { shell.show_reference(); },
        [&] { screen(ScreenId::Form2)->close(); },
        [&] { screen(ScreenId::polideportivo)->close(); },
        [&] { shell.back_to_menu(screen(ScreenId::polideportivo)); },
        [&] { menu()->close(); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        EXPECT_FALSE(visible().empty()) << "after step " << i;
    }
    EXPECT_EQ(visible(), std::vector<ScreenId>{ScreenId::Form1});
}
