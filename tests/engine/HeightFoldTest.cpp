// On a tall screen a menu's boxes that keep their height shrink in design units, and the rest of the menu, or the box
// that takes it, grows by what they leave; what is drawn, hit and pointed at follows the one map.
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// 1080 by 2340 over 640 by 960: the height stretches 1.444 times as much as the width.
constexpr Vec2 kDesign(640, 960), kTall(1080, 2340);
constexpr float kTallness = (kTall.y / kDesign.y) / (kTall.x / kDesign.x);
constexpr float kKept = 1 / kTallness;

struct Case {
  const char* what;
  std::vector<HeightBand> bands;
  float tallness;
  /// Design heights and where they must go.
  std::vector<std::pair<float, float>> points;
};

TEST(HeightFold, ShareOutTheHeightThatKeptBandsLeave) {
  const float bar = 165 * (1 - kKept);  // What a bar of 165 at the foot leaves.
  const std::vector<Case> cases{
      {"nothing kept", {{0, 100, 0, true}}, kTallness, {{50, 50}, {960, 960}}},
      {"a screen of the design's shape", {{795, 960}}, 1, {{795, 795}}},
      {"a wide screen", {{795, 960}}, 0.9f, {{795, 795}}},
      {"a bar at the foot, the rest growing evenly",
       {{795, 960}},
       kTallness,
       {{0, 0}, {795, 795 + bar}, {960, 960}, {877.5f, 795 + bar + 82.5f * kKept}, {1000, 1000}, {-10, -10}}},
      {"a bar at the foot, a card taking its height",
       {{795, 960}, {180, 790, 0, true}},
       kTallness,
       {{180, 180}, {790, 790 + bar}, {795, 795 + bar}, {100, 100}}},
      {"half of a bar's height kept", {{795, 960, 0.5f}}, kTallness, {{795, 795 + bar / 2}, {960, 960}}},
      {"a kept band over a taker keeps it",
       {{400, 500}, {300, 600, 0, true}},
       kTallness,
       {{300, 300}, {400, 400 + 100 * (1 - kKept) / 2}, {500, 500 - 100 * (1 - kKept) / 2}, {600, 600}}},
      {"bands past the screen are cut at its edges", {{900, 1200}}, kTallness, {{900, 900 + 60 * (1 - kKept)}}},
      {"a kept band over the whole screen leaves nowhere to go", {{0, 960}}, kTallness, {{480, 480}}},
  };
  for (const Case& test : cases) {
    const HeightFold fold(test.bands, kDesign.y, test.tallness);
    for (const auto& [design, folded] : test.points) {
      EXPECT_NEAR(fold(design), folded, 0.01f) << test.what << " at " << design;
      EXPECT_NEAR(fold.unfold(folded), design, 0.01f) << test.what << " back from " << folded;
    }
  }
}

TEST(HeightFold, KeptBandsStretchAsTheWidthDoes) {
  const std::vector<HeightBand> bands{{795, 960}, {106, 192}};
  const HeightFold fold(bands, kDesign.y, kTallness);
  EXPECT_NEAR(fold.slope(800, 900), kKept, 1e-4f);
  EXPECT_NEAR(fold.slope(120, 120), kKept, 1e-4f);
  EXPECT_GT(fold.slope(300, 700), 1);
}

/// Draws, within a tall screen's menu that shares its height out, a bar at the foot that keeps its height.
void drawMenu(GuiHeights& heights, GuiEvent event, const std::function<void()>& inside) {
  Gui::runPass(event, [&] {
    Gui::runClient(0, [&] {
      Gui::setStretchedMatrix(kTall / kDesign);
      const GuiShareHeight shared(heights, kDesign.y);
      Gui::keepHeight({0, 795, 640, 165});
      inside();
    });
  });
}

