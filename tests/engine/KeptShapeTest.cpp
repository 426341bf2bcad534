// Letters and icons keep their shape under a GUI matrix that stretches the design screen one way more than the other.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Gui.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/text/TextLayout.h"
#include "tests/support/NearRect.h"

namespace engine {
namespace {

constexpr Vec2 kDesign(640, 960);
constexpr Rect kBox{100, 400, 440, 120};
constexpr const char* kTwoLines = "Upgrade\nStorehouse";

/// The pixels that each letter's quad covers, in the order of the glyphs.
std::vector<Rect> letterQuads(Vec2 scale, bool stretched, Align align = Align::Center) {
  const Vec2 screen = kDesign * scale;
  Screen::setSize(int(screen.x), int(screen.y));
  DrawList& list = DrawList::current();
  list.reset(screen);
  Style style;
  style.text = {.size = 30, .align = align, .fit = Fit::Overflow};
  Gui::runPass({GuiEventType::Repaint}, [&] {
    Gui::runClient(0, [&] {
      if (stretched)
        Gui::setStretchedMatrix(scale);
      else
        Gui::setMatrix(glm::scale(Mat4(1), Vec3(scale, 1)));
      Gui::label(kBox, kTwoLines, style);
    });
  });
  GlyphAtlas glyphs;
  Batcher batcher(glyphs);
  std::vector<Rect> quads;
  for (const Batcher::Batch& batch : batcher.build(list, glm::ivec2(screen)))
    for (std::size_t at = 0; at + 6 <= batch.points.size(); at += 6) {
      Vec2 low(1e9f), high(-1e9f);
      for (std::size_t corner = at; corner < at + 6; ++corner) {
        low = glm::min(low, batch.points[corner].position);
        high = glm::max(high, batch.points[corner].position);
      }
      quads.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
  return quads;
}

std::shared_ptr<const TextLayout> laidOut(Align align = Align::Center) {
  return TextLayout::of(kTwoLines, {.size = 30, .align = align, .fit = Fit::Overflow}, kBox.size());
}

/// Which line of the layout each glyph is on.
std::vector<std::size_t> lineOfEachGlyph(const TextLayout& layout) {
  std::vector<std::size_t> lines;
  for (std::size_t line = 0; line < layout.lines.size(); ++line) lines.resize(layout.lines[line].glyphsEnd, line);
  return lines;
}

struct KeptShapeTest : testing::Test {
  ~KeptShapeTest() override { Screen::setSize(int(kDesign.x), int(kDesign.y)); }
};

TEST_F(KeptShapeTest, OnAScreenOfTheDesignsShapeLettersDrawAsUnderAPlainMatrix) {
  for (const Vec2 scale : {Vec2(1), Vec2(1.6875f), Vec2(2)}) {
    const auto plain = letterQuads(scale, false), kept = letterQuads(scale, true);
    ASSERT_EQ(kept.size(), laidOut()->glyphs.size());
    EXPECT_EQ(kept, plain) << scale.x;
  }
}

/// 1080 by 2340 stretches the design screen 1.6875 times across and 2.4375 times down; 1080 by 1620 is 1.6875 both
/// ways. On the tall screen each letter is drawn as on the other, and each line keeps its place in the taller box.
TEST_F(KeptShapeTest, OnATallScreenLettersKeepTheirShapeAndEachLineItsMiddle) {
  const Vec2 tall(1.6875f, 2.4375f);
  const auto even = letterQuads(Vec2(tall.x), true), kept = letterQuads(tall, true),
             stretched = letterQuads(tall, false);
  const auto layout = laidOut();
  ASSERT_EQ(kept.size(), layout->glyphs.size());
  ASSERT_EQ(layout->lines.size(), 2U);
  const Rect box(kBox.x * tall.x, kBox.y * tall.y, kBox.width * tall.x, kBox.height * tall.y);
  const std::vector<std::size_t> lineOf = lineOfEachGlyph(*layout);
  const float squeeze = tall.x / tall.y;
  for (std::size_t at = 0; at < kept.size(); ++at) {
    EXPECT_EQ(kept[at].size(), even[at].size()) << "letter " << at << " has the shape it has on a 2:3 screen";
    EXPECT_NEAR(kept[at].x, even[at].x, 0.01f) << "letter " << at << " stands where it stood across";
    EXPECT_GT(stretched[at].height, kept[at].height * 1.3f) << "a plain matrix would stretch letter " << at;
    EXPECT_TRUE(box.contains(kept[at].position()) && box.contains(kept[at].position() + kept[at].size()))
        << "letter " << at << " is in its box";
    // About the middle of its line, the letter is where the stretched one was, drawn smaller.
    const float middle = box.y + layout->lines[lineOf[at]].anchor.y * tall.y;
    EXPECT_NEAR(kept[at].center().y - middle, (stretched[at].center().y - middle) * squeeze, 1.5f) << at;
  }
}

/// On a screen wider than 2:3 the lines shrink across, each towards the end or middle that its alignment holds.
TEST_F(KeptShapeTest, OnAWideScreenEachLineShrinksTowardsItsAlignment) {
  const Vec2 wide(2, 1);
  const auto left = [](const std::vector<Rect>& quads, std::size_t from, std::size_t to) {
    float edge = 1e9f;
    for (std::size_t at = from; at < to; ++at) edge = std::min(edge, quads[at].x);
    return edge;
  };
  const auto right = [](const std::vector<Rect>& quads, std::size_t from, std::size_t to) {
    float edge = -1e9f;
    for (std::size_t at = from; at < to; ++at) edge = std::max(edge, quads[at].xMax());
    return edge;
  };
  for (const Align align : {Align::Left, Align::Center, Align::Right}) {
    const auto kept = letterQuads(wide, true, align), stretched = letterQuads(wide, false, align),
               even = letterQuads(Vec2(1), true, align);
    const auto layout = laidOut(align);
    ASSERT_EQ(kept.size(), layout->glyphs.size());
    std::size_t from = 0;
    for (const TextLayout::Line& line : layout->lines) {
      const std::size_t to = line.glyphsEnd;
      const float keptWidth = right(kept, from, to) - left(kept, from, to);
      const float stretchedWidth = right(stretched, from, to) - left(stretched, from, to);
      EXPECT_NEAR(keptWidth, stretchedWidth / 2, 3) << "the line is as wide as the letters' height allows";
      const float share = horizontalShare(align);
      const auto anchorOf = [&](const std::vector<Rect>& quads) {
        return glm::mix(left(quads, from, to), right(quads, from, to), share);
      };
      EXPECT_NEAR(anchorOf(kept), anchorOf(stretched), 2) << "aligned " << int(align);
      for (std::size_t at = from; at < to; ++at)
        EXPECT_EQ(kept[at].size(), even[at].size()) << "letter " << at << " is drawn as on a 640 by 960 screen";
      from = to;
    }
  }
}

/// A notched phone presses its menus between two bars, a further stretch that letters undo with the screen's; a
/// scope that fits another screen for a while gives the stretch back.
TEST_F(KeptShapeTest, AFurtherStretchCountsAndAScopeGivesItBack) {
  Vec2 pressed, inner, after;
  Gui::runPass({GuiEventType::Repaint}, [&] {
    Gui::runClient(0, [&] {
      Gui::setStretchedMatrix({1.75f, 2.5f});
      Gui::stretchFurther({1, 0.9f});
      pressed = Gui::shapeSqueeze();
      {
        const GuiScope scope;
        Gui::setStretchedMatrix({2, 2});
        inner = Gui::shapeSqueeze();
      }
      after = Gui::shapeSqueeze();
    });
  });
  EXPECT_FLOAT_EQ(pressed.x, 1);
  EXPECT_FLOAT_EQ(pressed.y, 1.75f / (2.5f * 0.9f));
  EXPECT_EQ(inner, Vec2(1, 1));
  EXPECT_EQ(after, pressed);
}

/// Runs `draw` in a repaint under a matrix that scales by `scale`, and gives where each picture landed: in design
/// units, or in pixels.
std::vector<Rect> picturesLanding(Vec2 scale, bool inPixels, const std::function<void()>& draw) {
  const Vec2 screen = kDesign * scale;
  Screen::setSize(int(screen.x), int(screen.y));
  DrawList& list = DrawList::current();
  list.reset(screen);
  Gui::runPass({GuiEventType::Repaint}, [&] {
    Gui::runClient(0, [&] {
      Gui::setStretchedMatrix(scale);
      draw();
    });
  });
  std::vector<Rect> drawn;
  for (const DrawList::Command& command : list.commands()) {
    const Rect rect = std::get<DrawList::PictureShape>(command.shape).rect;
    drawn.push_back(inPixels ? command.transform.bounds(rect) : rect);
  }
  return drawn;
}

/// Where each picture lands, in design units, when drawn in its rectangle under a matrix that scales by `scale`.
std::vector<Rect> picturesDrawn(Vec2 scale, const std::vector<std::pair<Rect, Picture>>& pictures) {
  return picturesLanding(scale, false, [&] {
    for (const auto& [rect, picture] : pictures) Gui::picture(rect, picture);
  });
}

/// An icon, drawn whole at its own shape and small, stands square in the middle of its stretched box; what slices,
/// what is stretched to another shape and what is large fill theirs, as on a 2:3 screen every picture does.
TEST_F(KeptShapeTest, OnATallScreenIconsKeepTheirShapeAndFramesFillTheirBox) {
  const Picture icon(Picture::Frame{.name = "icon", .size = {96, 96}});
  const Picture frame(Picture::Frame{.name = "frame", .size = {96, 96}, .border = {20, 20, 20, 20}});
  const Picture backdrop(Picture::Frame{.name = "backdrop", .size = {640, 960}});
  const std::vector<std::pair<Rect, Picture>> pictures{{{40, 100, 100, 100}, icon},
                                                       {{40, 300, 100, 100}, frame},
                                                       {{40, 500, 300, 100}, icon},
                                                       {{0, 0, 640, 960}, backdrop},
                                                       {{200, 100, 90, 100}, icon}};
  const std::vector<Rect> asLaid = [&] {
    std::vector<Rect> rects;
    for (const auto& [rect, picture] : pictures) rects.push_back(rect);
    return rects;
  }();
  for (const Vec2 even : {Vec2(1), Vec2(1.6875f)}) EXPECT_EQ(picturesDrawn(even, pictures), asLaid) << even.x;

  const Vec2 tall(1.6875f, 2.4375f);
  const std::vector<Rect> drawn = picturesDrawn(tall, pictures);
  ASSERT_EQ(drawn.size(), pictures.size());
  const float squeeze = tall.x / tall.y;
  const Rect keptIcon(40, 150 - 50 * squeeze, 100, 100 * squeeze);
  EXPECT_EQ(drawn[0], keptIcon) << "square in pixels, in the middle of its box";
  EXPECT_FLOAT_EQ(drawn[0].width * tall.x, drawn[0].height * tall.y);
  for (const std::size_t filling : {1, 2, 3}) EXPECT_EQ(drawn[filling], asLaid[filling]) << filling;
  EXPECT_NEAR(drawn[4].height, 100 * squeeze, 0.01f) << "a box nearly of the icon's shape keeps it too";
}

/// Where each picture lands in pixels when drawn in its rectangle, within a group at (20, 30) that keeps the shape of
/// what it draws about `kept`, under a matrix that scales by `scale`.
std::vector<Rect> keptTogether(Vec2 scale, const Rect& kept, const std::vector<std::pair<Rect, Picture>>& pictures,
                               Vec2* squeezeWithin = nullptr, Vec2* squeezeAfter = nullptr) {
  return picturesLanding(scale, true, [&] {
    const GuiGroup group({20, 30, 400, 400});
    {
      const GuiKeepsShape keeps(kept);
      if (squeezeWithin) *squeezeWithin = Gui::shapeSqueeze();
      for (const auto& [rect, picture] : pictures) Gui::picture(rect, picture);
    }
    if (squeezeAfter) *squeezeAfter = Gui::shapeSqueeze();
  });
}

/// A rectangle given by its corner and size, scaled by `by` about the origin.
Rect scaled(Vec2 corner, Vec2 size, Vec2 by) {
  const Vec2 at = corner * by, extent = size * by;
  return {at.x, at.y, extent.x, extent.y};
}

/// An icon on a sliced frame, with a badge over its corner, keeps its shape as one: on a tall screen all three stand
/// at the narrower scale about the middle of the frame's box, so that the frame is square and the badge stays on its
/// corner. A box larger than an icon, and a screen of the design's shape, draw as without the scope.
TEST_F(KeptShapeTest, AnIconKeepsItsShapeWithItsFrameAndWhatLiesOnItsEdge) {
  const Picture icon(Picture::Frame{.name = "icon", .size = {96, 96}});
  const Picture frame(Picture::Frame{.name = "frame", .size = {96, 96}, .border = {20, 20, 20, 20}});
  const Picture badge(Picture::Frame{.name = "badge", .size = {36, 32}, .border = {16, 15, 16, 15}});
  const Rect box{10, 20, 120, 120};
  const std::vector<std::pair<Rect, Picture>> pictures{
      {box, frame}, {{14, 24, 112, 112}, icon}, {{96, 20, 34, 24}, badge}};

  const Vec2 even(1.6875f);
  const auto asLaid = keptTogether(even, box, pictures);
  ASSERT_EQ(asLaid.size(), pictures.size());
  for (std::size_t at = 0; at < pictures.size(); ++at)
    expectNear(asLaid[at], scaled(pictures[at].first.position() + Vec2(20, 30), pictures[at].first.size(), even),
               "as laid out");

  const Vec2 tall(1.6875f, 2.4375f);
  Vec2 within, after;
  const auto drawn = keptTogether(tall, box, pictures, &within, &after);
  ASSERT_EQ(drawn.size(), pictures.size());
  EXPECT_EQ(within, Vec2(1, 1)) << "what the scope holds is not squeezed again";
  EXPECT_FLOAT_EQ(after.y, tall.x / tall.y) << "the squeeze comes back after it";
  // About the middle of the box, in pixels, each of them stands as on the even screen about the same middle.
  const Vec2 middle = (box.center() + Vec2(20, 30)) * tall, evenMiddle = (box.center() + Vec2(20, 30)) * even.x;
  for (std::size_t at = 0; at < pictures.size(); ++at)
    expectNear(drawn[at], asLaid[at].moved(middle - evenMiddle), "kept about the box's middle");
  EXPECT_FLOAT_EQ(drawn[0].width, drawn[0].height) << "the frame is square";

  const Rect large{0, 0, 300, 300};
  const auto stretched = keptTogether(tall, large, {{large, frame}});
  ASSERT_EQ(stretched.size(), 1u);
  expectNear(stretched[0], scaled(Vec2(20, 30), large.size(), tall), "a large box stretches");
}

/// What is placed or hit on the design screen follows what keeps its shape: within the scope that keeps it, in the
/// groups' coordinates, as outside it, where `keptAbout` tells where a piece will stand. Once the scope ends, and where
/// nothing stretches, a rectangle is only moved by the groups.
TEST_F(KeptShapeTest, WhatIsHitOnTheDesignScreenFollowsWhatKeepsItsShape) {
  const Rect card{10, 20, 120, 120}, piece{10, 20, 120, 40};
  for (const Vec2 scale : {Vec2(1.6875f), Vec2(1.6875f, 2.4375f)}) {
    Rect within, foreseen, after;
    picturesLanding(scale, false, [&] {
      const GuiGroup group({20, 30, 400, 400});
      foreseen = Gui::keptAbout(piece, card).moved({20, 30});
      {
        const GuiKeepsShape keeps(card);
        within = Gui::designRect(piece);
        EXPECT_EQ(Gui::keptAbout(piece, card), piece) << "nothing is kept twice";
      }
      after = Gui::designRect(piece);
    });
    const float squeeze = scale.x / scale.y;
    const Rect kept{30, 110 - 60 * squeeze, 120, 40 * squeeze};
    expectNear(within, kept, "within the scope");
    expectNear(foreseen, kept, "foreseen outside it");
    EXPECT_EQ(after, piece.moved({20, 30})) << scale.y;
  }
}

}  // namespace
}  // namespace engine
