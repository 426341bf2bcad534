#include "engine/render/Rasteriser.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

/// Past this share of the screen, drawing everything again costs hardly more than a part.
constexpr float kMostToRedrawInPart = 0.6f;
/// How often idle textures are looked for, as a share of the time that makes them idle.
constexpr double kReleasesPerIdleSpan = 10;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec2 size;
out vec2 uv;
out vec4 color;
void main() {
  uv = pointUv;
  color = pointColor;
  gl_Position = vec4(position / size * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

/// A picture sampled from its full-size level alone needs no bias towards it.
std::string fragmentShader(Effect effect, bool fullSize) {
  const char* shade = effect == Effect::Grey         ? "vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a)"
                      : effect == Effect::Silhouette ? "texel.aaaa"
                                                     : "texel";
  return fmt::format(R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {{
  vec4 texel = texture(image, uv{});  // sharp down to half size, and only then the next mipmap
  result = {} * color;
}})",
                     fullSize ? "" : ", -0.5", shade);
}

/// The damage, told in the units of the list's screen, in whole pixels of an image of `size`, which a resized window
/// makes larger or smaller than that screen.
Region inPixelsOf(const Region& damage, const Rect& screen, glm::ivec2 size) {
  if (screen.width <= 0 || screen.height <= 0) return damage;
  const Vec2 scale = Vec2(size) / screen.size();
  if (scale == Vec2(1)) return damage;
  Region scaled;
  for (const Rect& rect : damage.rects()) {
    const Vec2 low = glm::max(glm::floor((rect.position() - screen.position()) * scale), Vec2(0));
    const Vec2 high = glm::min(glm::ceil((rect.position() + rect.size() - screen.position()) * scale), Vec2(size));
    scaled.add(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
  }
  return scaled;
}

/// Where two rectangles that overlap do so.
Rect overlapOf(const Rect& one, const Rect& other) {
  const Vec2 low = glm::max(one.position(), other.position());
  const Vec2 high = glm::min(one.position() + one.size(), other.position() + other.size());
  return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Every texture that the list draws from, its custom passes' included, is still on the screen.
void markShown(const DrawList& list) {
  for (const DrawList::Command& command : list.commands())
    std::visit(
        [](const auto& shape) {
          using Shape = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<Shape, DrawList::PictureShape> || std::is_same_v<Shape, DrawList::MeshShape>) {
            if (shape.picture.texture()) shape.picture.texture()->markShown();
          } else if constexpr (std::is_same_v<Shape, DrawList::CustomShape>) {
            shape.pass->markShown();
          }
        },
        command.shape);
}

/// Whether a pass of the list may draw what needs a depth buffer under the screen.
bool needsDepth(const DrawList& list) {
  return std::any_of(list.commands().begin(), list.commands().end(), [](const DrawList::Command& command) {
    const auto* pass = std::get_if<DrawList::CustomShape>(&command.shape);
    return pass && pass->pass->mayNeedDepth();
  });
}

}  // namespace

void Rasteriser::prefetch(const DrawList& list) {
  for (const DrawList::Command& command : list.commands())
    if (const auto* shape = std::get_if<DrawList::PictureShape>(&command.shape); shape && shape->picture.texture())
      shape->picture.texture()->prefetch();
}

bool Rasteriser::draw(const DrawList& whole, glm::ivec2 size) {
  // What a full-screen menu hides need not be drawn, nor draw the frame again when it changes.
  DrawList list = whole.withoutHidden();
  const bool onScreen = screenAllowed_ && !needsDepth(list);
  const bool kept = (onScreen ? onScreen_ : image_ && !onScreen_) && size == size_;
  if (kept && !fromScratch_ && list.showsSameAs(shown_)) {
    releaseIdle(false);
    return false;
  }
  // A software renderer spends nearly all of an idle frame on pixels that did not change, so when only parts of the
  // picture move, only those parts are drawn again, each as if it were the whole screen.
  std::optional<Region> damage = kept && !fromScratch_ ? list.changedSince(shown_) : std::nullopt;
  if (damage) damage = inPixelsOf(*damage, list.clips()[0].box, size);
  if (damage && damage->area() > kMostToRedrawInPart * float(size.x) * float(size.y)) damage.reset();
  if (!kept) image_ = onScreen ? nullptr : Texture::renderTarget(size.x, size.y);
  onScreen_ = onScreen;
  size_ = size;
  shown_ = std::move(list);
  drawCalls_ = 0;
  redrawnArea_ = 0;
  prefetch(shown_);

  redrawnParts_ = damage ? damage->rects() : std::vector{Rect(0, 0, size.x, size.y)};
  // Only the parts drawn again need triangles: what lies outside all of them stays as it was on the screen.
  const std::span<const Batcher::Batch> batches =
      batcher_.build(shown_, size_, damage ? std::span<const Rect>(redrawnParts_) : std::span<const Rect>());
  uploadPoints(batches);
  trianglesSent_ = 0;
  if (damage) listTrianglesOfParts(batches);
  for (std::size_t part = 0; part < redrawnParts_.size(); ++part) {
    redrawn_ = redrawnParts_[part];
    redrawnArea_ += redrawn_.width * redrawn_.height;
    drawPart(batches, damage ? &partRuns_[part * batches.size()] : nullptr, damage && partCovered_[part]);
  }
  glDisable(GL_SCISSOR_TEST);
  fromScratch_ = false;
  // A frame that drew with depth needed it until its end, however long its drawing took.
  if (std::exchange(depthUsed_, false)) depthNeeded_ = steadySeconds();
  // So did every texture that it shows, those that it bound and those outside every part drawn again, which it bound
  // none of: one bound early in a slow frame is not idle at its end.
  markShown(shown_);
  releaseIdle(true);
  return true;
}

void Rasteriser::releaseIdle(bool drawn) {
  const double now = steadySeconds();
  if (now - lastRelease_ < idleTextureSeconds_ / kReleasesPerIdleSpan) return;
  lastRelease_ = now;
  // Drawn without depth for as long, a screen has no camera that needs it, and such a camera makes it again.
  if (image_ && image_->hasDepth() && now - depthNeeded_ >= idleTextureSeconds_) image_->dropDepth();
  // A frame drawn has marked every texture that it shows; one shown again as it was has not. Either way, what a
  // full-screen menu hides is not shown, and goes once it has been hidden for long.
  if (!drawn) markShown(shown_);
  Texture::releaseIdle(idleTextureSeconds_);
  gl::Program::releaseIdle(idleTextureSeconds_);
  gl::releaseIdleCompiler(idleTextureSeconds_);
}

std::optional<std::pair<std::size_t, std::size_t>> Rasteriser::coverOf(std::span<const Batcher::Batch> batches,
                                                                       const Rect& part) const {
  // Every pixel that the scissor lets through the part lies in these whole ones, and a rectangle that holds them
  // holds each of their centres strictly inside it.
  const Vec2 low = glm::floor(part.position()), high = glm::ceil(part.position() + part.size());
  const Vec2 solid = GlyphAtlas::solidUv().position();
  const auto opaque = [](const Batcher::Point* corner) { return corner->color.a == 255; };
  for (std::size_t index = batches.size(); index-- > 0;) {
    const Batcher::Batch& batch = batches[index];
    if (batch.source.custom || !batchBounds_[index].overlaps(part)) continue;
    const std::vector<Batcher::Point>& points = batch.points;
    // A rectangle is the fan of two triangles that share its first corner and the one across from it; the last of
    // them hides the most of its batch.
    for (std::size_t end = points.size() / 3 * 3; end >= 6; end -= 3) {
      const std::size_t first = end - 6;
      const Batcher::Point &a = points[first], &b = points[first + 1], &c = points[first + 2], &d = points[first + 5];
      if (points[first + 3].position != a.position || points[first + 4].position != c.position) continue;
      const Vec2 least = glm::min(a.position, c.position), most = glm::max(a.position, c.position);
      if (least.x > low.x || least.y > low.y || most.x < high.x || most.y < high.y) continue;
      const Vec2 across(c.position.x, a.position.y), down(a.position.x, c.position.y);
      if (!((b.position == across && d.position == down) || (b.position == down && d.position == across))) continue;
      const std::array corners{&a, &b, &c, &d};
      if (!std::all_of(corners.begin(), corners.end(), opaque)) continue;
      // Of a page of glyphs, only its solid texels are opaque; of a picture, whatever its texture says is.
      bool hides = false;
      if (!batch.source.texture) {
        hides = std::all_of(corners.begin(), corners.end(),
                            [&](const Batcher::Point* corner) { return corner->uv == solid; });
      } else {
        // Only what the part shows of it counts: where each of its two triangles maps the part's corners.
        Vec2 uvLow(std::numeric_limits<float>::max()), uvHigh(std::numeric_limits<float>::lowest());
        for (const auto& [from, to] : {std::pair(&b, &c), std::pair(&c, &d)}) {
          const glm::mat2 edges(from->position - a.position, to->position - a.position);
          const glm::mat2 toUv = glm::mat2(from->uv - a.uv, to->uv - a.uv) * glm::inverse(edges);
          for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            const Vec2 uv = a.uv + toUv * (corner - a.position);
            uvLow = glm::min(uvLow, uv);
            uvHigh = glm::max(uvHigh, uv);
          }
        }
        hides = batch.source.texture->opaqueWithin(Rect(uvLow.x, uvLow.y, uvHigh.x - uvLow.x, uvHigh.y - uvLow.y));
      }
      if (hides) return std::pair(index, first);
    }
  }
  return std::nullopt;
}

