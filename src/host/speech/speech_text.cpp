// The text the speech service is given: valid UTF-8 with one kind of line break.
#include "host/speech/speech_text.h"

#include <cstddef>

namespace host {

namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The range the second byte of a sequence must lie in after a lead byte, which rules out overlong forms, the
// surrogates and code points past U+10FFFF; the later continuation bytes are all 0x80 to 0xBF.
struct SequenceShape {
    std::size_t length = 0;  // 0: the byte starts no sequence
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
};

SequenceShape shape_after(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

}  // namespace

std::string speakable_text(std::string_view text) {
    std::string spoken;
    spoken.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte == '\r') {
                spoken += '\n';
                at += (at + 1 < text.size() && text[at + 1] == '\n') ? std::size_t{2} : std::size_t{1};
                continue;
            }
            const bool control = byte < 0x20 || byte == 0x7F;
            spoken += (control && byte != '\n' && byte != '\t') ? ' ' : static_cast<char>(byte);
            ++at;
            continue;
        }
        const SequenceShape shape = shape_after(byte);
        // The longest start of a well-formed sequence: all of it is kept, any shorter part becomes one U+FFFD.
        std::size_t length = 1;
        while (shape.length > 0 && length < shape.length && at + length < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + length]);
            const unsigned char low = length == 1 ? shape.second_low : 0x80;
            const unsigned char high = length == 1 ? shape.second_high : 0xBF;
            if (next < low || next > high) break;
            ++length;
        }
        if (shape.length > 0 && length == shape.length) {
            spoken.append(text.substr(at, length));
        } else {
            spoken += replacement_character;
        }
        at += length;
    }
    return spoken;
}

}  // namespace host
