// The GL side of a shot.
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/world/Backdrop.h"
#include "engine/world/Shot.h"
#include "engine/world/ShotPrograms.h"

#include "engine/render/Polygon.h"

namespace engine {
namespace {

std::size_t batchesCopied = 0;

/// The most vertices that a piece of a merged batch holds, unless one thing alone has more. A software renderer places
/// the vertices of a call of 256 or more by a sum a trifle other than those of a smaller call: a puff of smoke whose
/// edge lies 1/512 of a pixel past the pixel's centre then covers the pixel in the one and not in the other. So a batch
/// is sent in the same pieces whether the frame is drawn whole or in parts, a part leaves out whole pieces only, and
/// what it draws of a batch is drawn exactly as in the frame drawn whole.
constexpr std::size_t kMostPieceVertices = 32;

}  // namespace

struct Shot::Merged {
  gl::VertexArray array;
  /// For each batch, all that it may touch on the screen, from the top left; nothing when that cannot be told.
  std::vector<std::optional<Rect>> reach;
  /// For each batch of a large mesh cut into chunks, what each chunk may touch; empty for the other batches.
  std::vector<std::vector<std::optional<Rect>>> chunkReach;
  /// Of each piece of a batch, where its triangles begin among the indices, how many indices they take, and what
  /// they may touch; a piece is a run of things one after another. A batch that is not merged has none.
  struct Piece {
    std::size_t start;
    GLsizei count;
    std::optional<Rect> reach;
  };
  std::vector<std::vector<Piece>> pieces;
  /// Of each merged batch of upright pictures, how a step across the screen steps through their uv, in the screen's
  /// units; nothing for the other batches, which are sampled as their textures are set up.
  std::vector<std::optional<UvSteps>> uvSteps;
};

class ShotPainter {
 public:
  ShotPainter(const Shot& shot, const Surface& screen) : shot_(shot), setting_(shot.setting_) {
    Surface surface = screen;
    if (Texture* target = shot.target_.get()) {
      surface = {target->framebuffer(), target->width(), target->height(), {}, [target] { target->addDepth(); }};
      // A texture's first row is its top.
      for (int column = 0; column < 4; ++column) setting_.viewProjection[column][1] *= -1;
      setting_.viewport.y = 1 - setting_.viewport.yMax();
    }
    begin(surface);
    unitsPerPixel_ = Screen::size() / Vec2(std::max(surface.width, 1), std::max(surface.height, 1));
    // What is drawn into a texture has no place on the screen to be told by.
    if (!shot.target_ && screen.redrawn.width > 0 && screen.redrawn.height > 0) {
      // The part to draw, turned from the surface's pixels counted from the bottom into the screen's from the top.
      const Vec2 scale = Screen::size() / Vec2(std::max(surface.width, 1), std::max(surface.height, 1));
      const Rect& asked = screen.redrawn;
      redrawn_ = Rect(asked.x * scale.x, (float(surface.height) - asked.yMax()) * scale.y, asked.width * scale.x,
                      asked.height * scale.y);
    }
  }

  void paint() {
    const Shot::Merged& merged = mergedRuns();
    const std::size_t copied = copyStillLayers(merged);
    // A copy of what the camera keeps sets every pixel of the part, so only a part drawn without one is cleared: a
    // renderer on the CPU shades a clear of a part as it would a shape.
    if (copied == 0 && shot_.clears_) glClear(GL_COLOR_BUFFER_BIT);
    for (std::size_t index = copied; index < shot_.batches_.size(); ++index) paint(index, merged);
    glDepthMask(GL_TRUE);
    if (std::exchange(fullSize_, false)) {
      glActiveTexture(GL_TEXTURE0);
      Texture::unbindFullSize();
    }
  }

 private:
  static constexpr Vec4 kUnmapped{1, 1, 0, 0};