bool Rasteriser::clearOver(const Texture& texture, const Batcher::Point* corners, const Rect& area) {
  const Batcher::Point &a = corners[0], &b = corners[1], &c = corners[2];
  const glm::mat2 edges(b.position - a.position, c.position - a.position);
  if (std::abs(glm::determinant(edges)) < 1e-6f) return false;
  const glm::mat2 toUv = glm::mat2(b.uv - a.uv, c.uv - a.uv) * glm::inverse(edges);
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner :
       {area.position(), area.position() + area.size(), Vec2(area.x, area.yMax()), Vec2(area.xMax(), area.y)}) {
    const Vec2 uv = a.uv + toUv * (corner - a.position);
    low = glm::min(low, uv);
    high = glm::max(high, uv);
  }
  return texture.clearWithin(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
}

void Rasteriser::listTrianglesOfParts(std::span<const Batcher::Batch> batches) {
  partRuns_.clear();
  partIndices_.clear();
  partCovered_.clear();
  for (const Rect& part : redrawnParts_) {
    const auto cover = coverOf(batches, part);
    partCovered_.push_back(cover.has_value());
    const std::size_t lowest = cover ? cover->first : 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
      const std::size_t start = partIndices_.size();
      // The scissor would keep a triangle outside the part off it anyway, but only after it was shaded and set up.
      if (!batches[index].source.custom && batchBounds_[index].overlaps(part) && index >= lowest) {
        const std::size_t hidden = index == lowest && cover ? cover->second / 3 : 0;
        const std::size_t first = std::size_t(firstPoints_[index]) / 3, end = first + batches[index].points.size() / 3;
        const Texture* texture = batches[index].source.texture;
        for (std::size_t triangle = first + hidden; triangle < end; ++triangle)
          if (triangleBounds_[triangle].overlaps(part) &&
              !(texture && clearOver(*texture, &batches[index].points[(triangle - first) * 3],
                                     overlapOf(triangleBounds_[triangle], part))))
            for (const GLuint corner : {0u, 1u, 2u}) partIndices_.push_back(GLuint(triangle * 3) + corner);
      }
      partRuns_.emplace_back(start, partIndices_.size() - start);
    }
  }
  vertices_.bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(partIndices_.size() * sizeof(GLuint)),
               partIndices_.data(), GL_STREAM_DRAW);
}

