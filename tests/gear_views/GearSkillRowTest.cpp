// The skill row: the troops a skill serves as icons, two to a line; a skill for all of them says so instead; a skill
// still to be drawn shows only that. And the timer that the gear screens step, which fires first at once and then
// once an interval, one tick a frame.
#include "gear_views/GearSkillItem.h"

#include "core/Global.h"
#include "core/RestartEventTrigger.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"
#include "gear/screens/ArmSkillTips.h"
#include "gear_views/GearTimer.h"
#include "tests/ui/MenuScene.h"
#include "troops/screens/UnitIcon.h"
#include "ui/animation/GUIAnimationManager.h"

namespace vellgard {
namespace {

// Runs the row and the tip on the table in Data/gearSkill.csv instead of rows made up here, so the
// skill ids used below must exist in that file.
class GearSkillRow : public MenuScene {
 protected:
  void SetUp() override {
    const auto table = engine::files::read(engine::resources::root() / "Data/gearSkill.csv");
    // A fatal failure in SetUp makes the test framework skip the test body, so the table is read
    // below only when the file was found.
    ASSERT_TRUE(table);
    GearSkillGDS::instance().Init(GearCsvTable::kCsv);
    GearCSV::LoadStringToHash(*table, GearCSV::kGearSkill);
  }
  void TearDown() override {
    GearCSV::LoadStringToHash("", GearCSV::kGearSkill);
    RestartEventTrigger::OnRestart();
    MenuScene::TearDown();
  }

