// The captions of pictures: a figure and its unit written over an icon in the reader's language, as "7 d" or "7 j",
// where lettering painted into the picture would say it in one language only.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

namespace engine::captions {

/// Turns a caption's key into the text to write. Without one the key itself is written.
void setReader(std::function<std::string(const std::string& key)> reader);
/// The text of a picture's caption; empty for a picture without one.
std::string textOf(const Picture& picture);
/// Writes the caption of `picture`, drawn with `paint` in `drawn`, across the foot of it, where the lettering of an
/// icon stands: only over the whole picture drawn as it is, not over a part of it, a glow or a shadow.
void draw(const Rect& drawn, const Picture& picture, const Paint& paint);

}  // namespace engine::captions