void Rasteriser::drawPart(std::span<const Batcher::Batch> batches, const std::pair<std::size_t, std::size_t>* runs,
                          bool covered) {
  prepareForShapes();
  // The image has a depth buffer only once a camera has drawn what needs one, and such a camera clears it itself.
  // A software renderer shades a clear of a part like any other shape, so none is made where a camera clears it.
  const auto overwrites = [](const Batcher::Batch& batch) {
    return batch.source.custom && batch.source.custom->pass->overwritesScreen();
  };
  if (!covered && std::none_of(batches.begin(), batches.end(), overwrites)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (std::size_t index = 0; index < batches.size(); ++index) {
    const Batcher::Batch& batch = batches[index];
    if (!batch.source.custom) {
      if (!runs || runs[index].second > 0) drawBatch(batch, index, runs ? &runs[index] : nullptr);
      continue;
    }
    // A pass told to draw every pixel keeps nothing from a frame before.
    const Rect scissor =
        fromScratch_ ? Rect() : Rect(redrawn_.x, float(size_.y) - redrawn_.yMax(), redrawn_.width, redrawn_.height);
    log::contain("rendering", [&] {
      std::function<void()> addDepth;
      if (image_)
        addDepth = [this] {
          image_->addDepth();
          depthUsed_ = true;
        };
      batch.source.custom->pass->render({framebuffer(), size_.x, size_.y, scissor, std::move(addDepth)});
    });
    prepareForShapes();
  }
}

unsigned Rasteriser::framebuffer() const { return onScreen_ ? 0 : image_->framebuffer(); }

void Rasteriser::bindImage() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glViewport(0, 0, size_.x, size_.y);
}

