// The screen cycle every location runs.
#include "screens/location.h"

#include "console/keyboard.h"
#include "console/screen.h"

namespace screens {
namespace {

// Runs location screens as a loop of drawing, reading a number and acting on it. run_location
// handles one location and deals with examine and redraw itself; walk takes the action it returns,
// runs the steps of a special and moves to the next location or stops. The locations are constant
// data, so the only thing that changes along the way is which one walk points at.
void draw_screen(const Location& location) {
    if (location.mode_before_clear) {
        console::set_mode(console::scene_mode_code);
        console::clear_screen();
    } else {
        console::clear_screen();
        console::set_mode(console::scene_mode_code);
    }
    art::draw_picture(*location.picture);
    // examine_rows counts one row for the title and one for each menu line, so a line added here
    // has to be counted there too.
    if (location.title) console::print_line(*location.title);
    for (const std::string_view line : location.menu) console::print_line(line);
}

// Zero, a negative number or one past the last choice gives otherwise: with four choices, 4 picks
// the fourth and 5 falls through. The reference points into the location itself.
const Action& action_for(const Location& location, std::int16_t number) {
    int choice_number = 1;
    for (const Action& action : location.choices) {
        if (number == choice_number) return action;
        ++choice_number;
    }
    return location.otherwise;
}

}  // namespace

// A title and four menu lines make 5 rows, or 6 with the input row.
int examine_rows(const Location& location) {
    return (location.title ? 1 : 0) + static_cast<int>(location.menu.size()) +
           (location.examine_covers_input_row ? 1 : 0);
}

void print_examine(const ExamineMessage& message, const Location& location) {
    // A text row holds at most 80 characters.
    static constexpr std::string_view widest_blank =
        "                                                                                ";
    int row = 1;
    for (const std::string_view line : message.lines) {
        console::locate(row++, 1);
        console::print_line(line);
    }
    // row carries on from the last message line: two lines at a location of 5 rows leave rows 3, 4
    // and 5 to blank. A message as long as the rows or longer gets no blanks.
    for (; row <= examine_rows(location); ++row) {
        console::locate(row, 1);
        console::print_line(widest_blank.substr(0, message.blank_width));
    }
}

void show_examine(const ExamineMessage& message, const Location& location) {
    print_examine(message, location);
    console::wait_seconds(examine_wait_s);
}

Action run_location(const Location& location) {
    for (;;) {
        draw_screen(location);
        const std::int16_t number = console::read_choice(location.prompt);
        const Action& action = action_for(location, number);
        switch (action.kind) {
        case ActionKind::examine:
            // The break leaves only the switch, so the next pass draws the whole location again
            // and wipes the message.
            show_examine(*action.message, location);
            break;
        case ActionKind::redraw:
            break;
        case ActionKind::go_to:
        case ActionKind::leave:
        case ActionKind::special:
            return action;
        }
    }
}

// Moving on replaces the pointer instead of calling walk again, so going back and forth between
// two locations does not deepen the stack.
void walk(const Location& first) {
    const Location* here = &first;
    for (;;) {
        // run_location carries out examine and redraw itself, so what comes back is a go_to, a leave or a special,
        // and a special's steps end in one of go_to, leave or redraw (the same location drawn again).
        Action action = run_location(*here);
        while (action.kind == ActionKind::special) action = action.steps();
        // A redraw passes both tests with here unchanged, so the same location runs again.
        if (action.kind == ActionKind::leave) return;
        if (action.kind == ActionKind::go_to) here = action.target;
    }
}

}  // namespace screens
