// libFuzzer entry: random sessions on the hotel model.
#include "fuzz_screens.h"
#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zoltera::fuzz::play<zoltera::fuzz::HotelScreen>(data, size);
    return 0;
}
