// The text the speech service is given: valid UTF-8 with one kind of line break.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The text with each ill-formed UTF-8 sequence replaced by U+FFFD (one for each maximal part of a sequence, as
// Unicode recommends), each NUL and other control character but the tab made a space, and every CR LF or lone CR
// made a line feed. The speech service's protocol frames a message with CR LF, so a text of lone line feeds
// cannot end the message early.
std::string speakable_text(std::string_view text);

}  // namespace host