void Rasteriser::prepareForShapes() {
  glActiveTexture(GL_TEXTURE0);
  bindImage();
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
  // The image is upside down in GL's terms: its first row is the top of the screen.
  glEnable(GL_SCISSOR_TEST);
  glScissor(int(redrawn_.x), size_.y - int(redrawn_.yMax()), int(redrawn_.width), int(redrawn_.height));
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  using Point = Batcher::Point;
  vertices_.bind();
  gl::VertexArray::attribute(0, 2, GL_FLOAT, sizeof(Point), offsetof(Point, position));
  gl::VertexArray::attribute(1, 2, GL_FLOAT, sizeof(Point), offsetof(Point, uv));
  gl::VertexArray::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Point), offsetof(Point, color));
}

const gl::Program& Rasteriser::programFor(Effect effect, bool fullSize) {
  const auto known = programs_.find({effect, fullSize});
  if (known != programs_.end()) return known->second;
  return programs_.try_emplace({effect, fullSize}, kVertexShader, fragmentShader(effect, fullSize)).first->second;
}

void Rasteriser::uploadPoints(std::span<const Batcher::Batch> batches) {
  firstPoints_.clear();
  batchBounds_.clear();
  triangleBounds_.clear();
  uvSteps_.clear();
  std::size_t total = 0;
  for (const Batcher::Batch& batch : batches) {
    firstPoints_.push_back(static_cast<GLint>(total));
    total += batch.points.size();
    // A pixel of margin, lest a pixel whose centre lies on an edge be missed.
    const auto withMargin = [](Vec2 low, Vec2 high) {
      return Rect(low.x - 1, low.y - 1, high.x - low.x + 2, high.y - low.y + 2);
    };
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    UvSteps steps;
    for (std::size_t corner = 0; corner + 2 < batch.points.size(); corner += 3) {
      const Vec2 a = batch.points[corner].position, b = batch.points[corner + 1].position;
      const Vec2 c = batch.points[corner + 2].position;
      const Batcher::Point *first = &batch.points[corner], *second = first + 1, *third = first + 2;
      steps.add(first->position, first->uv, second->position, second->uv, third->position, third->uv);
      const Vec2 least = glm::min(a, glm::min(b, c)), most = glm::max(a, glm::max(b, c));
      triangleBounds_.push_back(withMargin(least, most));
      low = glm::min(low, least);
      high = glm::max(high, most);
    }
    batchBounds_.push_back(batch.points.empty() ? Rect() : withMargin(low, high));
    uvSteps_.push_back(steps);
  }
  vertices_.bind();
  using Point = Batcher::Point;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Point)), nullptr, GL_STREAM_DRAW);
  for (std::size_t index = 0; index < batches.size(); ++index)
    if (const std::span points(batches[index].points); !points.empty())
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstPoints_[index] * sizeof(Point)),
                      static_cast<GLsizeiptr>(points.size_bytes()), points.data());
}

