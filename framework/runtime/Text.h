#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Texts are UTF-8; counts and positions are in characters (code points), never bytes.

// The last n characters of the text; the whole text when it is shorter.
std::string_view Right(std::string_view text, int32_t n);
// The plain decimal text of the number.
std::string Str(int32_t number);
// The one-character text of a character code.
std::string Chr(uint32_t code);
// Whether every byte of the text is ASCII.
bool isAscii(std::string_view text);
// 0 when the two texts are equal ignoring letter case (Unicode case folding).
int32_t stringCompare(std::string_view a, std::string_view b);

} // namespace fw
