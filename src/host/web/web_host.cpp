// The browser host: the frame on the page's canvas, keys from the page, waits that sleep in the browser.
#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "host/common/frame_colours.h"
#include "host/common/waits.h"
#include "host/web/web_audio.h"

namespace host {
namespace {

constexpr int character_bits = 8;  // a page key code: the host::Key value times 256 plus the character
constexpr int character_mask = 0xFF;
constexpr char first_printable = ' ';
constexpr char last_printable = '~';
constexpr std::size_t rgba_bytes = 4;
constexpr std::size_t largest_frame_px = 640 * 350;  // the scene mode, the larger of the two graphics modes

// The page's keyboard handler numbers the keys in host::Key's order; a change there must be made in both.
static_assert(static_cast<int>(Key::Character) == 0 && static_cast<int>(Key::Enter) == 1 &&
              static_cast<int>(Key::Esc) == 4 && static_cast<int>(Key::CtrlC) == 17 &&
              static_cast<int>(Key::Modifier) == 18 && static_cast<int>(Key::Function) == 19);

// The page draws from this memory whenever the browser repaints, so it outlives every host.
std::array<std::uint8_t, largest_frame_px * rgba_bytes> frame_rgba{};

// clang-format off
EM_JS(void, page_present, (const std::uint8_t* rgba, int width_px, int height_px), {
    Module.page.present(HEAPU8.buffer, rgba, width_px, height_px);
});
// Only the box (x, y, w, h) of the frame changed since the last present.
EM_JS(void, page_present_changed,
      (const std::uint8_t* rgba, int width_px, int height_px, int x_px, int y_px, int w_px, int h_px), {
    Module.page.presentChanged(HEAPU8.buffer, rgba, width_px, height_px, x_px, y_px, w_px, h_px);
});
EM_JS(int, page_take_key, (), { return Module.page.takeKey(); });
EM_JS(void, page_entry_open, (int open), { Module.page.entryOpen(open !== 0); });
// Resolves after timeout_ms, or at once when a key arrives; a negative timeout waits for the key alone.
EM_ASYNC_JS(void, page_wait, (double timeout_ms), { await Module.page.wait(timeout_ms); });
EM_ASYNC_JS(void, page_sleep, (double duration_ms), { await Module.page.sleep(duration_ms); });
// clang-format on

std::optional<KeyPress> take_page_key() {
    const int code = page_take_key();
    if (code < 0) return std::nullopt;
    const KeyPress unknown{Key::Function, 0};
    const int kind = code >> character_bits;
    if (kind > static_cast<int>(Key::Function)) return unknown;
    const auto key = static_cast<Key>(kind);
    if (key != Key::Character) return KeyPress{key, 0};
    const auto character = static_cast<char>(code & character_mask);
    if (character < first_printable || character > last_printable) return unknown;
    return KeyPress{Key::Character, character};
}

// Milliseconds for the page's timer, which takes any length.
double ms_until(Duration remaining) {
    return static_cast<double>(wait_timeout_ms(remaining, std::numeric_limits<int>::max()));
}

}  // namespace

WebHost::WebHost() { web_speaker::reset(); }

void WebHost::present(const Frame& frame) {
    const std::size_t count = static_cast<std::size_t>(frame.width_px > 0 ? frame.width_px : 0) *
                              static_cast<std::size_t>(frame.height_px > 0 ? frame.height_px : 0);
    if (count == 0 || count > largest_frame_px || frame.pixels.size() < count) {
        if (shown_width_px_ != 0) page_present(frame_rgba.data(), 0, 0);  // the start-up text mode shows black
        shown_width_px_ = 0;
        shown_height_px_ = 0;
        return;
    }
    const std::span<std::uint8_t> rgba(frame_rgba.data(), count * rgba_bytes);
    if (whole_next_ || frame.width_px != shown_width_px_ || frame.height_px != shown_height_px_) {
        convert_to_rgba(frame, rgba);
        page_present(frame_rgba.data(), frame.width_px, frame.height_px);
        shown_width_px_ = frame.width_px;
        shown_height_px_ = frame.height_px;
        whole_next_ = false;
        return;
    }
    if (frame.changed.empty()) return;  // nothing changed: nothing to convert, nothing for the page to put
    // The rectangles into the frame's image at their places; the page puts the box around them on its canvas.
    const int pitch_bytes = frame.width_px * static_cast<int>(rgba_bytes);
    int left = frame.width_px;
    int top = frame.height_px;
    int right = 0;
    int bottom = 0;
    for (const FrameRect& r : frame.changed) {
        const std::size_t at = (static_cast<std::size_t>(r.y_px) * static_cast<std::size_t>(frame.width_px) +
                                static_cast<std::size_t>(r.x_px)) *
                               rgba_bytes;
        if (at >= rgba.size()) continue;
        convert_to_rgba(frame, r, rgba.subspan(at), pitch_bytes);
        left = std::min(left, r.x_px);
        top = std::min(top, r.y_px);
        right = std::max(right, r.x_px + r.width_px);
        bottom = std::max(bottom, r.y_px + r.height_px);
    }
    if (left >= right || top >= bottom) return;
    page_present_changed(frame_rgba.data(), frame.width_px, frame.height_px, left, top, right - left, bottom - top);
}

std::optional<KeyPress> WebHost::take_key() { return take_page_key(); }

void WebHost::entry_open(bool open) { page_entry_open(open ? 1 : 0); }

void WebHost::block_for_events(int timeout_ms) { page_wait(static_cast<double>(timeout_ms)); }

void WebHost::queue_sound(SoundEntry entry) { web_speaker::queue(entry); }

void WebHost::bell() { web_speaker::bell(); }

// A skipped step's changes are not kept, so the next frame shown is put whole.
void WebHost::step_frame_skipped(const Frame& /*frame*/) { whole_next_ = true; }

void WebHost::sleep_for(Duration duration) { page_sleep(ms_until(duration)); }

void WebHost::end(int status) {
    web_speaker::reset();
    throw ProgramEnd{status};
}

}  // namespace host
