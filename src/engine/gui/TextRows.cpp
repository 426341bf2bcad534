#include "engine/gui/TextRows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gui/ContentLayout.h"
#include "engine/runtime/Clock.h"
#include "engine/text/TextLayout.h"

namespace engine {

std::size_t TextRowKeyHash::operator()(const TextRowKey& key) const {
  std::size_t seed = std::hash<const void*>{}(key.row.holder);
  const auto mix = [&](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); };
  mix(std::hash<float>{}(key.row.band.x));
  mix(std::hash<float>{}(key.row.band.y));
  mix(key.row.column);
  mix(std::hash<float>{}(key.size));
  mix(static_cast<std::size_t>(key.weight) * 2 + key.italic);
  return seed;
}

namespace {

/// Rows that no one has drawn for this many frames are forgotten.
constexpr std::int64_t kForgottenAfter = 600;

/// What a caption's size follows from, besides the letters that its row shares.
struct Caption {
  std::string text;
  TextFormat format;
  Vec2 room;
  Vec2 image;
  ImagePosition imagePosition = ImagePosition::Left;
  float imageSize = 0, imageGap = 0;
};

struct Member {
  const void* id = nullptr;
  Caption caption;
  float fitted = 0;
  std::int64_t frame = 0;
};

struct Row {
  std::vector<Member> members;
  std::int64_t frame = std::numeric_limits<std::int64_t>::min();
  /// The last frame in which a member was laid out again between the frames that note the row whole.
  std::int64_t refitted = std::numeric_limits<std::int64_t>::min();
  float least = std::numeric_limits<float>::max();
  /// Where the next member is looked for first: a kit notes a row's members in the same order each frame.
  std::size_t next = 0;

  void settle() {
    least = std::numeric_limits<float>::max();
    for (const Member& member : members) least = std::min(least, member.fitted);
  }
};

struct Rows {
  std::unordered_map<TextRowKey, Row, TextRowKeyHash> rows;
  std::int64_t lastSweep = 0;
  std::uint64_t layouts = 0;
};

Rows& all() {
  static Rows rows;
  return rows;
}

Caption captionOf(const Style& style, const Content& content, Vec2 room) {
  return {std::string(content.text), style.text,      room,          content.image ? content.image.size() : Vec2(),
          style.imagePosition,       style.imageSize, style.imageGap};
}

/// Compared field by field, so that a frame in which nothing changed copies no text.
bool isCaptionOf(const Caption& caption, const Style& style, const Content& content, Vec2 room) {
  return caption.text == content.text && caption.format == style.text && caption.room == room &&
         caption.image == (content.image ? content.image.size() : Vec2()) &&
         caption.imagePosition == style.imagePosition && caption.imageSize == style.imageSize &&
         caption.imageGap == style.imageGap;
}

float clamped(const Style& style, float least) {
  return std::min(style.text.size, std::max(least, style.text.minSize));
}

void sweep(Rows& rows, std::int64_t now) {
  if (now - rows.lastSweep < kForgottenAfter) return;
  rows.lastSweep = now;
  std::erase_if(rows.rows, [&](const auto& entry) {
    return now - std::max(entry.second.frame, entry.second.refitted) > kForgottenAfter;
  });
}

/// Lays the member's caption out again and gives the row's size.
float layOut(Rows& rows, Row& shared, Member& member, const Style& style, const Content& content, Vec2 room) {
  ++rows.layouts;
  const auto laid = ContentLayout::arrange(style, content, {0, 0, room.x, room.y});
  member.caption = captionOf(style, content, room);
  const float was = std::exchange(member.fitted, laid.text ? laid.text->size : style.text.size);
  // Only a member that was the smallest and grew can raise the least; any other change lowers it or leaves it.
  if (member.fitted <= shared.least)
    shared.least = member.fitted;
  else if (was > 0 && was <= shared.least)
    shared.settle();
  return clamped(style, shared.least);
}

}  // namespace

float TextRows::fit(const TextRow& row, const void* member, const Style& style, const Content& content, Vec2 room) {
  if (content.text.empty() || style.text.fit != Fit::Shrink) return style.text.size;
  Rows& rows = all();
  const std::int64_t now = clock::frameCount();
  sweep(rows, now);
  Row& shared = rows.rows[TextRowKey::of(row, style)];
  if (shared.frame != now) {
    // The first caption of the row in this frame: those that its last frame did not draw have left it.
    if (std::erase_if(shared.members, [&](const Member& m) { return m.frame != shared.frame; }) > 0) shared.settle();
    shared.frame = now;
    shared.next = 0;
  }
  auto& members = shared.members;
  auto found = shared.next < members.size() && members[shared.next].id == member
                   ? members.begin() + std::ptrdiff_t(shared.next)
                   : std::ranges::find(members, member, &Member::id);
  if (found == members.end()) found = members.insert(found, Member{.id = member});
  shared.next = std::size_t(found - members.begin()) + 1;
  found->frame = now;
  if (found->fitted > 0 && isCaptionOf(found->caption, style, content, room)) return clamped(style, shared.least);
  return layOut(rows, shared, *found, style, content, room);
}

std::optional<float> TextRows::refit(const TextRow& row, const void* member, const Style& style, const Content& content,
                                     Vec2 room) {
  Rows& rows = all();
  const std::int64_t now = clock::frameCount();
  sweep(rows, now);
  const auto kept = rows.rows.find(TextRowKey::of(row, style));
  if (kept == rows.rows.end() || kept->second.members.empty()) return std::nullopt;
  Row& shared = kept->second;
  shared.refitted = now;
  const auto found = std::ranges::find(shared.members, member, &Member::id);
  if (found == shared.members.end() || content.text.empty() || style.text.fit != Fit::Shrink)
    return clamped(style, shared.least);
  if (found->fitted > 0 && isCaptionOf(found->caption, style, content, room)) return clamped(style, shared.least);
  return layOut(rows, shared, *found, style, content, room);
}

float TextRows::size(const TextRow& row, const Style& style) {
  const auto& rows = all().rows;
  const auto found = rows.find(TextRowKey::of(row, style));
  return found == rows.end() || found->second.members.empty() ? style.text.size : clamped(style, found->second.least);
}

float TextRows::settle(const TextRow& row, const Style& style) {
  auto& rows = all().rows;
  const auto found = rows.find(TextRowKey::of(row, style));
  if (found == rows.end()) return style.text.size;
  Row& shared = found->second;
  const std::int64_t now = clock::frameCount();
  if (std::erase_if(shared.members, [&](const Member& m) { return m.frame != now; }) > 0) shared.settle();
  return shared.members.empty() ? style.text.size : clamped(style, shared.least);
}

bool TextRows::notedThisFrame(const TextRow& row, const Style& style) {
  const auto& rows = all().rows;
  const auto found = rows.find(TextRowKey::of(row, style));
  return found != rows.end() && found->second.frame == clock::frameCount();
}

Style TextRows::shrunk(const Style& style, float rowSize) {
  Style row = style;
  row.text.size = std::min(style.text.size, rowSize);
  return row;
}

std::uint64_t TextRows::layoutsMade() { return all().layouts; }

std::size_t TextRows::rowCount() { return all().rows.size(); }

}  // namespace engine