  void paint(std::size_t index, const Shot::Merged& merged) {
    const Shot::Batch& batch = shot_.batches_[index];
    // The scissor would keep every pixel of a batch outside the part, but only after all the work of shading it.
    const Shot::Item& first = shot_.items_[batch.first];
    if (const std::optional<Rect>& reach = merged.reach[index]; redrawn_ && reach && !reach->overlaps(*redrawn_)) {
      Shot::markShown(first.look);
      return;
    }
    const gl::Program& program = use(first.look, merged.uvSteps[index]);
    setUniform(program, "uvMap", mapsOnGpu(batch) ? first.uvMap : kUnmapped);
    setPlaces(program, batch);
    setUniform(program, "color", batch.merged ? Color::white() : first.color);
    if (!batch.merged) return drawChunks(first, batch.end - batch.first, merged.chunkReach[index]);
    merged.array.bind();
    // The scissor would keep the pieces that miss the part off it, but only after all the work of setting up their
    // triangles.
    for (const Shot::Merged::Piece& piece : merged.pieces[index])
      if (!redrawn_ || !piece.reach || piece.reach->overlaps(*redrawn_))
        glDrawElements(GL_TRIANGLES, piece.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(piece.start * sizeof(std::uint32_t)));
  }

  /// Where only a part of the screen is drawn again, the shot's first batches that were drawn as they are now in the
  /// frame before, such as a town's ground and houses under its walkers and smoke, are copied into it from the image
  /// that its camera keeps of them, which is drawn again only once they change. Returns how many it copied.
  std::size_t copyStillLayers(const Shot::Merged& merged) {
    batchesCopied = 0;
    Backdrop* kept = shot_.backdrop_.get();
    if (!kept) return 0;
    kept->note(shot_.layers_, shot_.serial_);
    // What is drawn with depth, or over what comes before the shot, cannot be copied as it was drawn.
    if (!redrawn_ || !shot_.clears_ || needsDepth_) return 0;
    const glm::ivec2 size(surface_.width, surface_.height);
    std::size_t held = kept->holds(shot_.layers_, size);
    if (held == 0 && kept->steady() > 0) {
      held = kept->steady();
      kept->keep(shot_.layers_, held, size, [&] {
        glScissor(view_[0], view_[1], view_[2], view_[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::optional<Rect> part = std::exchange(redrawn_, std::nullopt);
        for (std::size_t index = 0; index < held; ++index) paint(index, merged);
        redrawn_ = part;
      });
      glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
      glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    }
    if (held == 0) return 0;
    kept->image()->markShown();
    for (std::size_t index = 0; index < held; ++index) Shot::markShown(shot_.items_[shot_.batches_[index].first].look);
    glActiveTexture(GL_TEXTURE0);
    if (std::exchange(fullSize_, false)) Texture::unbindFullSize();
    merged.array.bind();
    kept->copy();
    current_ = nullptr;
    batchesCopied = held;
    return held;
  }

  /// Of a large mesh, only the runs of chunks that reach the part of the screen being drawn.
  void drawChunks(const Shot::Item& item, std::size_t copies, const std::vector<std::optional<Rect>>& reach) const {
    if (!redrawn_ || reach.empty()) return item.mesh->draw(item.first, copies);
    const std::vector<Mesh::Chunk>& chunks = item.mesh->chunksOf(item.first);
    std::size_t first = 0, count = 0;
    for (std::size_t chunk = 0; chunk <= chunks.size(); ++chunk) {
      if (chunk < chunks.size() && (!reach[chunk] || reach[chunk]->overlaps(*redrawn_))) {
        if (count == 0) first = chunks[chunk].first;
        count += chunks[chunk].count;
      } else if (count > 0) {
        item.mesh->draw(item.first, first, count, copies);
        count = 0;
      }
    }
  }

  /// What each chunk of a batch's mesh may touch on the screen, in any of its copies.
  std::vector<std::optional<Rect>> chunkReachOf(const Shot::Batch& batch) const {
    const Shot::Item& first = shot_.items_[batch.first];
    const std::vector<Mesh::Chunk>& chunks = first.mesh->chunksOf(first.first);
    std::vector<std::optional<Rect>> reach;
    if (chunks.size() < 2) return reach;
    for (const Mesh::Chunk& chunk : chunks) {
      std::optional<Rect> around;
      for (std::size_t i = batch.first; i < batch.end; ++i) {
        const std::optional<Rect> copy = shot_.reachOf(chunk.bounds.transformed(shot_.items_[i].place));
        if (!copy) {
          around.reset();
          break;
        }
        around = around ? polygon::around(*around, *copy) : *copy;
      }
      // Filtering and antialiasing reach a pixel past the corners.
      reach.push_back(around ? std::optional(around->inset(-2)) : std::nullopt);
    }
    return reach;
  }

  void setPlaces(const gl::Program& program, const Shot::Batch& batch) const {
    if (batch.merged) return setUniform(program, "places", Mat4(1));
    std::array<Mat4, Shot::kMostCopies> places;
    for (std::size_t i = batch.first; i < batch.end; ++i) places[i - batch.first] = shot_.items_[i].place;
    glUniformMatrix4fv(program.uniform("places"), GLsizei(batch.end - batch.first), GL_FALSE,
                       glm::value_ptr(places[0]));
  }

  void begin(const Surface& surface) {
    const auto pixels = [](float share, int whole) { return saturate<GLint>(std::round(share * float(whole))); };
    const Rect& view = setting_.viewport;
    const GLint x = pixels(view.x, surface.width), y = pixels(view.y, surface.height);
    const GLint width = pixels(view.width, surface.width), height = pixels(view.height, surface.height);
    surface_ = surface;
    view_ = {x, y, width, height};
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(x, y, width, height);
    const Rect asked = surface.redrawn;
    scissor_ = view_;
    if (asked.width > 0 && asked.height > 0) {
      const Rect within = polygon::intersection(Rect(x, y, width, height), asked);
      scissor_ = {GLint(within.x), GLint(within.y), GLsizei(std::max(0.f, within.width)),
                  GLsizei(std::max(0.f, within.height))};
    }
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    needsDepth_ = shot_.needsDepth();
    const bool needsDepth = needsDepth_;
    if (needsDepth && surface.addDepth) {
      surface.addDepth();
      glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    }
    (needsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    const Color& back = setting_.background;
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    // The colour is cleared once it is known whether what the camera keeps is copied over it.
    if (needsDepth) glClear(GL_DEPTH_BUFFER_BIT);
  }

  /// Where `steps` tells how the batch's pictures are drawn, those drawn at more than half their size are sampled
  /// from the full-size level alone.
  const gl::Program& use(const Shot::Look& look, const std::optional<UvSteps>& steps) {
    glActiveTexture(GL_TEXTURE0);
    if (std::exchange(fullSize_, false)) Texture::unbindFullSize();
    // Where the steps tell how large the batch's pictures are drawn, a texture makes its mipmaps only once a batch
    // draws it below two thirds of its size, as the interface's do; elsewhere it makes them at once.
    const bool sized = steps && !look.shaded && look.texture != Texture::white();
    const Vec2 squared = unitsPerPixel_ * unitsPerPixel_;
    const UvSteps perPixel = sized ? UvSteps{steps->across * squared.x, steps->down * squared.y} : UvSteps{};
    look.texture->bind(!sized || look.texture->minifiedBy(perPixel));
    if (sized) {
      fullSize_ = look.texture->showsFullSizeOnly(perPixel);
      if (fullSize_) look.texture->bindFullSize();
    }
    const gl::Program& program = shotProgram({look.shaded ? look.shaded->shader : "", look.texture != Texture::white(),
                                              look.blend == Blend::Cutout, setting_.fogColor.a > 0, fullSize_});
    if (&program != std::exchange(current_, &program)) {
      program.use();
      setUniform(program, "viewProjection", setting_.viewProjection);
      setUniform(program, "distancePlane", setting_.distancePlane);
      setUniform(program, "fogColor", setting_.fogColor);
      const Vec2 range = setting_.fogRange;
      glUniform2f(program.uniform("fog"), range.x, 1 / std::max(range.y - range.x, 1e-3f));
    }
    const bool blends = look.blend == Blend::Alpha || look.blend == Blend::Additive;
    (blends ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!blends);
    glUniform1f(program.uniform("coverage"), look.blend == Blend::Additive ? 0 : 1);
    glUniform1i(program.uniform("lit"), look.lit);
    if (look.shaded) setProperties(program, *look.shaded);
    if (look.shaded) {
      glActiveTexture(GL_TEXTURE0);
      look.texture->bind();
    }
    return program;
  }

  /// How a step across the screen steps through the uv of the quads and meshes of a batch, in the screen's units;
  /// nothing where that cannot be told so, as through a perspective or for a material's own shader.
  std::optional<UvSteps> uvStepsOf(const Shot::Batch& batch) const {
    const Mat4& projection = setting_.viewProjection;
    if (shot_.target_ || projection[0][3] != 0 || projection[1][3] != 0 || projection[2][3] != 0) return std::nullopt;
    const Vec2 screen = Screen::size();
    const Rect& view = setting_.viewport;
    const auto onScreen = [&](Vec3 point) {
      const Vec4 clip = projection * Vec4(point, 1);
      const Vec2 shown = (Vec2(clip) / clip.w + 1.f) / 2.f;
      return Vec2(view.x + shown.x * view.width, 1 - (view.y + shown.y * view.height)) * screen;
    };
    UvSteps steps;
    for (std::size_t i = batch.first; i < batch.end; ++i) {
      const Shot::Item& item = shot_.items_[i];
      if (item.look.shaded) return std::nullopt;
      const auto mapped = [&](Vec2 uv) { return uv * Vec2(item.uvMap) + Vec2(item.uvMap.z, item.uvMap.w); };
      if (item.mesh) {
        meshSteps(steps, item, onScreen);
        continue;
      }
      for (const Shot::Quad& quad : std::span(shot_.quads_).subspan(item.first, item.count)) {
        const Vec3 corner = quad.center - quad.across * 0.5f - quad.up * 0.5f;
        steps.add(onScreen(corner), mapped({0, 0}), onScreen(corner + quad.across), mapped({1, 0}),
                  onScreen(corner + quad.up), mapped({0, 1}));
      }
    }
    return steps;
  }

  /// Adds those of the triangles of a mesh's part, placed, mapped and shown by `onScreen`. A large mesh has many, and
  /// they change only when the camera turns or zooms, or the mesh is placed or mapped otherwise; not as the camera
  /// moves across the town, nor from frame to frame while it stands still. So they are kept.
  template <class OnScreen>
  void meshSteps(UvSteps& steps, const Shot::Item& item, const OnScreen& onScreen) const {
    struct Known {
      std::uint64_t serial;
      std::size_t part;
      Mat4 shown;  ///< From the mesh to the camera's clip space, less what moves it.
      Vec2 uvScale, viewport, screen;
      UvSteps steps;
      bool same(const Known& other) const {
        return serial == other.serial && part == other.part && shown == other.shown && uvScale == other.uvScale &&
               viewport == other.viewport && screen == other.screen;
      }
    };
    static constexpr std::size_t kMostKnown = 64;
    static auto& known = *new std::vector<Known>;
    Mat4 shown = setting_.viewProjection * item.place;
    shown[3] = Vec4(0, 0, 0, shown[3][3]);
    Known asked{item.mesh->serial(), item.first, shown, Vec2(item.uvMap), setting_.viewport.size(), Screen::size(), {}};
    const auto found = std::find_if(known.begin(), known.end(), [&](const Known& one) { return one.same(asked); });
    if (found == known.end()) {
      const std::vector<MeshVertex>& vertices = item.mesh->vertices();
      std::vector<Vec2> onSurface(vertices.size()), uv(vertices.size());
      for (std::size_t v = 0; v < vertices.size(); ++v) {
        onSurface[v] = onScreen(Vec3(item.place * Vec4(vertices[v].position, 1)));
        uv[v] = vertices[v].uv * asked.uvScale;
      }
      const Mesh::Triangles& triangles = item.mesh->parts()[item.first];
      for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        const std::uint32_t a = triangles[corner], b = triangles[corner + 1], c = triangles[corner + 2];
        asked.steps.add(onSurface[a], uv[a], onSurface[b], uv[b], onSurface[c], uv[c]);
      }
      if (known.size() >= kMostKnown) known.erase(known.begin());
      known.push_back(asked);
    } else {
      asked.steps = found->steps;
    }
    steps.across = glm::max(steps.across, asked.steps.across);
    steps.down = glm::max(steps.down, asked.steps.down);
  }

  /// A shader is given the mesh's own uv as well, so its item, always alone in its batch, is mapped on the GPU.
  bool mapsOnGpu(const Shot::Batch& batch) const { return !batch.merged || shot_.items_[batch.first].look.shaded; }

  /// The vertices of every merged run, sent once: a frame drawn again in several parts paints the shot once for each.
  const Shot::Merged& mergedRuns() {
    if (shot_.merged_ && !shot_.merged_->array.isStale()) return *shot_.merged_;
    auto merged = std::make_shared<Shot::Merged>();
    for (const Shot::Batch& batch : shot_.batches_) {
      std::vector<Shot::Merged::Piece>& pieces = merged->pieces.emplace_back();
      if (batch.merged) mergePieces(batch, pieces);
      std::optional<Rect> reach = shot_.items_[batch.first].reach;
      for (std::size_t i = batch.first + 1; reach && i < batch.end; ++i)
        reach = shot_.items_[i].reach ? std::optional(polygon::around(*reach, *shot_.items_[i].reach)) : std::nullopt;
      // Filtering and antialiasing reach a pixel past the corners.
      if (reach) reach = reach->inset(-2);
      merged->reach.push_back(reach);
      merged->chunkReach.push_back(batch.merged ? std::vector<std::optional<Rect>>() : chunkReachOf(batch));
      merged->uvSteps.push_back(uvStepsOf(batch));
    }
    merged->array.bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(MeshVertex), vertices_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices_) * sizeof(std::uint32_t), indices_.data(),
                 GL_STATIC_DRAW);
    describeMeshVertices();
    vertices_.clear();
    indices_.clear();
    shot_.merged_ = std::move(merged);
    return *shot_.merged_;
  }

