// Every picture of the list in picture_tables.h, in its order.
#include "art/picture_tables.h"

namespace art {

std::span<const Picture* const> all_pictures() {
#define VELMIRATH_LIST_PICTURE(name) &(name),
    static constexpr const Picture* pictures[] = {VELMIRATH_PICTURES(VELMIRATH_LIST_PICTURE)};
#undef VELMIRATH_LIST_PICTURE
    return pictures;
}

}  // namespace art
