// Tecknikus, the metal world: one screen with three things to look at.
#include "art/pictures.h"
#include "screens/location.h"
#include "worlds/worlds.h"

namespace worlds {
namespace {

using screens::examine;
using screens::ExamineMessage;

constexpr std::string_view blank_27 = "                           ";
constexpr std::string_view blank_28 = "                            ";
constexpr std::string_view blank_30 = "                              ";

const ExamineMessage locked_door{{"The door is locked.        ", blank_27, blank_27, blank_27, blank_27}};
const ExamineMessage pipes{{"The pipes go to the house.       ", blank_28, blank_28, blank_28, blank_28}};
const ExamineMessage tank{{"It is something in it.       ", blank_30, blank_30, blank_30, blank_30}};

const screens::Location tecknikus{
    .id = "tecknikus",
    .title = "Tecknikus - The metal world.",
    .menu = {"1 = Enter the house", "2 = Examine the pipes", "3 = Examine the tank", "4 = Get back to the portal"},
    .picture = &art::tecknikus,
    .prompt = "",
    .choices = {examine(locked_door), examine(pipes), examine(tank), screens::leave()},
    .otherwise = screens::leave(),
};

}  // namespace

void metal_world() { screens::walk(tecknikus); }

}  // namespace worlds
