// A hotel model wired to a recording view as the hotel screen wires it: a
// change of any of the four room boxes runs validate_room_text for its room.
#pragma once

#include <array>
#include <string>

#include "sizing_harness.h"
#include "zoltera/sizing/hotel_sizing.h"

namespace zoltera::test_support {

struct HotelHarness : SizingHarness<HotelSizing> {
    HotelInputs inputs;

    HotelHarness() {
        view.on_text_changed = [this](TextBox box, const std::string& text) {
            for (const RoomType room : ROOM_TYPES) {
                if (box == room_box(room)) model.validate_room_text(room, text, view);
            }
        };
    }

    void type_rooms(RoomType room, const std::string& text) { view.set_text(room_box(room), text); }

    // Puts texts into the boxes as a paste would, past the keystroke check.
    void paste_rooms(const std::array<std::string, 4>& texts) {
        for (const RoomType room : ROOM_TYPES) {
            view.texts[room_box(room)] = texts[static_cast<std::size_t>(room)];
        }
    }

    std::string room_text(RoomType room) const { return view.text(room_box(room)); }

    double count(RoomType room) const {
        switch (room) {
            case RoomType::double_bath: return model.double_bath_rooms;
            case RoomType::single_bath: return model.single_bath_rooms;
            case RoomType::double_shower: return model.double_shower_rooms;
            case RoomType::single_shower: return model.single_shower_rooms;
        }
        return 0;
    }

    void press_calculate() {
        for (const RoomType room : ROOM_TYPES) {
            inputs.room_texts[static_cast<std::size_t>(room)] = room_text(room);
        }
        model.calculate(inputs, view);
    }

    // Types the four counts (double and single with bath, double and single
    // with shower) and presses CALCULAR.
    void calculate_for(const std::array<std::string, 4>& texts) {
        for (const RoomType room : ROOM_TYPES) {
            type_rooms(room, texts[static_cast<std::size_t>(room)]);
        }
        press_calculate();
    }
};

}  // namespace zoltera::test_support