void Rasteriser::drawBatch(const Batcher::Batch& batch, std::size_t index,
                           const std::pair<std::size_t, std::size_t>* run) {
  Texture* texture = batch.source.texture;
  bool fullSize = false;
  if (texture) {
    texture->bind(batch.minified);
    fullSize = texture->showsFullSizeOnly(uvSteps_[index]);
    if (fullSize) texture->bindFullSize();
  } else {
    glyphs_.bind(batch.source.glyphPage);
  }
  const gl::Program& program = programFor(batch.source.effect, fullSize);
  program.use();
  glUniform2f(program.uniform("size"), static_cast<float>(size_.x), static_cast<float>(size_.y));
  if (run) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run->second), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run->first * sizeof(GLuint)));
    trianglesSent_ += run->second / 3;
  } else {
    glDrawArrays(GL_TRIANGLES, firstPoints_[index], static_cast<GLsizei>(batch.points.size()));
    trianglesSent_ += batch.points.size() / 3;
  }
  if (fullSize) Texture::unbindFullSize();
  ++drawCalls_;
}

void Rasteriser::copyToWindow(glm::ivec2 corner, glm::ivec2 window) {
  if (onScreen_) return;
  bindImage();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A software renderer spends as long clearing the window as copying into it, so only bars beside the image are.
  if (corner != glm::ivec2(0) || size_ != window) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const glm::ivec2 end = corner + size_;
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Rect Rasteriser::copyToWindow(glm::ivec2 corner, const Rect& part) {
  // Every whole pixel that the part touches, upside down in GL's terms as the image's first row is the top.
  const int left = std::max(0, int(std::floor(part.x))), right = std::min(size_.x, int(std::ceil(part.xMax())));
  const int bottom = std::max(0, size_.y - int(std::ceil(part.yMax())));
  const int top = std::min(size_.y, size_.y - int(std::floor(part.y)));
  if (left >= right || bottom >= top) return {};
  if (!onScreen_) {
    bindImage();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(left, bottom, right, top, corner.x + left, corner.y + bottom, corner.x + right, corner.y + top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  return Rect(float(corner.x + left), float(corner.y + bottom), float(right - left), float(top - bottom));
}

std::vector<std::uint8_t> Rasteriser::readPixels() {
  const std::size_t stride = static_cast<std::size_t>(size_.x) * 4, rows = size_.y;
  std::vector<std::uint8_t> pixels(stride * rows);
  bindImage();
  glDisable(GL_SCISSOR_TEST);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t row = 0; row < rows / 2; ++row)
    std::swap_ranges(&pixels[row * stride], &pixels[row * stride] + stride, &pixels[(rows - 1 - row) * stride]);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return pixels;
}

void Rasteriser::writePixels(const std::vector<std::uint8_t>& rgba) {
  const std::shared_ptr<Texture> copy = Texture::fromPixels(size_.x, size_.y, rgba);
  const unsigned from = copy->framebuffer();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer());
  // The copy's first row is the top of the screen, and the image's is its bottom.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, size_.y, size_.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  bindImage();
}

void Rasteriser::savePng(const std::filesystem::path& file) {
  // Trying every row filter takes three times as long for a file that is barely smaller.
  constexpr int kFilterByRowAbove = 2;
  stbi_write_force_png_filter = kFilterByRowAbove;
  stbi_write_png_compression_level = 1;
  if (!stbi_write_png(file.c_str(), size_.x, size_.y, 4, readPixels().data(), 0))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
