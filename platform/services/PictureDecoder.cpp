#include "platform/services/PictureDecoder.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstdint>

#include "platform/core/Asset.h"

namespace tr {

namespace {

// Advert pictures come off the network: only the formats a server sends for
// them are handed to the decoder. Its rarer readers (PNM, PSD, HDR, PIC, TGA)
// are not hardened against hostile input; a PNM header once crashed it.
bool IsPngOrJpeg(std::string_view bytes) {
  static constexpr std::string_view kPng{"\x89PNG\r\n\x1a\n", 8};
  static constexpr std::string_view kJpeg{"\xff\xd8\xff", 3};
  return bytes.substr(0, kPng.size()) == kPng || bytes.substr(0, kJpeg.size()) == kJpeg;
}

// The decoder sizes its buffer for a PNG chunk from the length the chunk
// claims before reading it: a few hundred bytes claiming gigabytes made it
// ask for 2 GB. Every chunk up to IEND must lie inside the bytes received.
bool PngChunksFit(std::string_view bytes) {
  std::size_t at = 8;  // past the signature
  // Once a chunk's length and type can be read, the decoder trusts them.
  while (bytes.size() - at >= 8) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    std::uint32_t length = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    std::size_t left = bytes.size() - at;
    if (left < 12 || length > left - 12) return false;
    if (std::string_view(bytes.data() + at + 4, 4) == "IEND") return true;
    at += 12 + length;
  }
  return true;  // cut short before a chunk's header: the decoder fails it on its own
}

}  // namespace

bool DecodePicture(std::string_view bytes, Sprite& out, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "no picture data";
    return false;
  }
  if (!IsPngOrJpeg(bytes)) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (bytes[0] == '\x89' && !PngChunksFit(bytes)) {
    error = "picture does not decode: a chunk runs past the end of the data";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    error = std::string("not a picture: ") + stbi_failure_reason();
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than " +
            std::to_string(kMaxPictureSide) + " on a side";
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    error = std::string("picture does not decode: ") + stbi_failure_reason();
    return false;
  }
  out.width = width;
  out.height = height;
  out.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace tr
