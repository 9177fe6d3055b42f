// Nothing the user asks of the program runs behind a message box. An access
// key clicks its button about 100 ms after the key; a box that opens in
// between drops that click, whether the user is still reading the box when
// it comes (a real modal loop, held open until the click has come) or has
// answered already. Each case proves the click did come, and when: while
// the box was up, or after it was answered. Keys, bar moves and close boxes
// aimed at a screen while its box is up do nothing either.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QWindow>
#include <stdexcept>

#include "hotel_fixture.h"
#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// How the user reads each box: answers it at once, before the access key's
// click comes, or is still reading it when the click comes.
enum class Reading { answered_at_once, until_the_click_came };

constexpr Reading READINGS[] = {Reading::answered_at_once, Reading::until_the_click_came};

const char* name_of(Reading reading) {
    return reading == Reading::answered_at_once ? "answered at once" : "until the click came";
}

void alt(QWidget* window, Qt::Key key) { QTest::keyClick(window, key, Qt::AltModifier); }

// The button that Alt+`key` clicks in `window`.
QAbstractButton* access_key_button(QWidget* window, Qt::Key key) {
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, key));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->shortcut() == wanted) return button;
    }
    throw std::runtime_error("no button answers Alt+" + wanted.toString().toStdString());
}

// The close box of a window, as the window system asks for it.
void close_box(QWidget* window) { window->windowHandle()->close(); }

// Notes each click a button emits and whether a message box was open then.
class ClickWitness {
public:
    explicit ClickWitness(QAbstractButton* button) {
        QObject::connect(button, &QAbstractButton::clicked, &context_, [this] {
            ++clicks;
            came_with_a_box_open = OpenBoxes::instance().any();
        });
    }

    bool came() const { return clicks > 0; }
    // Waits for the delayed click, with a limit far above its 100 ms.
    bool wait() const {
        return QTest::qWaitFor([this] { return came(); }, 5000);
    }

    int clicks = 0;
    bool came_with_a_box_open = false;

private:
    QObject context_;
};

// Keeps each box up until `witness` has seen the click, or answers at once,
// for as long as it lives.
class BoxReading {
public:
    BoxReading(ScriptedMessageBoxes& boxes, Reading reading, const ClickWitness& witness)
        : boxes_(boxes) {
        boxes.most_open = 0;
        boxes.boxes_past_the_limit = 0;
        boxes.answer_when = nullptr;
        if (reading == Reading::until_the_click_came)
            boxes.answer_when = [&witness] { return witness.came(); };
    }
    ~BoxReading() { boxes_.answer_when = nullptr; }
    BoxReading(const BoxReading&) = delete;
    BoxReading& operator=(const BoxReading&) = delete;

private:
    ScriptedMessageBoxes& boxes_;
};

// The click came once, while the box was up or after it was answered, as
// the reading says.
void expect_the_click_came(const ClickWitness& witness, Reading reading) {
    EXPECT_EQ(witness.clicks, 1);
    EXPECT_EQ(witness.came_with_a_box_open, reading == Reading::until_the_click_came)
        << "the delayed click came " << (witness.came_with_a_box_open ? "while" : "after")
        << " the box was up";
}

}  // namespace

// Alt+S (SALIR) and at once an "x" in txtnhd: the room-count warning
// opens; the exit question must not follow it, nor open over it.
TEST_F(HotelScreenTest, AccessKeyBeforeAWarningIsDropped) {
    for (const Reading reading : READINGS) {
        SCOPED_TRACE(name_of(reading));
        click(box("txtnhd"));
        forget_boxes();
        ClickWitness salir(access_key_button(screen, Qt::Key_S));
        const BoxReading reading_boxes(boxes, reading, salir);
        alt(screen, Qt::Key_S);
        QTest::keyClick(box("txtnhd"), Qt::Key_X);
        ASSERT_TRUE(salir.wait()) << "the access key's click never came";
        expect_the_click_came(salir, reading);
        EXPECT_EQ(boxes.boxes_past_the_limit, 0);
        EXPECT_EQ(boxes.warnings(), QStringList{ROOMS_WARNING});
        EXPECT_EQ(boxes.requests.size(), 1u) << "the exit question was asked";
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_TRUE(screen->isVisible());
    }
}

// 20 dwellings stepped up to 8 (3000 / 64); Alt+C (CALCULAR) and at once a
// click on the right arrow: the step to 9 is refused with the maximum
// warning, and CALCULAR must not run inside it nor after it.
TEST_F(HousingScreenTest, AccessKeyBeforeARefusedStepIsDropped) {
    calculate_for("20");
    for (const Reading reading : READINGS) {
        SCOPED_TRACE(name_of(reading));
        while (bar()->value() < 8) click_arrow(bar(), true);
        ASSERT_EQ(row(), (ResultRow{"3000", "64", 8}));
        forget_boxes();
        ClickWitness calcular(access_key_button(screen, Qt::Key_C));
        const BoxReading reading_boxes(boxes, reading, calcular);
        alt(screen, Qt::Key_C);
        click_arrow(bar(), true);
        ASSERT_TRUE(calcular.wait()) << "the access key's click never came";
        expect_the_click_came(calcular, reading);
        EXPECT_EQ(boxes.boxes_past_the_limit, 0);
        EXPECT_EQ(boxes.warnings(), QStringList{MAX_VOLUME_WARNING});
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
        EXPECT_EQ(screen->sizing().position(), 8);
    }
}

// While the maximum warning is up, inside its modal loop, the user types
// into txtnv, presses Left on the bar and uses the close box: none of it
// reaches the screen.
TEST_F(HousingScreenTest, InputAimedAtTheScreenWhileAWarningIsUpDoesNothing) {
    calculate_for("20");
    while (bar()->value() < 8) click_arrow(bar(), true);
    forget_boxes();
    bool intruded = false;
    boxes.while_open = [this, &intruded] {
        QTest::keyClicks(box("txtnv"), "7");
        bar()->setFocus();
        QTest::keyClick(bar(), Qt::Key_Left);
        close_box(screen);
        intruded = true;
    };
    click_arrow(bar(), true);
    boxes.while_open = nullptr;
    EXPECT_TRUE(intruded);
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_VOLUME_WARNING});
    EXPECT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(box("txtnv")->text(), "20");
    EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
    EXPECT_TRUE(screen->isVisible());
}

// Back on the menu, Alt+S (SALIR) and at once the close box: one exit
// question, never one over another.
TEST_F(HousingScreenTest, AccessKeyBeforeTheCloseBoxAsksOnce) {
    press("Command2");  // ATRAS
    QWidget* menu = shell.screen(ScreenId::Form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    for (const Reading reading : READINGS) {
        SCOPED_TRACE(name_of(reading));
        forget_boxes();
        ClickWitness salir(access_key_button(menu, Qt::Key_S));
        const BoxReading reading_boxes(boxes, reading, salir);
        boxes.answers = {BoxButton::cancel, BoxButton::cancel};
        alt(menu, Qt::Key_S);
        close_box(menu);
        ASSERT_TRUE(salir.wait()) << "the access key's click never came";
        expect_the_click_came(salir, reading);
        EXPECT_EQ(boxes.boxes_past_the_limit, 0);
        EXPECT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_TRUE(menu->isVisible());
    }
}