  /// Merges the things of a batch, and cuts them into pieces of at most `kMostPieceVertices`.
  void mergePieces(const Shot::Batch& batch, std::vector<Shot::Merged::Piece>& pieces) {
    std::size_t pieceVertices = 0;
    for (std::size_t i = batch.first; i < batch.end; ++i) {
      const std::size_t first = indices_.size(), vertices = vertices_.size();
      const Shot::Item& item = shot_.items_[i];
      merge(item, mapsOnGpu(batch) ? kUnmapped : item.uvMap);
      const std::size_t added = vertices_.size() - vertices;
      // Filtering and antialiasing reach a pixel past the corners.
      const std::optional<Rect> reach = item.reach ? std::optional(item.reach->inset(-2)) : std::nullopt;
      const GLsizei count = GLsizei(indices_.size() - first);
      if (pieces.empty() || pieceVertices + added > kMostPieceVertices) {
        pieces.push_back({first, count, reach});
        pieceVertices = added;
        continue;
      }
      Shot::Merged::Piece& piece = pieces.back();
      piece.count += count;
      piece.reach = piece.reach && reach ? std::optional(polygon::around(*piece.reach, *reach)) : std::nullopt;
      pieceVertices += added;
    }
  }

  void merge(const Shot::Item& item, const Vec4& uvMap) {
    const auto mapped = [&](Vec2 uv) { return uv * Vec2(uvMap) + Vec2(uvMap.z, uvMap.w); };
    if (item.mesh) {
      addTriangles(item.mesh->parts()[item.first]);
      for (const MeshVertex& vertex : item.mesh->vertices())
        vertices_.push_back({item.place * Vec4(vertex.position, 1), mapped(vertex.uv), vertex.color * item.color,
                             item.place * Vec4(vertex.normal, 0)});
      return;
    }
    static constexpr std::uint32_t kQuadTriangles[] = {0, 1, 2, 0, 2, 3};
    for (const Shot::Quad& quad : std::span(shot_.quads_).subspan(item.first, item.count)) {
      addTriangles(kQuadTriangles);
      for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        vertices_.push_back(
            {quad.center + quad.across * (uv.x - 0.5f) + quad.up * (uv.y - 0.5f), mapped(uv), quad.color * item.color});
    }
  }