TEST(HeightFold, DrawingHittingAndPointingFollowTheMap) {
  Screen::setSize(int(kTall.x), int(kTall.y));
  DrawList::current().reset(kTall);
  GuiHeights heights;
  // The first painting names the bar; the next passes share the height out by it.
  drawMenu(heights, {GuiEventType::Repaint}, [] {});
  const float sx = kTall.x / kDesign.x;
  Rect bar, stone;
  drawMenu(heights, {GuiEventType::Repaint}, [&] {
    bar = Gui::toScreen(Rect{0, 795, 640, 165});
    const GuiGroup group({0, 795, 640, 165});
    stone = Gui::toScreen(Rect{126, 43, 100, 100});
  });
  EXPECT_NEAR(bar.yMax(), kTall.y, 0.5f);
  EXPECT_NEAR(bar.height, 165 * sx, 0.5f) << "as tall as on a phone of the design's shape, for its width";
  EXPECT_NEAR(stone.height, stone.width, 0.5f) << "what the bar holds keeps its shape too";

  // A finger on the stone, as drawn, is on it, in the coordinates of the group and of the screen's design.
  Vec2 pointer{}, unfolded{};
  drawMenu(heights, {GuiEventType::MouseDown, stone.center()}, [&] {
    const GuiGroup group({0, 795, 640, 165});
    pointer = Gui::pointer();
  });
  unfolded = Gui::unfoldPixel(stone.center()) / (kTall / kDesign);
  EXPECT_NEAR(pointer.x, 176, 0.1f);
  EXPECT_NEAR(pointer.y, 93, 0.1f);
  EXPECT_NEAR(unfolded.y, 795 + 93, 0.1f);

  // A guide laid out on the design screen, drawn outside the menu under the plain stretch, finds the stone where the
  // menu draws it, and back.
  const Vec2 stretch = kTall / kDesign;
  const Rect designed{126 * stretch.x, (795 + 43) * stretch.y, 100 * stretch.x, 100 * stretch.y};
  const Rect found = heights.drawnPixels(designed), back = heights.designPixels(stone);
  for (const auto& [got, want] : {std::pair{found, stone}, std::pair{back, designed}}) {
    EXPECT_NEAR(got.x, want.x, 0.5f);
    EXPECT_NEAR(got.y, want.y, 0.5f);
    EXPECT_NEAR(got.width, want.width, 0.5f);
    EXPECT_NEAR(got.height, want.height, 0.5f);
  }

  // A menu that names nothing any more stands as the screen stretches it, from the pass after, and a guide's place
  // stays as it is laid out.
  GuiHeights plain;
  drawMenu(plain, {GuiEventType::Repaint}, [&] { bar = Gui::toScreen(Rect{0, 795, 640, 165}); });
  EXPECT_NEAR(bar.height, 165 * kTall.y / kDesign.y, 0.5f);
  EXPECT_EQ(plain.drawnPixels(designed), designed);
}

// A page that shares out its own height, and keeps nothing of it, as a tab of a pop-up that keeps its height, stands
// where the menu around it puts it: it is drawn, hit and met by the finger through the menu's map.
TEST(HeightFold, APageThatKeepsNothingFollowsTheMapAroundIt) {
  Screen::setSize(int(kTall.x), int(kTall.y));
  DrawList::current().reset(kTall);
  GuiHeights heights, page;
  const Rect barBox{0, 795, 640, 165}, stoneBox{126, 43, 100, 100};
  const auto inPage = [&](const std::function<void()>& inside) {
    return [&, inside] {
      const GuiGroup group(barBox);
      const GuiShareHeight shared(page, barBox.height);
      inside();
    };
  };
  Rect alone, paged;
  drawMenu(heights, {GuiEventType::Repaint}, [] {});
  drawMenu(heights, {GuiEventType::Repaint}, [&] {
    const GuiGroup group(barBox);
    alone = Gui::toScreen(stoneBox);
  });
  drawMenu(heights, {GuiEventType::Repaint}, inPage([&] { paged = Gui::toScreen(stoneBox); }));
  EXPECT_NEAR(paged.y, alone.y, 0.5f);
  EXPECT_NEAR(paged.height, alone.height, 0.5f);
  EXPECT_NEAR(paged.height, paged.width, 0.5f) << "not stretched as the screen is";

  Vec2 pointer{};
  drawMenu(heights, {GuiEventType::MouseDown, paged.center()}, inPage([&] { pointer = Gui::pointer(); }));
  EXPECT_NEAR(pointer.x, 176, 0.1f);
  EXPECT_NEAR(pointer.y, 93, 0.1f);
  EXPECT_NEAR(Gui::unfoldPixel(paged.center()).y / (kTall.y / kDesign.y), 795 + 93, 0.1f)
      << "the finger outside the passes meets the menu's map, not the page's";
}

