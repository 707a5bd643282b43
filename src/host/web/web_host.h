// The browser host: the frame on the page's canvas, keys from the page, waits that sleep in the browser.
#pragma once

#include "host/common/real_time_host.h"

namespace host {

// Runs inside the page's Emscripten module. Every wait hands control back to the browser until a key arrives
// or the deadline passes, so a waiting game costs no processor time; the game's blocking loop is resumed
// where it stood.
class WebHost final : public RealTimeHost {
public:
    WebHost();

    void present(const Frame& frame) override;
    void entry_open(bool open) override;  // the page's gamepads choose their keys by it
    void queue_sound(SoundEntry entry) override;
    void bell() override;
    [[noreturn]] void end(int status) override;

private:
    std::optional<KeyPress> take_key() override;
    void block_for_events(int timeout_ms) override;
    void step_frame_skipped(const Frame& frame) override;
    void sleep_for(Duration duration) override;

    int shown_width_px_ = -1;  // the frame the page holds (none yet); a frame of another size is put whole
    int shown_height_px_ = 0;
    bool whole_next_ = false;  // a paced frame was skipped, so the next one is put whole
};

}  // namespace host