  static GearSkillItem& row() {
    auto& made = engine::templates::instantiate<GearSkillItem>("Prefabs/gear_views/GearSkillItem");
    made.Init();
    return made;
  }
  // Only the id is set; what the row and the tip show of a skill's troops is looked up from it.
  static Shared<ArmSkill> skill(int id) {
    auto made = makeShared<ArmSkill>();
    made->SetID(id);
    return made;
  }
};

TEST_F(GearSkillRow, TheTroopsOfASkillStandInTwoColumns) {
  auto& item = row();
  // Kept before the row is filled, because a long list of troops may stretch it; the second
  // filling must bring it back to this height.
  const float height = item.rect.height;
  // Might of the Infantry: every foot unit.
  item.SetData(true, 0, skill(3101), nullptr);
  const auto targets = GearManager::GetTargets(3101);
  ASSERT_TRUE(targets);
  ASSERT_EQ(item.Targets().size(), targets->size());
  ASSERT_GE(targets->size(), 5u);
  for (std::size_t i = 0; i < targets->size(); ++i) {
    const Rect& place = item.Targets()[i]->rect;
    EXPECT_FLOAT_EQ(place.x, item.initX + float(i % 2) * item.baseWidth) << i;
    EXPECT_FLOAT_EQ(place.y, item.initY + float(i / 2) * item.baseHeight) << i;
    EXPECT_FLOAT_EQ(place.width, item.rectWidth);
    EXPECT_FLOAT_EQ(place.height, item.rectHeight);
  }
  EXPECT_FLOAT_EQ(item.baseWidth, 200) << "outside the polish menu";
  // Icons are placed line by line, so the last one is also among the lowest, and checking it
  // covers the others.
  const Rect last = item.Targets().back()->rect;
  EXPECT_LE(last.y + last.height, item.BG->rect.height) << "the row holds its last line of troops";
  EXPECT_GE(item.rect.height, height);
  EXPECT_EQ(item.affectStrText->txt, Datas::getArString("Gear.AffectTroops"));
  EXPECT_FLOAT_EQ(item.affectStrText->rect.y, 36.4f);
  EXPECT_EQ(item.typeText->txt, Datas::getArString("Gear.EquipmentAttributeAttack"));
  EXPECT_EQ(item.skillText->txt.front(), '+');
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the attack label and a space.
  EXPECT_EQ(item.effectTip->txt.rfind(Datas::getArString("Gear.AttackEffect") + " ", 0), 0u) << item.effectTip->txt;
  // SetData's first argument chooses this text: true here gives the active wording, false further
  // down the inactive one.
  EXPECT_EQ(item.activeText->txt, Datas::getArString("Gear.EquipmentActiveDesc"));

  // Filled again, for a skill of all troops, without being cleared: the old icons go.
  item.SetData(false, 0, skill(3199), nullptr);
  ASSERT_EQ(item.Targets().size(), 1u);
  EXPECT_EQ(item.affectStrText->txt, Datas::getArString("unitName.u99"));
  EXPECT_FLOAT_EQ(item.affectStrText->rect.y, 89.3f);
  EXPECT_FLOAT_EQ(item.rect.height, height) << "the row is back to its own size";
  EXPECT_EQ(item.activeText->txt, Datas::getArString("Gear.EquipmentInactiveDesc"));
  // The old icons leave the list of targets at once, but they are counted among the node's
  // children only after the scene has stepped.
  step(2);
  int rows = 0;
  // Only instantiated copies carry "(Clone)" in their names, so a troop item without that mark is
  // not counted.
  for (const auto* child : item.node().children())
    if (child->get<TroopUnitItem>() && child->name.find("(Clone)") != std::string::npos) ++rows;
  EXPECT_EQ(rows, 1) << "the foot units' icons were destroyed";

  item.OnClear();
  EXPECT_TRUE(item.Targets().empty());
}

TEST_F(GearSkillRow, ASkillStillToBeDrawnShowsThatAlone) {
  auto& item = row();
  // A row can be given a bare skill id. Zero still yields a skill object, with id 0, and the row
  // treats it as one not yet drawn.
  item.SetRowData(Value(0));
  ASSERT_TRUE(item.Skill());
  EXPECT_EQ(item.Skill()->ID(), 0);
  EXPECT_TRUE(item.Targets().empty());
  EXPECT_EQ(item.typeText2->txt, Datas::getArString("GearExchange.Random"));
  EXPECT_EQ(item.randomText->txt, Datas::getArString("GearExchange.RandomDesc"));
  // A real skill afterwards forgets the random one's text.
  item.SetRowData(Value(3101));
  EXPECT_TRUE(item.randomText->txt.empty());
  EXPECT_FALSE(item.Targets().empty());
}

TEST_F(GearSkillRow, TheNeededSealsFollowTheOwnedCountWithNoGap) {
  auto& item = row();
  float before = 0;
  // The counts must rise, because each position is compared with the one before. Equal positions
  // are allowed: 0 and 9 both have one figure.
  for (const std::int64_t owned : {0, 9, 10, 150, 1000, 99999, 7000000}) {
    const float x = item.getLockNeedTextX(owned);
    // The slash begins where the owned count's last figure ends.
    const std::string figure = Global::NumFormat(owned);
    // The text begins at the label's left edge plus its padding; it is measured without bounds so
    // that wrapping cannot shorten the width.
    const float figureEnds = item.lockOwn->rect.x + item.lockOwn->mystyle.padding.left +
                             engine::TextLayout::of(figure, item.lockOwn->mystyle.text,
                                                    {engine::TextLayout::kUnbounded, engine::TextLayout::kUnbounded})
                                 ->bounds.width;
    EXPECT_NEAR(x + item.lockNeed->mystyle.padding.left, figureEnds, 1) << owned;
    EXPECT_GE(x, before) << owned;
    before = x;
  }
}

TEST(GearTimerTest, FiresAtOnceThenOnceAnIntervalAndOneTickAFrame) {
  std::vector<std::pair<int, int>> ticks;
  GearTimer timer([&](int tick, const Value& param) { ticks.emplace_back(tick, param.toInt()); });
  timer.Begin(10, Value(7));
  // The step decides on a tick before it adds its own time, so the first one fires with nothing
  // yet passed, and the 4 seconds count from the next step on.
  timer.Update(4);
  EXPECT_EQ(ticks, (std::vector<std::pair<int, int>>{{0, 7}})) << "the first step ticks";
  timer.Update(4);
  timer.Update(4);
  EXPECT_EQ(ticks.size(), 1u) << "8 seconds had passed when the last step began";
  timer.Update(25);
  ASSERT_EQ(ticks.size(), 2u) << "12 seconds had";
  // The clock stands at 37 after the long frame, and only the tick due at 10 has been given. This
  // step gives the one due at 20 and the next the one due at 30; the third finds nothing due
  // before 40. With the tick at the start that makes four, numbered 0 to 3.
  timer.Update(0.5);
  EXPECT_EQ(ticks.size(), 3u) << "the long frame left more than an interval over";
  timer.Update(0.5);
  timer.Update(0.5);
  EXPECT_EQ(ticks.size(), 4u) << "and once more, one tick a frame";
  EXPECT_EQ(ticks.back(), (std::pair{3, 7}));
}

TEST(GearTimerTest, FramesThatTakeNoTimeBringNoTicks) {
  int ticks = 0;
  GearTimer timer([&](int, const Value&) { ++ticks; });
  timer.Begin(10);
  for (int frame = 0; frame < 5; ++frame) timer.Update(0);
  EXPECT_EQ(ticks, 1) << "the game stands still: only the first tick";
  timer.Update(9);
  timer.Update(0);
  EXPECT_EQ(ticks, 1);
  // This step begins with 9 seconds passed, so it does not tick although it completes the ten; the
  // empty step after it begins at 10 and does.
  timer.Update(1);
  timer.Update(0);
  EXPECT_EQ(ticks, 2) << "ten seconds on";
}

TEST(GearTimerTest, StoppedInItsOwnTickItTicksNoMore) {
  int ticks = 0;
  GearTimer timer;
  // Assigned after construction because the callback refers to the timer itself.
  timer.OnTime = [&](int, const Value&) {
    ++ticks;
    timer.Stop();
  };
  timer.Begin(1);
  // Each step is twice the interval, so without the Stop every one of the five would tick.
  for (int frame = 0; frame < 5; ++frame) timer.Update(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.IsRunning());
  // The callback survives Stop, so Begin alone is enough to run it again, and the first step fires
  // whatever its length.
  timer.Begin(1);
  timer.Update(0.5);
  EXPECT_EQ(ticks, 2) << "begun again, it ticks at once";
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

TEST_F(GearSkillRow, TheSkillTipReadsEachTroopsLineFromTheLeftWhateverItsTemplateSays) {
  auto& tip = engine::templates::instantiate<ArmSkillTip>("Prefabs/Gear/SkillTip");
  tip.Init();
  ASSERT_TRUE(tip.label && tip.targetLabel && tip.targetLabel->starLabel);
  // Both templates are turned away from the left before Skill is called, since that call makes the
  // lines; set afterwards, these values would prove nothing.
  tip.label->mystyle.text.align = engine::Align::Center;
  tip.targetLabel->starLabel->mystyle.text.align = engine::Align::Right;
  tip.Skill(skill(3101));  // Might of the Infantry: every foot unit
  const auto targets = GearManager::GetTargets(3101);
  ASSERT_TRUE(targets);
  std::vector<float> troopRows, lineRows;
  for (const auto& widget : tip.Widgets()) {
    // The tip keeps troops, text lines and its band in one list. Troops are told by their type,
    // and the band is left out of the lines by its x, which is not above 0.
    if (auto* troop = dynamic_cast<TargetLabel*>(widget.get())) {
      troopRows.push_back(troop->rect.y);
      ASSERT_TRUE(troop->NameLabel());
      EXPECT_EQ(troop->NameLabel()->mystyle.text.align, engine::Align::Left) << troop->NameLabel()->txt;
    } else if (auto* text = dynamic_cast<Label*>(widget.get()); text && text->rect.x > 0) {  // not the band
      lineRows.push_back(text->rect.y);
      EXPECT_EQ(text->mystyle.text.align, engine::Align::Left) << text->txt;
    }
    // Everything that the tip holds lies on its band, which is no larger than what it holds.
    EXPECT_GE(widget->rect.x, 0);
    EXPECT_GE(widget->rect.y, 0);
    EXPECT_LE(widget->rect.yMax(), tip.rect.height);
  }
  EXPECT_EQ(troopRows.size(), targets->size());
  ASSERT_EQ(lineRows.size(), 2 * targets->size()) << "an attribute and its value for each troop";
  for (std::size_t i = 0; i < lineRows.size(); ++i)
    EXPECT_FLOAT_EQ(lineRows[i], troopRows[i / 2]) << "level with its troop";
  EXPECT_LT(tip.rect.width, 640);
  EXPECT_LT(tip.rect.height, 300);
  tip.OnPopOver();
}

// A tip stands above what it explains where there is room, else beside it, else below it, and always on the screen.
TEST_F(GearSkillRow, ATipStandsByWhatItExplainsWithinItsRoom) {
  // The room runs from 8 to 632 across and from 90 to 952 down.
  const engine::Rect room{8, 90, 624, 862};
  // The three cards differ only in x, which decides the side. Right of the first, a tip 200 wide
  // starts at 80 + 118 + 6 = 204 and fits; right of the last it would end at 770, so it goes left,
  // to 446 - 6 - 200 = 240.
  const engine::Rect card{80, 284, 118, 430}, lastCard{446, 284, 118, 430}, thirdCard{324, 284, 118, 430};
  // Ten units of height decide between above and below. Over a card at 284, with a gap of 6, the
  // low tip starts at 98 and fits, while the tall one would start at 88, above the room's 90, and
  // goes below, to 284 + 430 + 6 = 720.
  const Vec2 low{540, 180}, tall{540, 190}, narrow{200, 400};
  for (const auto& [anchor, size, expected, where] :
       {std::tuple{thirdCard, low, engine::Rect{92, 98, 540, 180}, "above, kept on the screen"},
        {card, narrow, {204, 299, 200, 400}, "beside, to the right"},
        {lastCard, narrow, {240, 299, 200, 400}, "beside, to the left"},
        {card, tall, {8, 720, 540, 190}, "below"},
        {engine::Rect{20, 100, 600, 800}, tall, {50, 90, 540, 190}, "over the top, where it fits nowhere else"}}) {
    // Tips above or below are centred on the anchor and then pushed into the room: 540 wide over
    // the third card would start at 113 and end at 653, so it moves to 92. Beside a card the
    // centring is vertical: 284 + 215 - 200 = 299.
    const engine::Rect placed = TipBar::PlaceBy(anchor, size, room);
    EXPECT_EQ(std::tuple(placed.x, placed.y, placed.width, placed.height),
              std::tuple(expected.x, expected.y, expected.width, expected.height))
        << where;
  }
}

TEST_F(GearSkillRow, TheSkillTipGrowsInAndShrinksAwayBeforeItGoes) {
  auto& tip = engine::templates::instantiate<ArmSkillTip>("Prefabs/Gear/SkillTip");
  tip.Init();
  tip.Skill(skill(3101));
  // How wide the tip's dark ground is drawn on the screen.
  const auto drawnWidth = [&tip] {
    // The list is emptied first so that only this one repaint of the tip is measured.
    engine::DrawList& list = engine::DrawList::current();
    list.reset({640, 960});
    Gui::runPass({engine::GuiEventType::Repaint}, [&] { Gui::runClient(0, [&] { tip.Draw(); }); });
    // The first picture drawn is taken for the ground. Its rectangle goes through the command's
    // transform, because the animation scales what is drawn and leaves tip.rect alone.
    for (const auto& command : list.commands())
      if (const auto* picture = std::get_if<engine::DrawList::PictureShape>(&command.shape))
        return command.transform.bounds(picture->rect).width;
    // Zero means that no picture was drawn at all, which the check for a width above 0 during the
    // shrinking rules out.
    return 0.f;
  };
  // The widget animations step as the game root steps them.
  const auto run = [](int frames) {
    for (int i = 0; i < frames; ++i) {
      step();
      GUIAnimationManager::Instance().Update();
    }
  };
  tip.Show();
  EXPECT_LT(drawnWidth(), 100) << "it starts small";
  run(60);
  EXPECT_FLOAT_EQ(drawnWidth(), tip.rect.width);
  tip.Hide();
  // Two frames are enough to begin the shrinking but not to end it; the sixty further down outlast
  // it.
  run(2);
  ASSERT_TRUE(tip.IsShow()) << "still there while it shrinks";
  const float shrinking = drawnWidth();
  EXPECT_GT(shrinking, 0);
  EXPECT_LT(shrinking, tip.rect.width);
  run(60);
  EXPECT_FALSE(tip.IsShow());
  // Hide only starts the animation; the widgets are dropped once it has run out, so the shrinking
  // tip still has something to draw.
  EXPECT_TRUE(tip.Widgets().empty()) << "its lines go with it";
}

}  // namespace
}  // namespace vellgard