// What matches the finger while a painting is under way, before the screen that folds has painted again, as a
// gesture that a widget's drawing dispatches, meets the map that the finger met outside the pass.
TEST(HeightFold, TheFingerMeetsOneMapAllThroughAFrame) {
  Screen::setSize(int(kTall.x), int(kTall.y));
  DrawList::current().reset(kTall);
  GuiHeights heights;
  drawMenu(heights, {GuiEventType::Repaint}, [] {});
  drawMenu(heights, {GuiEventType::Repaint}, [] {});
  const Vec2 pixel{500, 2200}, outside = Gui::unfoldPixel(pixel);
  ASSERT_GT(std::abs(outside.y - pixel.y), 10) << "the bar at the foot moves what lies in it";
  Vec2 early{}, late{};
  Gui::runPass({GuiEventType::Repaint}, [&] {
    early = Gui::unfoldPixel(pixel);
    Gui::runClient(0, [&] {
      Gui::setStretchedMatrix(kTall / kDesign);
      const GuiShareHeight shared(heights, kDesign.y);
      Gui::keepHeight({0, 795, 640, 165});
    });
    late = Gui::unfoldPixel(pixel);
  });
  EXPECT_EQ(early, outside);
  EXPECT_EQ(late, outside);
  EXPECT_EQ(Gui::unfoldPixel(pixel), outside);
}

TEST(HeightFold, AScreenIsLaidOutBeforeItPaintsWhereItsBoxesMayHaveChanged) {
  Screen::setSize(int(kTall.x), int(kTall.y));
  DrawList::current().reset(kTall);
  const float kept = 165 * kTall.x / kDesign.x, stretched = 165 * kTall.y / kDesign.y;
  GuiHeights heights;
  bool keeps = true;  // Whether the screen shows its bar that keeps its height, as one tab does and another not.
  Rect bar;
  const auto body = [&] {
    if (keeps) Gui::keepHeight({0, 795, 640, 165});
    bar = Gui::toScreen(Rect{0, 795, 640, 165});
    if (Gui::eventType() == GuiEventType::MouseUp) Gui::useEvent();  // A tab's button takes the tap.
  };
  const auto pass = [&](GuiEvent event) {
    Gui::runPass(event, [&] {
      Gui::runClient(0, [&] {
        Gui::setStretchedMatrix(kTall / kDesign);
        const GuiShareHeight shared(heights, kDesign.y, body);
        body();
      });
    });
  };
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, kept, 0.5f) << "the first frame is right";

  // A tap that the screen takes may switch what it shows: the painting that follows lays it out first.
  keeps = false;
  pass({GuiEventType::MouseUp, {10, 10}});
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, stretched, 0.5f) << "the frame after the tap";

  // What changes otherwise holds from the next painting, unless the frame's layout pass learns it first.
  keeps = true;
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, stretched, 0.5f);
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, kept, 0.5f);
  keeps = false;
  pass({GuiEventType::Layout});
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, stretched, 0.5f) << "learnt by the layout pass";

  // Shown afresh, as when a menu is pushed again, it is laid out before it paints.
  keeps = true;
  heights.forget();
  pass({GuiEventType::Repaint});
  EXPECT_NEAR(bar.height, kept, 0.5f) << "shown afresh";
}

}  // namespace
}  // namespace engine
