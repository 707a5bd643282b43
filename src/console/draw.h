// The pixel operations: lines, boxes, the viewport and window, circles and block copies.
#pragma once

#include <cstdint>
#include <span>

#include "console/fatal.h"

namespace console {

inline constexpr int drawing_colour = -1;  // a colour argument of -1 stands for the drawing colour

void draw_line(int x1, int y1, int x2, int y2, int colour, Caller caller = Caller::here());
void draw_box(int x1, int y1, int x2, int y2, int colour, Caller caller = Caller::here());
void fill_box(int x1, int y1, int x2, int y2, int colour, Caller caller = Caller::here());

// fill and border are colours, or -1 for none; absolute is 0 for coordinates relative to the viewport.
void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, int absolute, Caller caller = Caller::here());
void set_window(float x1, float y1, float x2, float y2, int screen_oriented, Caller caller = Caller::here());
void draw_circle(int cx, int cy, float radius, int colour, Caller caller = Caller::here());

// The block buffer: word 0 the width times the bits per pixel of a plane, word 1 the height, then the planes.
void get_block(float x1, float y1, float x2, float y2, std::span<std::int16_t> buffer, Caller caller = Caller::here());
void put_block(float x, float y, std::span<const std::int16_t> buffer, int action, Caller caller = Caller::here());

// Clears the viewport's pixels (the whole screen without one) and puts the graphics cursor at the
// centre of the mapping area; part of clear_screen.
void clear_viewport();

}  // namespace console
