#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/device/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/PlainPng.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// Larger than any GPU is sure to take; it also bounds what a downloaded file can make us allocate.
constexpr int kMaxSide = 8192;

/// The coarsest mipmap of a texture held at its full size; the pictures of a sheet keep apart down to it.
constexpr int kCoarsestLevel = 2;

std::atomic<bool> halvingArt = false;

/// The coarsest mipmap of the GPU's copy: a halved copy starts one level down, as its pictures lie half as far apart.
int coarsestLevel(bool halved) { return halved ? kCoarsestLevel - 1 : kCoarsestLevel; }

/// The side of the blocks whose opacity is kept: that of one texel of the coarsest mipmap, in texels of the copy.
int opacityBlock(bool halved) { return 1 << coarsestLevel(halved); }

int blocksAcross(int side, int block) { return (side + block - 1) / block; }

bool usable(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

std::size_t byteCount(int width, int height) { return static_cast<std::size_t>(width) * height * kChannels; }

void premultiply(std::span<std::uint8_t> pixels) {
  std::uint8_t* const end = pixels.data() + pixels.size();
  for (std::uint8_t* texel = pixels.data(); texel != end; texel += kChannels) {
    const unsigned alpha = texel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / 255;
  }
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How to wait for each texture whose picture is being decoded ahead of its first use. A program that never draws it
/// (the driver without shots, or one that quits at once) would otherwise end with the decoding thread never joined.
std::mutex prefetchingLock;
std::unordered_map<const Texture*, std::function<void()>>& prefetching() {
  static auto& waits = *new std::unordered_map<const Texture*, std::function<void()>>;
  return waits;
}

void awaitPrefetches() {
  const std::lock_guard lock(prefetchingLock);
  for (const auto& [texture, wait] : prefetching()) wait();
}

void forgetPrefetch(const Texture* texture) {
  const std::lock_guard lock(prefetchingLock);
  prefetching().erase(texture);
}

/// The textures that have a copy on the GPU which could be made again. A texture may die on any thread.
std::mutex residentLock;
std::unordered_set<Texture*>& resident() {
  static auto& textures = *new std::unordered_set<Texture*>;
  return textures;
}

/// Premultiplied RGBA of even sides at half its size, each texel the mean of the four that it stands for.
std::unique_ptr<std::uint8_t[], void (*)(void*)> halved(const std::uint8_t* pixels, int width, int height) {
  const int halfWidth = width / 2, halfHeight = height / 2;
  std::unique_ptr<std::uint8_t[], void (*)(void*)> half(
      static_cast<std::uint8_t*>(std::malloc(byteCount(halfWidth, halfHeight))), std::free);
  if (!half) throw std::bad_alloc();
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  std::uint8_t* out = half.get();
  for (int y = 0; y < halfHeight; ++y) {
    const std::uint8_t* top = pixels + 2 * y * stride;
    const std::uint8_t* bottom = top + stride;
    for (int x = 0; x < halfWidth; ++x, top += 2 * kChannels, bottom += 2 * kChannels)
      for (int channel = 0; channel < kChannels; ++channel, ++out)
        *out = static_cast<std::uint8_t>(
            (top[channel] + top[channel + kChannels] + bottom[channel] + bottom[channel + kChannels] + 2) / 4);
  }
  return half;
}

/// Which blocks of premultiplied RGBA are opaque at every texel, and which are clear at every texel.
void alphaBlocksOf(const std::uint8_t* pixels, int width, int height, int block, std::vector<bool>& opaque,
                   std::vector<bool>& clear) {
  const int across = blocksAcross(width, block);
  opaque.assign(static_cast<std::size_t>(across) * blocksAcross(height, block), true);
  clear.assign(opaque.size(), true);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* alpha = pixels + static_cast<std::size_t>(y) * width * kChannels + 3;
    const std::size_t row = static_cast<std::size_t>(y / block) * across;
    for (int x = 0; x < width; ++x, alpha += kChannels) {
      if (*alpha != 255) opaque[row + x / block] = false;
      if (*alpha != 0) clear[row + x / block] = false;
    }
  }
}

/// A map of plain blocks is kept only while it has at most one run for this many blocks, or a few for each row: a
/// picture of broad plain parts, such as a cloud, and not a sheet of small pictures, whose map would take a good share
/// of its memory.
constexpr int kBlocksForEachRun = 32, kRunsForEachRow = 16;

/// The colour of every texel of a block, or none when they differ.
std::optional<std::uint32_t> plainColorOf(const std::uint8_t* pixels, glm::ivec2 size, int block, int column, int row) {
  std::uint32_t first = 0;
  const std::size_t stride = static_cast<std::size_t>(size.x) * kChannels;
  std::memcpy(&first, pixels + row * block * stride + column * block * kChannels, sizeof first);
  for (int y = row * block; y < std::min(size.y, (row + 1) * block); ++y)
    for (int x = column * block; x < std::min(size.x, (column + 1) * block); ++x) {
      std::uint32_t texel = 0;
      std::memcpy(&texel, pixels + y * stride + x * kChannels, sizeof texel);
      if (texel != first) return std::nullopt;
    }
  return first;
}

/// The blocks of premultiplied RGBA, row by row, in runs of one plain colour or of mixed ones; none at all once they
/// would be more than the map may keep.
template <class Run>
bool plainRunsOf(const std::uint8_t* pixels, glm::ivec2 size, int block, std::vector<Run>& runs,
                 std::vector<std::uint32_t>& rows) {
  const int across = blocksAcross(size.x, block), down = blocksAcross(size.y, block);
  const std::size_t most = std::max(static_cast<std::size_t>(across) * down / kBlocksForEachRun,
                                    static_cast<std::size_t>(down) * kRunsForEachRow);
  for (int row = 0; row < down; ++row) {
    rows.push_back(static_cast<std::uint32_t>(runs.size()));
    for (int column = 0; column < across; ++column) {
      const std::optional<std::uint32_t> color = plainColorOf(pixels, size, block, column, row);
      if (column > 0 && runs.back().plain == color.has_value() && (!color || runs.back().color == *color)) continue;
      if (runs.size() == most) return false;
      runs.push_back({static_cast<std::uint16_t>(column), color.has_value(), color.value_or(0)});
    }
  }
  rows.push_back(static_cast<std::uint32_t>(runs.size()));
  return true;
}

/// The blocks that sampling within `low` to `high`, in shares of a side of `side` texels, may read, where it reads
/// as far as `beyond` texels outside: filtering reads a texel beyond, and the coarsest mipmap a whole block.
std::pair<int, int> blocksReadBetween(float low, float high, int side, int block, int beyond) {
  const float least = std::min(low, high), most = std::max(low, high);
  return {std::clamp(static_cast<int>(std::floor(least * float(side))) - beyond, 0, side - 1) / block,
          std::clamp(static_cast<int>(std::ceil(most * float(side))) + beyond - 1, 0, side - 1) / block};
}

}  // namespace

