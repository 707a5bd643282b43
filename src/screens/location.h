// Location screens: a picture, a title, a numbered menu and one number read from the keyboard.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "art/picture.h"

namespace screens {

// Lines written over the menu from row 1, column 1; blank lines are made of spaces.
struct ExamineMessage {
    std::initializer_list<std::string_view> lines;
};

// The blank lines of examine messages, made only of spaces, which erase the menu and the picture under them.
inline constexpr std::string_view widest_blank = "                                            ";  // 44
static_assert(widest_blank.size() == 44);
constexpr std::string_view blank(std::size_t width) { return widest_blank.substr(0, width); }

struct Location;

enum class ActionKind : std::uint8_t { go_to, examine, redraw, leave, special };

struct Action {
    ActionKind kind = ActionKind::redraw;
    const Location* target = nullptr;         // go_to
    const ExamineMessage* message = nullptr;  // examine
    Action (*steps)() = nullptr;              // special: its own steps, then go_to, leave or redraw
};

constexpr Action go_to(const Location& target) { return Action{ActionKind::go_to, &target, nullptr, nullptr}; }
constexpr Action examine(const ExamineMessage& message) {
    return Action{ActionKind::examine, nullptr, &message, nullptr};
}
constexpr Action redraw() { return Action{ActionKind::redraw, nullptr, nullptr, nullptr}; }
constexpr Action leave() { return Action{ActionKind::leave, nullptr, nullptr, nullptr}; }
constexpr Action special(Action (*steps)()) { return Action{ActionKind::special, nullptr, nullptr, steps}; }

struct Location {
    std::string_view id;
    std::optional<std::string_view> title;
    std::initializer_list<std::string_view> menu;
    const art::Picture* picture = nullptr;
    std::string_view prompt;
    std::initializer_list<Action> choices;  // choice k is the k-th, counting from 1
    Action otherwise;
    bool mode_before_clear = false;  // calls set_mode before clear_screen instead of after it
};

// Declares a location of a list of locations (home/locations.h, worlds/worlds.h) in the namespace it stands in.
#define VELMIRATH_DECLARE_LOCATION(name) extern const screens::Location name;

// Runs the location's cycle, carrying out examine and redraw itself, until a choice leaves it;
// returns that go_to, leave or special.
Action run_location(const Location& location);

inline constexpr std::int32_t examine_wait_s = 9999;  // in practice, until a key is pressed

// Writes the message's lines on rows 1 to k.
void print_examine(const ExamineMessage& message);

// Writes the message, then waits for a key.
void show_examine(const ExamineMessage& message);

// Walks from the first location, one cycle after another, until a location's action is leave.
// A special's steps run here, and the go_to, leave or redraw they return is carried out.
void walk(const Location& first);

}  // namespace screens
