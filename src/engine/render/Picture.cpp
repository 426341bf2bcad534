/*
 * Wraps one shared, immutable frame in a handle that is cheap to copy; an empty handle reads as a
 * default frame, not null.
 */
#include "engine/render/Picture.h"

#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"

namespace engine {

Picture::Picture(Frame frame) : frame_(std::make_shared<const Frame>(std::move(frame))) {}

Picture::Picture(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) return;
  // Measured first, since the next statement moves the texture away.
  const Vec2 size(texture->width(), texture->height());
  *this = Picture(Frame{.name = std::move(name), .texture = std::move(texture), .size = size});
}

Picture Picture::load(std::string_view pathOrName) {
  if (pathOrName.empty()) return {};
  Picture picture = find(pathOrName);
  if (!picture) reportMissing(pathOrName);
  return picture;
}

void Picture::reportMissing(std::string_view name) {
  static std::set<std::string, std::less<>> reported;
  if (reported.contains(name)) return;
  reported.emplace(name);
  log::warning("missing picture: {}", name);
}

const Picture::Frame& Picture::frame() const {
  // Static, because accessors such as name() and texture() return references into it that must
  // outlive the call.
  static const Frame none;
  return frame_ ? *frame_ : none;
}

}  // namespace engine
