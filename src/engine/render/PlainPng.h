// The pictures that the bake writes are PNGs of a single shape: eight-bit RGBA rows, none of them filtered. Those
// are read here, far faster than a reader of every PNG could: the rows are inflated and laid end to end.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine::png {

/// The pixels, as RGBA and freed with `std::free`, of such a PNG of this size; null where the bytes are any other
/// PNG, or not one, or damaged.
std::unique_ptr<std::uint8_t[], void (*)(void*)> readPlain(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace engine::png