  /// For the vertices that are added next.
  void addTriangles(std::span<const std::uint32_t> triangles) {
    for (const std::uint32_t index : triangles) indices_.push_back(std::uint32_t(vertices_.size()) + index);
  }

  const Shot& shot_;
  Shot::Setting setting_;
  Surface surface_;
  std::array<GLint, 4> view_{}, scissor_{};  ///< Of the camera, and of the part drawn: x, y, width and height.
  bool needsDepth_ = false;
  const gl::Program* current_ = nullptr;
  Vec2 unitsPerPixel_{1};        ///< Of the screen, on the surface drawn.
  bool fullSize_ = false;        ///< Whether the texture bound is sampled from its full-size level alone.
  std::optional<Rect> redrawn_;  ///< The part of the screen being drawn, when it is not all of it.
  std::vector<MeshVertex> vertices_;
  Mesh::Triangles indices_;
};

void Shot::rasterise(const Surface& screen) const { ShotPainter(*this, screen).paint(); }

std::size_t Shot::lastBatchesCopied() { return batchesCopied; }

void Shot::markShown() const {
  for (const Batch& batch : batches_) markShown(items_[batch.first].look);
}

void Shot::markShown(const Look& look) {
  look.texture->markShown();
  if (look.shaded)
    for (const auto& [name, layer] : look.shaded->layers())
      if (layer.picture) layer.picture.texture()->markShown();
}

}  // namespace engine
