#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// How much u and v change for a step of a pixel across the screen and for one down, each squared: the most of all
/// the triangles added.
struct UvSteps {
  Vec2 across{0}, down{0};
  /// A triangle's corners in pixels, and their uv. One without area shows no pixel and adds nothing.
  void add(Vec2 a, Vec2 uvA, Vec2 b, Vec2 uvB, Vec2 c, Vec2 uvC);
};

/// An RGBA image, top row first. It is decoded and sent to the GPU only when first rasterised, so a run that shows
/// nothing needs no GL. On the GPU its colours are premultiplied by alpha and v = 0 is the top row.
class Texture {
 public:
  /// Reads only the size now. Null when the file is not an image.
  static std::shared_ptr<Texture> fromFile(const std::filesystem::path& file);
  /// From the bytes of a PNG or JPEG file. Null when they are not an image.
  static std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> bytes);
  /// Reads the bytes of a PNG or JPEG file each time it is decoded, and holds none of them in between. The size is
  /// read now from `header`, the file's first bytes. Null when they are not an image.
  static std::shared_ptr<Texture> fromReader(std::string_view header, std::function<std::string()> read);
  /// From width x height x 4 bytes with straight alpha.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  /// A transparent texture that a camera can draw into.
  static std::shared_ptr<Texture> renderTarget(int width, int height);
  /// The same for what its user can draw again whenever it is lost: like a picture, it leaves the GPU once it has
  /// been neither bound nor shown for long, and comes back transparent.
  static std::shared_ptr<Texture> scratchTarget(int width, int height);
  /// One white texel.
  static const std::shared_ptr<Texture>& white();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  /// The opacity of each texel, 0 to 255, row by row. Decodes the image and keeps nothing of it, so it is meant for
  /// tools, which keep what they read for as long as they need it rather than for as long as the texture lives.
  std::vector<std::uint8_t> alphaPlane() const;
  /// Opacity of one texel, 0 to 1. Decodes the image each time, so it is meant for tests.
  float alphaAt(int x, int y) const;
  /// Whether whatever is drawn from this part of the texture, in 0..1 from its top left, is opaque at every pixel,
  /// however small it is drawn and however it is filtered. False until the texture is on the GPU. Main thread only.
  bool opaqueWithin(const Rect& uv) const;
  /// Whether whatever is drawn from this part of the texture is clear at every pixel, and so changes nothing under it,
  /// however small it is drawn and however it is filtered. False until the texture is on the GPU. Main thread only.
  bool clearWithin(const Rect& uv) const;
  /// The one premultiplied colour, packed as its bytes are in memory, of every texel that drawing this part of it, in
  /// 0..1 from its top left, may read however it is filtered: 0 where it is clear throughout. None where the texels
  /// differ, and everywhere until the texture is on the GPU, or when it keeps no map of its plain parts: only one that
  /// has no mipmaps and does not repeat, such as a picture with a sheet to itself, and only where the map is small
  /// beside its texels. Main thread only.
  std::optional<std::uint32_t> uniformWithin(const Rect& uv) const;
  /// How far from the middle of this part of the texture, in 0..1 from its top left, anything drawn from it may show
  /// ink however it is filtered, in units in which the part is `size` large: a picture turned about its middle touches
  /// nothing outside that circle. None until the texture is on the GPU. Main thread only.
  std::optional<float> inkRadius(const Rect& uv, Vec2 size) const;
  /// Whether `uniformWithin` can ever tell a colour.
  bool knowsPlainParts() const { return !plainRuns_.empty() && onGpu(); }
  /// Another for every upload of any texture: what was worked out from its plain parts holds while this stays.
  std::uint64_t uploadNumber() const { return uploadNumber_; }

  /// Tile instead of clamping outside 0..1.
  void setRepeat(bool repeat) { repeat_ = repeat; }
  /// Keeps the texture smooth when it is drawn far below its size. Its mipmaps, a third more memory on the GPU, are
  /// made only once it is bound to be drawn so. Set it before first use.
  void setMipmapped(bool mipmapped) { mipmapped_ = mipmapped; }
  /// Whether it may be drawn far below its size and has no mipmaps for that on the GPU yet.
  bool lacksMipmaps() const { return mipmapped_ && !(mipmapsMade_ && onGpu()); }
  /// Whether its copy on the GPU has mipmaps.
  bool hasMipmaps() const { return mipmapsMade_ && onGpu(); }
  /// In texels of the GPU's copy, which art held at half size halves.
  glm::ivec2 heldSize() const;
  /// Marks art made at twice the density that a screen of the design size shows, which such a screen can hold at
  /// half its size. Set it before first use.
  void setHalvable(bool halvable) { halvable_ = halvable; }
  /// Whether art marked halvable is held at half its size: for a screen that shows no more of it. Decided once,
  /// before anything is drawn.
  static void setHalvingArt(bool halving);

  /// Starts decoding on another thread, so that the textures of a new screen load side by side.
  void prefetch();
  /// Binds to the active texture unit, uploading first if need be, and making its mipmaps if it is to be drawn
  /// `minified`, far below its size, as whatever binds it without knowing is taken to do. Only while rasterising.
  void bind(bool minified = true);
  /// Whether all that is drawn from it, where a pixel steps through u and v by at most `steps`, in shares of the
  /// texture, shows its full-size level alone, as pictures drawn at more than half their size do. Only once bound.
  bool showsFullSizeOnly(const UvSteps& steps) const;
  /// Whether a pixel that steps through u and v by `steps`, in shares of the texture, may step across 1.5 of its
  /// texels or more, where a texture that makes its mipmaps only when drawn small has to make them.
  bool minifiedBy(const UvSteps& steps) const;
  /// Has it, bound to the active unit, sampled from its full-size level without choosing a level at every pixel,
  /// which a renderer on the CPU spends a good part of its time on. Looks the same as `bind` alone where
  /// `showsFullSizeOnly`. Until `unbindFullSize`, every texture bound to the active unit is sampled so.
  void bindFullSize() const;
  static void unbindFullSize();
  /// Tells that a frame shows it though no part drawn again binds it, which keeps it from counting as idle.
  void markShown();
  /// Whether a copy of it is on the GPU of the current context.
  bool onGpu() const;
  /// The GL framebuffer that draws into this texture, without a depth buffer until `addDepth`. Only while
  /// rasterising.
  unsigned framebuffer();
  /// Gives its framebuffer a depth buffer, which what is drawn in 2D alone never needs: the size of the texture
  /// again, kept once made. Only while rasterising.
  void addDepth();
  bool hasDepth() const;
  /// Lets go of the depth buffer; `addDepth` makes a new one, whose content is undefined until cleared.
  void dropDepth();
  /// Gives back the GPU's copy of every texture that has not been bound for this long and can be made again from
  /// its file or pixels, as the pictures of a screen that has closed. Only while rasterising.
  static void releaseIdle(double seconds);

 private:
  Texture(int width, int height) : width_(width), height_(height) {}
  /// RGBA in the decoder's own buffer, which spares a copy of several megabytes.
  using Pixels = std::unique_ptr<std::uint8_t[], void (*)(void*)>;
  /// Of a row of blocks, from its `first` one on to the next run's, blocks of one colour each, the same for all, or
  /// not.
  struct PlainRun {
    std::uint16_t first;
    bool plain;
    std::uint32_t color;
  };
  /// Premultiplied pixels, which blocks of them are opaque or clear throughout, and the runs of plain ones, where kept.
  struct Decoded {
    Pixels pixels;
    glm::ivec2 size;  ///< In texels: the texture's, or half of it.
    std::vector<bool> opaqueBlocks, clearBlocks;
    std::vector<PlainRun> plainRuns;
    std::vector<std::uint32_t> plainRows;
  };
  Pixels decode() const;
  Decoded decodePremultiplied() const;
  float findInkRadius(const Rect& uv, Vec2 size) const;
  /// Whether every block that drawing this part may read is one of `blocks`.
  bool allBlocksWithin(const std::vector<bool>& blocks, const Rect& uv) const;
  /// Whether its art is held at half its size.
  bool halves() const;
  void upload();
  /// Whether the GPU's copy can be made again, which a render target's cannot.
  bool hasSource() const { return !file_.empty() || reader_ || !encoded_.empty() || !pixels_.empty(); }
  /// Whether the GPU's copy may go when idle.
  bool releasable() const { return hasSource() || scratch_; }
  void release();

  int width_;
  int height_;
  std::filesystem::path file_;
  std::function<std::string()> reader_;  ///< empty bytes when they cannot be read
  std::vector<std::uint8_t> encoded_;
  std::vector<std::uint8_t> pixels_;
  std::vector<bool> opaqueBlocks_;  ///< Square, a coarsest mipmap's texel each, row by row; empty until uploaded.
  std::vector<bool> clearBlocks_;   ///< The same blocks: which are clear throughout.
  /// Of the same blocks, row by row, the runs of each row; empty when not kept.
  std::vector<PlainRun> plainRuns_;
  std::vector<std::uint32_t> plainRows_;  ///< The first run of each row, and one past the last run at the end.
  /// The last few things asked of it since it was uploaded, and what was answered: a frame asks of the same parts as
  /// the frame before it, and a large part spans many thousand blocks.
  template <class Asked, class Answer>
  class Recent {
   public:
    template <class Find>
    Answer operator()(const Asked& asked, Find find) {
      for (const auto& known : known_)
        if (known && known->first == asked) return known->second;
      Answer answer = find();
      known_[next_] = std::pair(asked, answer);
      next_ = (next_ + 1) % known_.size();
      return answer;
    }
    void forget() { known_.fill(std::nullopt); }

   private:
    std::array<std::optional<std::pair<Asked, Answer>>, 4> known_{};
    std::size_t next_ = 0;
  };
  /// What `opaqueWithin` and `clearWithin` answered of a part, and `inkRadius` of a part and size.
  mutable Recent<Rect, bool> knownOpacity_, knownClearness_;
  mutable Recent<std::pair<Rect, Vec2>, std::optional<float>> knownInk_;
  void forgetAnswers() const;
  glm::ivec2 uploaded_{0};  ///< The size of the GPU's copy, which may be half of the texture's.
  bool repeat_ = false;
  bool mipmapped_ = false;
  bool mipmapsMade_ = false;
  std::uint64_t uploadNumber_ = 0;
  bool halvable_ = false;
  bool scratch_ = false;
  unsigned context_ = 0;  ///< The GL context that the names below belong to.
  unsigned name_ = 0;
  unsigned framebuffer_ = 0;
  unsigned depthBuffer_ = 0;
  double lastBound_ = 0;             ///< In seconds of a steady clock.
  std::future<Decoded> prefetched_;  ///< Last, so that its thread ends before what it reads goes.
};

}  // namespace engine
