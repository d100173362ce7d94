#pragma once
// Turns the bytes of a downloaded PNG or JPEG into a sprite of the whole picture with its pivot
// at the centre. The picture's type and size are read from its header first: a picture of more
// than `maxPixels` pixels, or a JPEG of more scans than a usual encoder writes, is refused before
// anything is decoded, and the bytes are decoded only as the type the header named (so the size
// checked is the size decoded). The sprite's pixels are freed with the last copy of the returned
// pointer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

// Nothing, with the reason in `error`, when the bytes are no picture the game can decode.
std::shared_ptr<const Sprite> DecodeDownloadedSprite(std::string_view bytes, int64_t maxPixels,
                                                     float pixelsPerUnit, std::string& error);
