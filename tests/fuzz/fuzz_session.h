// A random session on one sizing model, decoded from the fuzzer's bytes and
// played through the model and a recording view that keeps the nesting
// rules, as the model's screen would play it. After every operation the
// invariants that a screen's user relies on are checked; a broken one
// aborts with its reason, which libFuzzer reports with the input.
//
// The bytes read as a small language, so that seeds stay readable:
//   T<box><text>;  type a text into count box <box> (a digit picks the box)
//   P<box><text>;  paste a text, past the keystroke check
//   K<combo><item> choose an item of an input combo (a digit each)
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
#include "zoltera/conventions.h"

namespace zoltera::fuzz {

// A refused step moves the bar one place and the step there runs nested, so
// a drag across the whole bar nests once per position; deeper is a runaway.
inline constexpr int MAX_NESTING = VOLUME_POSITIONS;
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

// Counts how deep the nested runs of the view go.
class NestingDepth {
public:
    explicit NestingDepth(int& depth) : depth_(depth) {
        if (++depth_ > MAX_NESTING) fail("nesting deeper than " + std::to_string(MAX_NESTING));
    }
    ~NestingDepth() { --depth_; }
    NestingDepth(const NestingDepth&) = delete;
    NestingDepth& operator=(const NestingDepth&) = delete;

private:
    int& depth_;
};

// Wraps the view's nested runs (a changed count box, a moved bar) so that
// each counts one level.
template <class Harness>
void count_nesting(Harness& harness, int& depth) {
    auto on_text = harness.view.on_text_changed;
    harness.view.on_text_changed = [on_text, &depth](TextBox box, const std::string& text) {
        NestingDepth level(depth);
        if (on_text) on_text(box, text);
    };
    auto on_bar = harness.view.on_bar_changed;
    harness.view.on_bar_changed = [on_bar, &depth](int position) {
        NestingDepth level(depth);
        if (on_bar) on_bar(position);
    };
}

inline bool is_plain_integer(std::string_view text) {
    std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Whether the operation that wrote `log` from entry `from` on wrote txtp.
inline bool wrote_power_box(const std::vector<std::string>& log, std::size_t from) {
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].rfind("txtp=", 0) == 0) return true;
    }
    return false;
}

// What a user sees must agree with the model behind it. `stale_power` is
// set while txtp still shows the figure of a result that a refused CALCULAR
// left on the screen: the screen keeps it until its next write.
template <class Harness>
void check_invariants(const Harness& harness, bool stale_power) {
    const auto& model = harness.model;
    const int bar = harness.view.bar;
    if (bar < 0 || bar > LAST_POSITION) fail("bar outside 0..20");
    if (harness.view.bar_left_range) fail("a position outside 0..20 was asked for");
    if (bar != model.position)
        fail("bar at " + std::to_string(bar) + ", model at " + std::to_string(model.position));
    const std::string volume = harness.volume_box();
    const std::string at_bar =
        round_for_display(STANDARD_VOLUMES_LITRES[static_cast<std::size_t>(bar)]);
    if (!volume.empty() && volume != at_bar)
        fail("txtva shows " + volume + " with the bar at " + at_bar);
    if (!std::isfinite(model.power)) fail("the model's power is not finite");
    const std::string power = harness.power_box();
    if (!power.empty() && !stale_power) {
        if (!is_plain_integer(power)) fail("txtp shows '" + power + "'");
        if (power != round_for_display(model.power)) {
            fail("txtp shows " + power + ", the model holds " + round_for_display(model.power));
        }
    }
}

// Plays the session. `Screen` adapts one model's harness: its count boxes,
// combos, focus and REINICIAR, as its screen does them.
template <class Screen>
void play(const std::uint8_t* data, std::size_t size) {
    Screen screen;
    int depth = 0;
    count_nesting(screen.harness, depth);
    auto& harness = screen.harness;
    ByteReader bytes(data, size);
    constexpr int OPERATIONS = 12;
    bool stale_power = false;
    while (!bytes.done()) {
        const std::size_t log_before = harness.view.log.size();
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
            default: op = byte % OPERATIONS; break;
        }
        switch (op) {
            case 0: {
                const int box = bytes.choice(Screen::COUNT_BOXES);
                screen.type(box, bytes.text());
                break;
            }
            case 1: {
                const int box = bytes.choice(Screen::COUNT_BOXES);
                screen.paste(box, bytes.text());
                break;
            }
            case 2: {
                const int combo = bytes.next();
                screen.choose(combo, bytes.next());
                break;
            }
            case 3:
                harness.choose_unit(bytes.choice(2) == 1 ? PowerUnit::kcal_per_h : PowerUnit::kW);
                break;
            case 4: screen.calculate(); break;
            case 5:
                if (harness.view.bar_enabled && harness.view.bar < LAST_POSITION) {
                    harness.user_moves_bar(harness.view.bar + 1);
                }
                break;
            case 6:
                if (harness.view.bar_enabled && harness.view.bar > 0)
                    harness.user_moves_bar(harness.view.bar - 1);
                break;
            case 7: {
                const int position = bytes.position();
                if (harness.view.bar_enabled) harness.user_moves_bar(position);
                break;
            }
            case 8: harness.user_moves_bar(bytes.position()); break;
            case 9: screen.focus(bytes.next()); break;
            case 10: screen.restart(); break;
            case 11: screen.erase(bytes.choice(Screen::COUNT_BOXES)); break;
            default: break;  // a byte that does nothing: the session pauses
        }
        if (depth != 0) fail("an operation returned while nested");
        if (wrote_power_box(harness.view.log, log_before) || harness.power_box().empty()) {
            stale_power = false;
        } else if (op == 4) {
            stale_power = true;  // a refused CALCULAR wrote no result
        }
        check_invariants(harness, stale_power);
        harness.view.clear_log();  // keeps a long session's memory flat
    }
}

}  // namespace zoltera::fuzz
