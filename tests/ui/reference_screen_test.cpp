#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "reference_texts.h"
#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::ShellTest;

// The length of every line, blanks included, as the reference texts are
// written down: a lost or added blank shows here.
TEST(ReferenceTexts, EveryLineHasItsLength) {
    const QList<int> temperature_lengths{53, 56, 3, 47, 33, 60, 33, 55, 61};
    const QList<int> regulation_lengths{56, 58, 3, 54, 49, 55, 55, 24, 57, 31};
    const struct {
        const QStringList& lines;
        const QList<int>& lengths;
    } texts[] = {{temperature_lines(), temperature_lengths}, {regulation_lines(), regulation_lengths}};
    for (const auto& text : texts) {
        ASSERT_EQ(text.lines.size(), text.lengths.size());
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            EXPECT_EQ(text.lines[i].size(), text.lengths[i]) << '"' << text.lines[i].toStdString() << '"';
        }
    }
}

TEST(ReferenceTexts, BlanksBulletsAndSignsAreTheRightCharacters) {
    for (const QStringList* lines : {&temperature_lines(), &regulation_lines()}) {
        for (const QString& line : *lines) {
            SCOPED_TRACE(line.toStdString());
            EXPECT_TRUE(line.startsWith(' '));
            if (line.trimmed().isEmpty()) {
                EXPECT_EQ(line, "   ");
            }
            if (line.contains(QChar(0x00B7))) {
                EXPECT_TRUE(line.startsWith(QStringLiteral(" \u00B7 ")));
            }
            EXPECT_FALSE(line.contains(QChar(0x00B0))) << "degree sign instead of the ordinal";
        }
    }
    // Only the sixth regulation line ends without a blank.
    for (qsizetype i = 0; i < regulation_lines().size(); ++i) {
        EXPECT_EQ(regulation_lines()[i].endsWith(' '), i != 5) << i + 1;
    }
    for (const QString& line : temperature_lines()) EXPECT_TRUE(line.endsWith(' '));
    EXPECT_EQ(temperature_lines().join("").count(QChar(0x00BA)), 6);
    EXPECT_EQ(temperature_lines()[3], QStringLiteral(" \u00B7 Temperatura de agua de red: Entre 5 y 15 \u00BAC "));
    EXPECT_EQ(regulation_lines()[6], QStringLiteral("   de Instalaciones T\u00E9rmicas en edificios (R.I.T.E.) e "));
}

class ReferenceScreenStates : public ShellTest {
protected:
    ReferenceScreenStates() { shell.show_reference(); }
    void press(const char* name) { control<QAbstractButton>(ScreenId::Form2, name)->click(); }
    QListWidget* list() const { return control<QListWidget>(ScreenId::Form2, "mensaje"); }
    QLabel* chart() const { return control<QLabel>(ScreenId::Form2, "Picture1"); }
    QStringList shown_lines() const {
        QStringList lines;
        for (int i = 0; i < list()->count(); ++i) lines << list()->item(i)->text();
        return lines;
    }
};

TEST_F(ReferenceScreenStates, StartsWithNeitherListNorChart) {
    EXPECT_FALSE(list()->isVisible());
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_EQ(list()->count(), 0);
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
        EXPECT_TRUE(control(ScreenId::Form2, button)->isVisible()) << button;
    }
}

TEST_F(ReferenceScreenStates, TextButtonsShowTheirLinesOnceInOrder) {
    press("Command3");
    press("Command3");
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_EQ(shown_lines(), temperature_lines());

    press("Command4");
    EXPECT_EQ(shown_lines(), regulation_lines());
    EXPECT_FALSE(list()->isSortingEnabled());
}

TEST_F(ReferenceScreenStates, LegionelaShowsTheChartAndKeepsTheLines) {
    press("Command4");
    press("Command1");
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(shown_lines(), regulation_lines());
    EXPECT_EQ(chart()->pixmap().deviceIndependentSize().toSize(), QSize(525, 394));

    press("Command3");
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(shown_lines(), temperature_lines());
}

// The buttons lie above the chart, which reaches under them.
TEST_F(ReferenceScreenStates, ButtonsStayOnTopOfTheChart) {
    press("Command1");
    QWidget* reference = screen(ScreenId::Form2);
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
        QWidget* widget = control(ScreenId::Form2, button);
        EXPECT_EQ(reference->childAt(widget->geometry().center()), widget) << button;
    }
}

TEST_F(ReferenceScreenStates, AtrasOnlyHidesTheScreen) {
    press("Command1");
    press("Command2");
    EXPECT_FALSE(screen(ScreenId::Form2)->isVisible());
    EXPECT_TRUE(chart()->isVisibleTo(screen(ScreenId::Form2)));
    EXPECT_TRUE(menu()->isVisible());
}

// The four buttons lie over the chart: nothing of it may need reading there.
// Under each button the chart shows its plain ground (its one-pixel border
// aside).
TEST_F(ReferenceScreenStates, NothingOfTheChartLiesUnderTheButtons) {
    QTest::mouseClick(control(ScreenId::Form2, "Command1"), Qt::LeftButton);  // LEGIONELA
    ASSERT_TRUE(chart()->isVisible());
    const QImage picture = chart()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = picture.pixel(picture.width() / 2, picture.height() - 3);
    ASSERT_EQ(ground, qRgb(0xFF, 0xFF, 0xFF));
    const QRect inside = QRect(QPoint(0, 0), picture.size() / picture.devicePixelRatio()).adjusted(1, 1, -1, -1);
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        QWidget* button = control(ScreenId::Form2, name);
        const QRect covered = QRect(chart()->mapFrom(button->window(), button->geometry().topLeft()), button->size())
                                  .intersected(inside);
        int inked = 0;
        for (int y = covered.top(); y <= covered.bottom(); ++y) {
            for (int x = covered.left(); x <= covered.right(); ++x) inked += picture.pixel(x, y) != ground;
        }
        EXPECT_EQ(inked, 0) << name << " covers " << inked << " drawn pixels of the chart";
    }
}
