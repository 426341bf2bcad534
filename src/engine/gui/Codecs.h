#pragma once

// How styles, pictures and their parts are written in templates. docs/theme.md gives the keys of a style.

#include "engine/gui/Style.h"
#include "engine/runtime/Codecs.h"

namespace engine {

/// A theme style by name, or a map of changes to `base` or, without one, to what the field holds.
VG_DECLARE_CODEC(Style);
/// A resource path or frame name; empty or null for none.
VG_DECLARE_CODEC(Picture);
VG_DECLARE_CODEC(Insets);

Style readStyle(const Data& data, Style start);
Picture readPicture(const Data& data);
Insets readInsets(const Data& data);
/// Applies one key of a style, such as `align`, and says whether it was one.
bool readStyleKey(Style& style, const Data& entry);

inline std::vector<std::pair<std::string_view, Align>> enumNames(Align) {
  using enum Align;
  return {{"topLeft", TopLeft},        {"top", Top},     {"topRight", TopRight},     {"left", Left},
          {"center", Center},          {"right", Right}, {"bottomLeft", BottomLeft}, {"bottom", Bottom},
          {"bottomRight", BottomRight}};
}

inline std::vector<std::pair<std::string_view, Effect>> enumNames(Effect) {
  using enum Effect;
  return {{"none", None}, {"grey", Grey}, {"additive", Additive}, {"silhouette", Silhouette}};
}

}  // namespace engine