std::shared_ptr<Texture> Texture::fromFile(const std::filesystem::path& file) {
  int width = 0, height = 0;
  if (!stbi_info(file.c_str(), &width, &height, nullptr) || !usable(width, height)) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->file_ = file;
  return texture;
}

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const std::uint8_t> bytes) {
  int width = 0, height = 0;
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr) || !usable(width, height)) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->encoded_.assign(bytes.begin(), bytes.begin() + length);
  return texture;
}

std::shared_ptr<Texture> Texture::fromReader(std::string_view header, std::function<std::string()> read) {
  int width = 0, height = 0;
  const int length = static_cast<int>(std::min<std::size_t>(header.size(), std::numeric_limits<int>::max()));
  if (!stbi_info_from_memory(reinterpret_cast<const std::uint8_t*>(header.data()), length, &width, &height, nullptr) ||
      !usable(width, height))
    return nullptr;
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->reader_ = std::move(read);
  return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  if (!usable(width, height) || rgba.size() != byteCount(width, height))
    throw std::invalid_argument(fmt::format("{} bytes are not a {}x{} image", rgba.size(), width, height));
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->pixels_ = std::move(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide)));
}

std::shared_ptr<Texture> Texture::scratchTarget(int width, int height) {
  std::shared_ptr<Texture> texture = renderTarget(width, height);
  texture->scratch_ = true;
  return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
  static const auto texture = fromPixels(1, 1, {255, 255, 255, 255});
  return texture;
}

