#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Gl.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

/// Rasterises draw lists into an image of its own, which the window then shows. Needs a GL context.
class Rasteriser {
 public:
  /// A picture that has not been shown for `idleTextureSeconds`, as on a screen that has closed or that a full-screen
  /// menu hides, leaves the GPU until it is drawn again.
  explicit Rasteriser(double idleTextureSeconds = 10) : idleTextureSeconds_(idleTextureSeconds) {}
  /// Whether the image holds a depth buffer, which it makes when a camera draws what needs one, and lets go of once no
  /// frame has needed it for `idleTextureSeconds`. A frame drawn on the screen holds none.
  bool holdsDepth() const { return image_ && image_->hasDepth(); }
  /// Returns false, having drawn nothing, when the image already shows this list at this size.
  bool draw(const DrawList& list, glm::ivec2 size);
  /// Lets frames be drawn straight into the window's back buffer, of the image's size, where the window keeps what was
  /// drawn there last and shows a part of it without swapping: then none needs copying into it, and the image of its
  /// own is let go of. Only frames that need no depth buffer are drawn so, as the window has none; the others are
  /// drawn into an image of their own again.
  void allowDrawingOnScreen(bool allowed) { screenAllowed_ = allowed; }
  /// Whether the last frame drawn went straight into the window's back buffer.
  bool drewOnScreen() const { return onScreen_; }
  /// Draws the next frame whole, even one that it shows already, and with nothing kept from before, not even what a
  /// camera keeps of its own drawing: a reference for a check that frames drawn in parts show what they should.
  void drawNextFromScratch() { fromScratch_ = true; }
  /// Starts decoding the pictures that the list draws, each on a thread of its own, even before there is any GL.
  static void prefetch(const DrawList& list);
  /// Copies the image into the window, with its bottom left corner at `corner`, on black where it leaves any of it.
  void copyToWindow(glm::ivec2 corner, glm::ivec2 window);
  /// Copies only this part of the image, in pixels from its top left, and leaves the rest of the window as it was.
  /// Returns the whole pixels of the window that it copied into, from its bottom left as GL counts them. After a frame
  /// drawn on the screen, both copy nothing, and this returns the pixels that the part already holds.
  Rect copyToWindow(glm::ivec2 corner, const Rect& part);
  /// The parts of the image that the last frame drew again, in pixels from its top left; the whole image when it was
  /// drawn whole.
  const std::vector<Rect>& redrawnParts() const { return redrawnParts_; }
  /// The image as opaque RGBA, top row first.
  std::vector<std::uint8_t> readPixels();
  /// Puts back what `readPixels` read of the last frame, where that frame was drawn, so that another drawing in
  /// between, into the same window, leaves nothing of itself for the next frame drawn in parts.
  void writePixels(const std::vector<std::uint8_t>& rgba);
  /// Throws when the file cannot be written.
  void savePng(const std::filesystem::path& file);
  /// Of the last frame drawn, not counting those inside custom passes.
  int drawCalls() const { return drawCalls_; }
  /// How many pixels the last frame drew again.
  float redrawnArea() const { return redrawnArea_; }
  /// How many triangles the last frame sent to be drawn, each once for every part that it reaches, not counting those
  /// inside custom passes.
  std::size_t trianglesSent() const { return trianglesSent_; }

 private:
  void bindImage();
  /// The image's, or the window's when drawing on the screen.
  unsigned framebuffer() const;
  void prepareForShapes();
  /// Sends the points of every batch in one buffer, once for all the parts of a frame.
  void uploadPoints(std::span<const Batcher::Batch> batches);
  /// Of each batch, only the triangles that reach one of the parts, listed in one buffer for all of them. What an
  /// opaque rectangle above it hides throughout a part is not listed for that part, nor what shows only clear texels
  /// there, such as the empty corners of a picture as large as the screen.
  void listTrianglesOfParts(std::span<const Batcher::Batch> batches);
  /// Whether the triangle of these three corners shows only clear texels of the texture within `area` of the screen.
  static bool clearOver(const Texture& texture, const Batcher::Point* corners, const Rect& area);
  /// Where a part is hidden: the last batch with a rectangle that shades every pixel of it and shows nothing behind it
  /// there, and the first of that rectangle's points in the batch. None when nothing hides it.
  std::optional<std::pair<std::size_t, std::size_t>> coverOf(std::span<const Batcher::Batch> batches,
                                                             const Rect& part) const;
  void drawBatch(const Batcher::Batch& batch, std::size_t index, const std::pair<std::size_t, std::size_t>* run);
  /// Everything, inside `redrawn_`: of each batch its run among the parts' triangles, or all of it without `runs`.
  /// A part that a batch hides throughout needs no clearing first.
  void drawPart(std::span<const Batcher::Batch> batches, const std::pair<std::size_t, std::size_t>* runs, bool covered);
  const gl::Program& programFor(Effect effect, bool fullSize);
  /// Now and then, lets go of the pictures that have not been shown for long and of the programs not used for as long,
  /// and of the shader compiler's tables once no program has been made for as long, whether frames are drawn or not.
  void releaseIdle(bool drawn);

  GlyphAtlas glyphs_;
  Batcher batcher_{glyphs_};
  gl::VertexArray vertices_;
  std::vector<GLint> firstPoints_;    ///< Of each batch, in the buffer.
  std::vector<Rect> batchBounds_;     ///< Of each batch, in pixels from the top left.
  std::vector<Rect> triangleBounds_;  ///< Of each triangle in the buffer, in the same pixels.
  /// For each part and then each batch, the first of its indices among those of the parts, and how many.
  std::vector<std::pair<std::size_t, std::size_t>> partRuns_;
  std::vector<GLuint> partIndices_;
  std::vector<bool> partCovered_;  ///< Of each part, whether a batch hides all that is drawn before it there.
  std::size_t trianglesSent_ = 0;
  std::vector<UvSteps> uvSteps_;  ///< Of each batch, the most of any triangle.
  std::map<std::pair<Effect, bool>, gl::Program> programs_;
  std::shared_ptr<Texture> image_;
  glm::ivec2 size_{};
  DrawList shown_;
  int drawCalls_ = 0;
  Rect redrawn_;  ///< The part being drawn, from the top left.
  std::vector<Rect> redrawnParts_;
  float redrawnArea_ = 0;
  double idleTextureSeconds_;
  double lastRelease_ = 0;  ///< In seconds of a steady clock.
  double depthNeeded_ = 0;  ///< When a frame last ended that drew what needs the image's depth, in the same seconds.
  bool depthUsed_ = false;  ///< Whether the frame being drawn has drawn what needs depth.
  bool screenAllowed_ = false;
  bool onScreen_ = false;     ///< Whether `shown_` was drawn into the window's back buffer rather than `image_`.
  bool fromScratch_ = false;  ///< Whether the frame being drawn, or the next one, is drawn from nothing kept.
};

}  // namespace engine
