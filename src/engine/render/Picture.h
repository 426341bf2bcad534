#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/render/Insets.h"

namespace engine {

class Texture;

/// A cheap handle to an atlas frame or a whole texture: the thing every widget draws. An empty one draws nothing.
class Picture {
 public:
  struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  ///< Normalised, origin at the top left.
    Vec2 size{};          ///< In design units.
    Insets border;        ///< Nine-slice border in design units; none stretches the whole picture.
    /// The average colour of its middle, inside the border, with straight alpha; clear where it is not known.
    Color middle{0, 0, 0, 0};
    /// The key of a text that is written over the picture wherever it is drawn whole, in the reader's language: the
    /// figure and unit of an icon, which no picture can say in every language. Empty for none.
    std::string caption;
    /// Where the caption stands: across the foot of the picture, under its emblem, or in its middle, as on a disc.
    bool captionInMiddle = false;
  };

  Picture() = default;
  explicit Picture(Frame frame);
  /// The whole texture, at one design unit per texel. Empty for a null texture.
  explicit Picture(std::shared_ptr<Texture> texture, std::string name = {});

  /// By resource path ("Textures/UI/icon/x") or bare frame name ("x"), ignoring case. Empty when there is none.
  static Picture find(std::string_view pathOrName);
  /// As `find`, but a picture that is not there is reported through `reportMissing`. An empty name is not.
  static Picture load(std::string_view pathOrName);
  /// Warns, once per name, "missing picture: NAME". Journeys fail on it.
  static void reportMissing(std::string_view name);

  explicit operator bool() const { return frame_ != nullptr; }
  const Frame& frame() const;
  const std::string& name() const { return frame().name; }
  const std::shared_ptr<Texture>& texture() const { return frame().texture; }
  Rect uv() const { return frame().uv; }
  Vec2 size() const { return frame().size; }
  float width() const { return size().x; }
  float height() const { return size().y; }
  Insets border() const { return frame().border; }
  Color middle() const { return frame().middle; }
  const std::string& caption() const { return frame().caption; }
  bool captionInMiddle() const { return frame().captionInMiddle; }

  bool operator==(const Picture&) const = default;
  /// The same for equal pictures.
  const void* id() const { return frame_.get(); }

 private:
  std::shared_ptr<const Frame> frame_;
};

}  // namespace engine
