// A random session on one calculator screen, decoded from the fuzzer's
// bytes and played through the building's calculator, as its user would
// play it. After every operation the invariants that a screen's user relies
// on are checked; a broken one aborts with its reason, which libFuzzer
// reports with the input.
//
// The bytes read as a small language, so that seeds stay readable:
//   T<box><text>;  type a text into count box <box> (a digit picks the box)
//   P<box><text>;  paste a text, past the keystroke check
//   K<combo><item> move into an input list and choose one of its items
//   L<combo>       type into an input list or the unit list (a guard puts back
//                  what it must show)
//   U<unit>        choose "kcal/h" (odd) or "kW" (even) in cboun
//   C              CALCULAR
//   >, <           the bar's right or left arrow, when the bar is enabled
//   D<position>    drag the bar to a position (one change, on release)
//   S<position>    a caller moves the bar whatever its state
//   F<input>       the user moves the focus into an input, clearing results
//   E<box>         the user empties count box <box>
//   R              REINICIAR
// Any other byte stands for the operation at its value modulo their number.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_fail.h"
#include "zoltera/sizing/conventions.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera::fuzz {

// A refused step moves the bar one place and the step there runs nested, so
// an operation moves the bar a few times at most; far more is a runaway.
inline constexpr int MAX_BAR_MOVES = 2 * VOLUME_POSITIONS;
inline constexpr std::size_t MAX_TEXT = 400;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t next() { return done() ? 0 : data_[at_++]; }
    // A small number: a digit stands for itself, any other byte for its
    // value modulo `count`.
    int choice(int count) {
        const std::uint8_t byte = next();
        const int value = byte >= '0' && byte <= '9' ? byte - '0' : byte;
        return value % count;
    }
    int position() {
        const std::uint8_t first = next();
        if (first >= '0' && first <= '9') {
            int value = first - '0';
            if (!done() && data_[at_] >= '0' && data_[at_] <= '9')
                value = value * 10 + (next() - '0');
            return value % 21;
        }
        return first % 21;
    }
    std::string text() {
        std::string out;
        while (!done() && data_[at_] != ';' && out.size() < MAX_TEXT)
            out += static_cast<char>(next());
        next();  // the ';'
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline bool is_plain_integer(std::string_view text) {
    std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// What a user sees must agree with the calculator behind it. `stale_power`
// is set while txtp still shows the figure of a result that a refused
// CALCULAR left on the screen: the screen keeps it until its next write.
template <class Screen>
void check_invariants(const Screen& screen, bool stale_power) {
    const Calculator& c = screen.calculator;
    const SizingModel& model = c.model();
    const int bar = c.bar();
    if (bar < 0 || bar > LAST_POSITION) fail("bar outside 0..20");
    if (bar != model.position())
        fail("bar at " + std::to_string(bar) + ", model at " + std::to_string(model.position()));
    if (screen.display.bar_moves > MAX_BAR_MOVES) fail("the bar moved without end");
    const std::string& volume = c.text(TextBox::txtva);
    const std::string at_bar =
        round_for_display(STANDARD_VOLUMES_LITRES[static_cast<std::size_t>(bar)]);
    if (!volume.empty() && volume != at_bar)
        fail("txtva shows " + volume + " with the bar at " + at_bar);
    if (!std::isfinite(model.power())) fail("the model's power is not finite");
    const std::string& power = c.text(TextBox::txtp);
    if (!power.empty() && !stale_power) {
        if (!is_plain_integer(power)) fail("txtp shows '" + power + "'");
        if (power != round_for_display(model.power())) {
            fail("txtp shows " + power + ", the model holds " + round_for_display(model.power()));
        }
        if (model.current_unit() != c.shown_unit()) {
            fail("txtp shows a power in another unit than " + c.choice(ComboBox::cboun));
        }
    }
}

// Plays the session on the screen of one building.
template <class Screen>
void play(const std::uint8_t* data, std::size_t size) {
    Screen screen;
    Calculator& c = screen.calculator;
    ByteReader bytes(data, size);
    constexpr int OPERATIONS = 13;
    bool stale_power = false;
    while (!bytes.done()) {
        screen.display.start_operation();
        int op = 0;
        switch (const std::uint8_t byte = bytes.next()) {
            case 'T': op = 0; break;
            case 'P': op = 1; break;
            case 'K': op = 2; break;
            case 'U': op = 3; break;
            case 'C': op = 4; break;
            case '>': op = 5; break;
            case '<': op = 6; break;
            case 'D': op = 7; break;
            case 'S': op = 8; break;
            case 'F': op = 9; break;
            case 'R': op = 10; break;
            case 'E': op = 11; break;
            case 'L': op = 12; break;
            default: op = byte % OPERATIONS; break;
        }
        switch (op) {
            case 0: {
                // Each keystroke changes the box's text once.
                const TextBox box = screen.box(bytes.choice(screen.count_boxes()));
                for (const char key : bytes.text()) c.type(box, c.text(box) + key);
                break;
            }
            case 1: {
                const TextBox box = screen.box(bytes.choice(screen.count_boxes()));
                c.type(box, c.text(box) + bytes.text());
                break;
            }
            case 2: {
                const ComboBox list = screen.list(bytes.next());
                const auto& items = c.list(list).items;
                c.enter_input(list);
                c.choose(list, items[static_cast<std::size_t>(bytes.next()) % items.size()]);
                break;
            }
            case 3:
                c.choose(ComboBox::cboun,
                         unit_text(bytes.choice(2) == 1 ? PowerUnit::kcal_per_h : PowerUnit::kW));
                break;
            case 4: c.calculate(); break;
            case 5:
                if (c.bar_enabled() && c.bar() < LAST_POSITION) c.move_bar(c.bar() + 1);
                break;
            case 6:
                if (c.bar_enabled() && c.bar() > 0) c.move_bar(c.bar() - 1);
                break;
            case 7: {
                const int position = bytes.position();
                if (c.bar_enabled()) c.move_bar(position);
                break;
            }
            case 8: c.move_bar(bytes.position()); break;
            case 9: c.enter_input(screen.input(bytes.next())); break;
            case 10: c.restart(); break;
            case 11: c.type(screen.box(bytes.choice(screen.count_boxes())), ""); break;
            case 12: {
                const int which = bytes.next();
                c.edit_list(which % 4 == 0 ? ComboBox::cboun : screen.list(which));
                break;
            }
            default: break;  // a byte that does nothing: the session pauses
        }
        if (screen.display.wrote_power || c.text(TextBox::txtp).empty()) {
            stale_power = false;
        } else if (op == 4) {
            stale_power = true;  // a refused CALCULAR wrote no result
        }
        check_invariants(screen, stale_power);
    }
}

}  // namespace zoltera::fuzz
