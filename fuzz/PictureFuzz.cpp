// Any bytes as a downloaded picture: refused or decoded within the size limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Asset.h"
#include "platform/services/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tr::Sprite picture("fuzz");
  std::string error;
  if (tr::DecodePicture(std::string_view(reinterpret_cast<const char*>(data), size), picture, error)) {
    // An accepted picture must hold four bytes per pixel, so 2 by 3 means 24. Widening the width
    // first keeps the product from overflowing int.
    bool sane = picture.width > 0 && picture.height > 0 && picture.width <= tr::kMaxPictureSide &&
                picture.height <= tr::kMaxPictureSide &&
                picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height * 4;
    // Aborting turns a broken size rule into a crash that the fuzzer reports.
    if (!sane) std::abort();
  }
  return 0;
}