Texture::~Texture() {
  forgetPrefetch(this);
  {
    const std::lock_guard lock(residentLock);
    resident().erase(this);
  }
  if (!gl::ready() || context_ != gl::contextNumber()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteTextures(1, &name_);
}

Texture::Pixels Texture::decode() const {
  if (!file_.empty() || reader_ || !encoded_.empty()) {
    std::string read;
    try {
      read = !file_.empty() ? files::read(file_).value_or("") : reader_ ? reader_() : std::string();
    } catch (const std::exception& failure) {
      log::warning("{}", failure.what());
    }
    const std::span<const std::uint8_t> bytes =
        read.empty() ? std::span(encoded_) : std::span(reinterpret_cast<const std::uint8_t*>(read.data()), read.size());
    // What the bake wrote reads fastest by itself; any other image, by the general reader.
    if (Pixels plain = png::readPlain(bytes, width_, height_)) return plain;
    int width = 0, height = 0;
    Pixels image(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (image && width == width_ && height == height_) return image;
    log::warning("damaged image: {}", file_.empty() ? "a downloaded one" : file_.string());
  }
  Pixels copy(static_cast<std::uint8_t*>(std::calloc(byteCount(width_, height_), 1)), std::free);
  if (!copy) throw std::bad_alloc();
  std::copy(pixels_.begin(), pixels_.end(), copy.get());
  return copy;
}

void Texture::setHalvingArt(bool halving) { halvingArt = halving; }

// Only even sides halve, so that a texel of the copy stands for exactly two of the whole on each axis.
bool Texture::halves() const { return halvable_ && halvingArt && width_ % 2 == 0 && height_ % 2 == 0; }

glm::ivec2 Texture::heldSize() const {
  if (onGpu()) return uploaded_;
  return halves() ? glm::ivec2(width_ / 2, height_ / 2) : glm::ivec2(width_, height_);
}

Texture::Decoded Texture::decodePremultiplied() const {
  Pixels pixels = decode();
  premultiply({pixels.get(), byteCount(width_, height_)});
  glm::ivec2 size{width_, height_};
  if (halves()) {
    pixels = halved(pixels.get(), width_, height_);
    size /= 2;
  }
  const int block = opacityBlock(size.x != width_);
  Decoded decoded{Pixels(nullptr, std::free), size, {}, {}, {}, {}};
  alphaBlocksOf(pixels.get(), size.x, size.y, block, decoded.opaqueBlocks, decoded.clearBlocks);
  // What is drawn small or repeated reads texels from further off than its blocks around.
  if (!mipmapped_ && !repeat_ && !plainRunsOf(pixels.get(), size, block, decoded.plainRuns, decoded.plainRows)) {
    decoded.plainRuns = {};
    decoded.plainRows = {};
  }
  decoded.pixels = std::move(pixels);
  return decoded;
}

void Texture::prefetch() {
  if (onGpu() || prefetched_.valid()) return;
  prefetched_ = std::async(std::launch::async, [this] { return decodePremultiplied(); });
  [[maybe_unused]] static const bool awaitedAtExit = std::atexit(awaitPrefetches) == 0;
  const std::lock_guard lock(prefetchingLock);
  prefetching()[this] = [future = &prefetched_] { future->wait(); };
}

std::vector<std::uint8_t> Texture::alphaPlane() const {
  const Pixels pixels = decode();
  std::vector<std::uint8_t> alpha(byteCount(width_, height_) / kChannels);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * kChannels + 3];
  return alpha;
}

float Texture::alphaAt(int x, int y) const {
  const std::size_t row = std::clamp(y, 0, height_ - 1), column = std::clamp(x, 0, width_ - 1);
  return static_cast<float>(alphaPlane()[row * width_ + column]) / 255;
}

bool Texture::opaqueWithin(const Rect& uv) const {
  if (opaqueBlocks_.empty() || repeat_) return false;
  return knownOpacity_(uv, [&] { return allBlocksWithin(opaqueBlocks_, uv); });
}

bool Texture::clearWithin(const Rect& uv) const {
  if (clearBlocks_.empty() || repeat_) return false;
  return knownClearness_(uv, [&] { return allBlocksWithin(clearBlocks_, uv); });
}

void Texture::forgetAnswers() const {
  knownOpacity_.forget();
  knownClearness_.forget();
  knownInk_.forget();
}

bool Texture::allBlocksWithin(const std::vector<bool>& blocks, const Rect& uv) const {
  const int block = opacityBlock(uploaded_.x != width_);
  const auto [top, bottom] = blocksReadBetween(uv.y, uv.yMax(), uploaded_.y, block, block);
  const auto [left, right] = blocksReadBetween(uv.x, uv.xMax(), uploaded_.x, block, block);
  const int across = blocksAcross(uploaded_.x, block);
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      if (!blocks[static_cast<std::size_t>(row) * across + column]) return false;
  return true;
}

std::optional<float> Texture::inkRadius(const Rect& uv, Vec2 size) const {
  if (clearBlocks_.empty() || repeat_ || uv.width == 0 || uv.height == 0) return std::nullopt;
  return knownInk_(std::pair(uv, size), [&] { return findInkRadius(uv, size); });
}

float Texture::findInkRadius(const Rect& uv, Vec2 size) const {
  const int block = opacityBlock(uploaded_.x != width_), across = blocksAcross(uploaded_.x, block);
  const auto [top, bottom] = blocksReadBetween(uv.y, uv.yMax(), uploaded_.y, block, block);
  const auto [left, right] = blocksReadBetween(uv.x, uv.xMax(), uploaded_.x, block, block);
  const Vec2 texels(uploaded_), low = glm::min(uv.position(), uv.position() + uv.size()) * texels;
  const Vec2 high = glm::max(uv.position(), uv.position() + uv.size()) * texels, middle = (low + high) / 2.f;
  const Vec2 unitsPerTexel = glm::abs(size) / (high - low);
  float farthest = 0;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      if (clearBlocks_[static_cast<std::size_t>(row) * across + column]) continue;
      // A block with ink shows it wherever a texel read for the part lies a block from it or nearer.
      const Vec2 from = glm::max(Vec2(column - 1, row - 1) * float(block), low);
      const Vec2 to = glm::min(Vec2(column + 2, row + 2) * float(block), high);
      if (from.x >= to.x || from.y >= to.y) continue;
      const Vec2 reach = glm::max(glm::abs(from - middle), glm::abs(to - middle)) * unitsPerTexel;
      farthest = std::max(farthest, glm::length(reach));
    }
  return farthest;
}

