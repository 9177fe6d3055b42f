// The recording test screen with the sports centre's notice list: the
// notice calls go into the same log as every other call, in order.
#pragma once

#include "recording_view.h"
#include "zoltera/sizing/sports_centre_view.h"

namespace zoltera::test_support {

class RecordingSportsCentreView : public BasicRecordingView<SportsCentreView> {
public:
    std::vector<std::string> notice_lines;  // what `mensaje` holds
    bool notice_visible = false;

    void show_notice(std::span<const std::string_view> lines) override {
        log.emplace_back("notice shown");
        notice_visible = true;
        notice_lines.assign(lines.begin(), lines.end());
    }

    void hide_notice() override {
        log.emplace_back("notice hidden");
        notice_visible = false;
    }
};

}  // namespace zoltera::test_support
