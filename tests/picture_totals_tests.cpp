// The game's pictures together: the totals of the game's own pictures' segments, kinds, points, erasing strokes and
// off-screen ends, their order in the dump, the colours and the named objects of every picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture_tables.h"

namespace {

// The game's own pictures, in the order the picture dump gives them. The totals below are theirs: a picture added
// to the game's contents stands anywhere among them and changes none of these figures.
constexpr std::array<std::string_view, 14> the_games_pictures = {
    "portal",       "outside_house", "inside_house", "road",         "outside_tower", "inside_tower", "inside_cave",
    "world_select", "tecknikus",     "euraria",      "euraria_cave", "demror",        "finale",       "credits_art"};

const art::Picture* picture_named(std::string_view id) {
    for (const art::Picture* picture : art::all_pictures()) {
        if (picture->id == id) return picture;
    }
    return nullptr;
}

// Inclusive limits of a 640 x 350 screen: x = 639 and y = 349 still count as on it, x = 640 or y =
// -1 do not.
bool off_screen(int x, int y) { return x < 0 || x > 639 || y < 0 || y > 349; }

TEST(PictureTotals, TheGamesPicturesHoldItsTotals) {
    int segments = 0;
    int lines = 0;
    int boxes = 0;
    int filled_boxes = 0;
    int single_points = 0;
    int erasing = 0;
    int with_an_end_off_screen = 0;
    for (const std::string_view id : the_games_pictures) {
        const art::Picture* picture = picture_named(id);
        ASSERT_NE(picture, nullptr) << id << " is not among the game's pictures";
        // Each of the game's pictures is 43 to 199 segments.
        EXPECT_GE(picture->segments.size(), 43U) << id;
        EXPECT_LE(picture->segments.size(), 199U) << id;
        for (const art::Segment& s : picture->segments) {
            ++segments;
            lines += s.kind == art::SegmentKind::line ? 1 : 0;
            boxes += s.kind == art::SegmentKind::box ? 1 : 0;
            filled_boxes += s.kind == art::SegmentKind::filled_box ? 1 : 0;
            single_points += s.kind == art::SegmentKind::line && s.x1 == s.x2 && s.y1 == s.y2 ? 1 : 0;
            erasing += s.colour == art::black ? 1 : 0;
            with_an_end_off_screen += off_screen(s.x1, s.y1) || off_screen(s.x2, s.y2) ? 1 : 0;
        }
    }
    EXPECT_EQ(segments, 1163);
    EXPECT_EQ(lines, 1151);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(filled_boxes, 10);
    EXPECT_EQ(single_points, 50);
    EXPECT_EQ(erasing, 11);
    EXPECT_EQ(with_an_end_off_screen, 29);
}

// Every picture draws in the scene mode's named colours: 0 to 15 without magenta (5) and light magenta (13).
TEST(PictureColours, EveryPictureUsesOnlyTheNamedColours) {
    for (const art::Picture* picture : art::all_pictures()) {
        for (const art::Segment& s : picture->segments) {
            EXPECT_NE(s.colour, 5) << picture->id;
            EXPECT_NE(s.colour, 13) << picture->id;
            EXPECT_LE(s.colour, 15) << picture->id;
        }
    }
}

// The dump lists the game's contents in their order: the game's own pictures in theirs, each picture once.
TEST(PictureTotals, ThePicturesComeInTheirDumpOrder) {
    std::vector<std::string_view> games;
    std::set<std::string_view> ids;
    for (const art::Picture* picture : art::all_pictures()) {
        EXPECT_TRUE(ids.insert(picture->id).second) << picture->id << " listed twice";
        if (std::find(the_games_pictures.begin(), the_games_pictures.end(), picture->id) != the_games_pictures.end()) {
            games.push_back(picture->id);
        }
    }
    EXPECT_EQ(games, std::vector<std::string_view>(the_games_pictures.begin(), the_games_pictures.end()));
}

// A picture's objects are named spans of its segments that follow each other in drawing order, so that every
// segment belongs to exactly one object and a test can find each object by its name.
TEST(PictureObjects, EachPictureIsItsNamedObjectsOneAfterAnotherCoveringEverySegmentOnce) {
    for (const art::Picture* picture : art::all_pictures()) {
        SCOPED_TRACE(std::string(picture->id));
        ASSERT_FALSE(picture->objects.empty());
        std::size_t next = 0;
        std::set<std::string_view> names;
        for (const art::PictureObject& object : picture->objects) {
            EXPECT_EQ(object.first, next) << object.name;
            EXPECT_GT(object.count, 0U) << object.name;
            EXPECT_FALSE(object.name.empty());
            EXPECT_TRUE(names.insert(object.name).second) << object.name << " named twice";
            EXPECT_EQ(art::segments_of(*picture, object.name).data(), picture->segments.data() + object.first);
            next = object.first + object.count;
        }
        EXPECT_EQ(next, picture->segments.size());
    }
    EXPECT_TRUE(art::segments_of(art::portal, "no such object").empty());
}

}  // namespace
