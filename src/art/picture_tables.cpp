// The list of all pictures.
#include "art/picture_tables.h"

namespace art {

// Shares one read-only table of pointers to the pictures.
const std::array<const Picture*, 14>& all_pictures() {
    // Static keeps the returned reference valid after the call; constexpr needs only the pictures'
    // addresses, not their contents.
    static constexpr std::array<const Picture*, 14> pictures{
        &portal,       &outside_house, &inside_house, &road,         &outside_tower, &inside_tower, &inside_cave,
        &world_select, &tecknikus,     &euraria,      &euraria_cave, &demror,        &finale,       &credits_art,
    };
    return pictures;
}

}  // namespace art
