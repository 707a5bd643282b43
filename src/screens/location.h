// Location screens: a picture, a title, a numbered menu and one number read from the keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "art/picture.h"

namespace screens {

// A message written over the location from row 1, column 1: its lines, then blank lines of blank_width spaces
// down to the last row the location covers (examine_rows), so that no row of its title and menu shows through.
struct ExamineMessage {
    std::initializer_list<std::string_view> lines;
    std::size_t blank_width = 0;
};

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
    bool mode_before_clear = false;         // calls set_mode before clear_screen instead of after it
    bool examine_covers_input_row = false;  // its examine messages blank the input row below the menu too
};

// The rows an examine message covers at the location: the title's, the menu's, and the input row's if it says so.
int examine_rows(const Location& location);

// Declares a location of a list of locations (home/locations.h, worlds/worlds.h) in the namespace it stands in.
#define VELMIRATH_DECLARE_LOCATION(name) extern const screens::Location name;

// Runs the location's cycle, carrying out examine and redraw itself, until a choice leaves it;
// returns that go_to, leave or special.
Action run_location(const Location& location);

inline constexpr std::int32_t examine_wait_s = 9999;  // in practice, until a key is pressed

// Writes the message's lines from row 1, then its blank lines to the last of the location's examine_rows.
void print_examine(const ExamineMessage& message, const Location& location);

// Writes the message over the location, then waits for a key.
void show_examine(const ExamineMessage& message, const Location& location);

// Walks from the first location, one cycle after another, until a location's action is leave.
// A special's steps run here, and the go_to, leave or redraw they return is carried out.
void walk(const Location& first);

}  // namespace screens
