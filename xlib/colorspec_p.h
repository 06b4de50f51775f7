// The "#" colour strings as X reads them: #RGB, #RRGGBB, #RRRGGGBBB or #RRRRGGGGBBBB, hexadecimal.
// Fewer than four digits are the most significant bits of a 16-bit component (#f00 is red 0xF000,
// not 0xFFFF), and a pixel keeps the top 8 bits (#00ff00ff00ff is black).
#pragma once

#include <array>

/// The three 16-bit components of the digits after "#"; false (nothing written) for any other string.
bool xlib_ParseHexColor(const char* digits, std::array<unsigned short, 3>& rgb);