std::optional<std::uint32_t> Texture::uniformWithin(const Rect& uv) const {
  if (!knowsPlainParts() || mipmapped_) return std::nullopt;
  const int block = opacityBlock(uploaded_.x != width_);
  // Kept only for a texture without mipmaps, whose filtering reads but one texel beyond.
  constexpr int kFilterReach = 1;
  const auto [top, bottom] = blocksReadBetween(uv.y, uv.yMax(), uploaded_.y, block, kFilterReach);
  const auto [left, right] = blocksReadBetween(uv.x, uv.xMax(), uploaded_.x, block, kFilterReach);
  std::optional<std::uint32_t> color;
  for (int row = top; row <= bottom; ++row) {
    const auto first = plainRuns_.begin() + plainRows_[row], end = plainRuns_.begin() + plainRows_[row + 1];
    // The run that holds the leftmost block must reach the rightmost.
    const auto run = std::prev(
        std::upper_bound(first + 1, end, left, [](int column, const PlainRun& next) { return column < next.first; }));
    if (!run->plain || (run + 1 != end && (run + 1)->first <= right) || (color && *color != run->color))
      return std::nullopt;
    color = run->color;
  }
  return color;
}

void Texture::upload() {
  static std::uint64_t uploads = 0;
  uploadNumber_ = ++uploads;
  if (prefetched_.valid()) forgetPrefetch(this);
  Decoded decoded = prefetched_.valid() ? prefetched_.get() : decodePremultiplied();
  const Pixels pixels = std::move(decoded.pixels);
  opaqueBlocks_ = std::move(decoded.opaqueBlocks);
  clearBlocks_ = std::move(decoded.clearBlocks);
  plainRuns_ = std::move(decoded.plainRuns);
  plainRows_ = std::move(decoded.plainRows);
  forgetAnswers();
  uploaded_ = decoded.size;
  context_ = gl::contextNumber();
  framebuffer_ = depthBuffer_ = 0;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, uploaded_.x, uploaded_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
  // Any coarser, and the pictures of a sheet would mix.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsestLevel(uploaded_.x != width_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  mipmapsMade_ = false;
  if (!releasable()) return;
  const std::lock_guard lock(residentLock);
  resident().insert(this);
}

void Texture::release() {
  if (context_ == gl::contextNumber()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &name_);
  }
  name_ = framebuffer_ = depthBuffer_ = 0;
  context_ = 0;
}

void Texture::releaseIdle(double seconds) {
  const double before = steadySeconds() - seconds;
  const std::lock_guard lock(residentLock);
  std::erase_if(resident(), [&](Texture* texture) {
    if (texture->lastBound_ >= before || (texture->framebuffer_ && !texture->scratch_)) return false;
    texture->release();
    return true;
  });
}

void Texture::bind(bool minified) {
  lastBound_ = steadySeconds();
  if (context_ != gl::contextNumber()) upload();
  glBindTexture(GL_TEXTURE_2D, name_);
  // Drawn no smaller than half its size, a texture reads only its first level (see the rasteriser's shader), so its
  // mipmaps wait until something is drawn smaller, and look the same then as if they had been made at once.
  if (minified && mipmapped_ && !mipmapsMade_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    mipmapsMade_ = true;
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::markShown() { lastBound_ = steadySeconds(); }

bool Texture::onGpu() const { return name_ != 0 && context_ == gl::contextNumber(); }

unsigned Texture::framebuffer() {
  if (framebuffer_ && context_ == gl::contextNumber()) return framebuffer_;
  bind(false);
  // What is drawn into it is the GPU's alone: the blank pixels that it was uploaded with tell nothing of that.
  opaqueBlocks_.clear();
  clearBlocks_.clear();
  plainRuns_.clear();
  plainRows_.clear();
  forgetAnswers();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  return framebuffer_;
}

bool Texture::hasDepth() const { return depthBuffer_ != 0 && context_ == gl::contextNumber(); }

void Texture::dropDepth() {
  if (!hasDepth()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &depthBuffer_);
  depthBuffer_ = 0;
}

void Texture::addDepth() {
  const unsigned drawn = framebuffer();
  if (depthBuffer_) return;
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
}

}  // namespace engine
