/*
 * Packs glyph coverage into rows on square pages and hands each page to the GPU when it is bound.
 * `find` looks a key up and on a miss has `pack` render it, which may start a row or a page; the
 * bytes wait in the page's rows until `bind` sends them. So the glyphs of a draw must be found
 * before their page is bound. `trim` voids the entries handed out earlier.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Gl.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kPagesKept = 8;
constexpr int kSolidSide = 4;
/// Clear texels around each glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 2;

Rect toUv(int x, int y, int width, int height) {
  constexpr float side = kPageSide;
  return {x / side, y / side, width / side, height / side};
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<Font*>()(key.font);
  for (const std::uint32_t part : std::array<std::uint32_t, 5>{key.glyph, key.sizeX, key.sizeY, key.outline, key.shift})
    hash = hash * 8191 + part;
  return hash;
}

GlyphAtlas::GlyphAtlas() { addPage(); }
GlyphAtlas::~GlyphAtlas() { clear(); }

void GlyphAtlas::clear() {
  for (const Page& page : pages_)
    if (page.name && gl::ready()) glDeleteTextures(1, &page.name);
  pages_.clear();
  entries_.clear();
}

// The page opens with a filled square in its corner, and its first glyphs go to the right of it.
void GlyphAtlas::addPage() {
  Page& page = pages_.emplace_back();
  page.row.coverage.resize(kPageSide * kSolidSide);
  for (int row = 0; row < kSolidSide; ++row) std::fill_n(&page.row.coverage[row * kPageSide], kSolidSide, 255);
  page.penX = kSolidSide;
  page.rowHeight = kSolidSide;
}

// If the page is not stale, `bind` has already sent the finished row, so its bytes are dropped
// here.
void GlyphAtlas::nextRow() {
  Page& page = pages_.back();
  Rows done{page.row.top + page.rowHeight, {}};
  std::swap(done, page.row);
  if (page.stale) page.unsent.push_back(std::move(done));
  page.penX = page.rowHeight = 0;
}

// Has no size: every corner samples 2/1024, where linear filtering blends only filled texels of
// the 4 by 4 square.
Rect GlyphAtlas::solidUv() { return toUv(kSolidSide / 2, kSolidSide / 2, 0, 0); }

void GlyphAtlas::trim() {
  if (pages_.size() <= kPagesKept) return;
  clear();
  addPage();
}

// An empty entry is kept too, so a blank or oversized glyph is not rendered again. The reference
// lasts until `trim` clears the map.
const GlyphAtlas::Entry& GlyphAtlas::find(const Key& key) {
  const auto known = entries_.find(key);
  return known != entries_.end() ? known->second : entries_.emplace(key, pack(key)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::pack(const Key& key) {
  const Font::Bitmap bitmap =
      key.font->render(key.glyph, Vec2(key.sizeX, key.sizeY) / kSteps, key.shift / kSteps, key.outline / kSteps);
  const int width = bitmap.width + 2 * kGap, height = bitmap.height + 2 * kGap;
  // A new page has 1020 columns free beside the solid square, so whatever passes this test fits on
  // one.
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSide - kSolidSide) return {};

  // The row must change first, as the height test needs the new row's top.
  if (pages_.back().penX + width > kPageSide) nextRow();
  if (pages_.back().row.top + height > kPageSide) addPage();

  Page& page = pages_.back();
  page.rowHeight = std::max(page.rowHeight, height);
  page.row.coverage.resize(static_cast<std::size_t>(page.rowHeight) * kPageSide);
  const int x = page.penX + kGap, y = page.row.top + kGap;
  for (int row = 0; row < bitmap.height; ++row)
    std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width, &page.row.coverage[(kGap + row) * kPageSide + x]);
  page.penX += width;
  page.stale = true;
  // The quad takes in one clear texel on each side, letting edges fade out under filtering; the
  // gap's other texel keeps neighbours out.
  return {static_cast<int>(pages_.size()) - 1,
          {bitmap.left - 1, bitmap.top - 1, bitmap.width + 2, bitmap.height + 2},
          toUv(x - 1, y - 1, bitmap.width + 2, bitmap.height + 2)};
}

void GlyphAtlas::bind(int index) {
  Page& page = pages_[index];
  if (!page.name) {
    glGenTextures(1, &page.name);
    glBindTexture(GL_TEXTURE_2D, page.name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kPageSide, kPageSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glBindTexture(GL_TEXTURE_2D, page.name);
  // Set again by `pack`; the row being filled is then sent whole, including glyphs sent before.
  if (!std::exchange(page.stale, false)) return;
  const auto send = [](const Rows& rows) {
    if (const auto height = static_cast<int>(rows.coverage.size() / kPageSide); height > 0)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, kPageSide, height, GL_RED, GL_UNSIGNED_BYTE, rows.coverage.data());
  };
  for (const Rows& rows : page.unsent) send(rows);
  page.unsent.clear();
  send(page.row);
  // Nothing more is packed on a page once another follows it.
  if (index + 1 < static_cast<int>(pages_.size())) page.row = {};
}

}  // namespace engine
