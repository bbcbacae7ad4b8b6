#pragma once
// Turns downloaded bytes into a picture. The size is read from the header
// first, and a picture wider or taller than kMaxPictureSide is refused before
// any pixel is decoded, so a hostile header cannot claim gigabytes.
#include <string>
#include <string_view>

namespace tr {

class Sprite;

inline constexpr int kMaxPictureSide = 4096;

// Fills `out` (RGBA8, its whole area) and returns true; on false `out` is
// unchanged and `error` says why.
bool DecodePicture(std::string_view bytes, Sprite& out, std::string& error);

}  // namespace tr
