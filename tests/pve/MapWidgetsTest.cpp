// The lock page of a campaign map as it opens, the chapter view's steps and its cloud bands.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/constants/World.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Templates.h"
#include "engine/world/ParticleEmitter.h"
#include "march/MarchVO.h"
#include "pve/CampaignResult.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "tests/pve/OpenMap.h"
#include "tests/support/WidgetStage.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

class MapWidgets : public WidgetStage {
 protected:
  PVEMapItem& page = engine::templates::instantiate<PVEMapItem>("Prefabs/pve/PVEMapItem");
};

TEST_F(MapWidgets, AnOpenedMapsKeysFlyInThenThePadlockShakesOpensFlashesAndTheCoverLifts) {
  PVEUnlock& lock = *page.lockPage;
  lock.Init();
  lock.UpdateKeyCount(2, 5);
  EXPECT_EQ(lock.LockkeyDesc->txt, Datas::getArString("Pve.MapCollectKeys") + "        (2/5)");
  owner->widgets = {Ref<UIObject>(&lock)};
  lock.curState = PVEUnlock::underShow;
  frames();
  EXPECT_TRUE(lock.visible);

  lock.curState = PVEUnlock::unlock;
  std::size_t mostKeys = 0;
  bool shook = false, flashed = false, opened = false;
  for (int frame = 0; frame < 400 && lock.curState != PVEUnlock::idle; ++frame) {
    frames();
    mostKeys = std::max(mostKeys, lock.keyArray.size());
    shook |= lock.Con_LockIcons->rect.x != 0;
    flashed |= lock.flashShow;
    opened |= lock.lockUp->rect.y < lock.posLockUpY;
  }
  EXPECT_EQ(mostKeys, 5u);  // one every 0.08 s at twenty frames a second
  EXPECT_TRUE(shook);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(flashed);
  EXPECT_FALSE(lock.Con_Txt->visible);
  EXPECT_TRUE(lock.keyArray.empty());
  EXPECT_TRUE(lock.circleArray.empty());
  EXPECT_LE(lock.cAlpha, 0);
  EXPECT_EQ(lock.curState, PVEUnlock::idle);
}

TEST_F(MapWidgets, TheShakeTurnsBackOnceThePadlockIsAwayFromRest) {
  PVEUnlock& lock = *page.lockPage;
  lock.Init();
  lock.dirX = lock.dirY = 1;
  lock.animDura = -1.5f;  // in the shaking part of the timeline
  lock.curState = PVEUnlock::unlock;
  owner->widgets = {Ref<UIObject>(&lock)};
  frames();
  EXPECT_FLOAT_EQ(lock.Con_LockIcons->rect.x, 1.8f);
  EXPECT_FLOAT_EQ(lock.Con_LockIcons->rect.y, 1.5f);
  EXPECT_EQ(lock.dirX, -1);
  frames();
  EXPECT_NEAR(lock.Con_LockIcons->rect.x, 0, 1e-5);
}

TEST_F(MapWidgets, SwordsClashOverALevelOnlyWhileItsMarchIsOnItsWay) {
  LvlAddition& marks = *page.addition;
  marks.Init();
  owner->widgets = {Ref<UIObject>(&marks)};
  auto march = makeShared<MarchVO>();
  march->marchStatus = Constant::MarchStatus::OUTBOUND;
  marks.SetData(march, nullptr);
  EXPECT_TRUE(marks.sword->visible);
  EXPECT_FALSE(marks.timeRemaining->visible);
  frames();
  EXPECT_EQ(marks.curFrameIndex, 2);
  std::vector<int> seen;
  for (int frame = 0; frame < 30; ++frame) {
    frames();
    seen.push_back(marks.curFrameIndex);
  }
  EXPECT_EQ(*std::ranges::max_element(seen), 7);  // the eighth picture is never shown

  march->marchStatus = Constant::MarchStatus::WAITING_FOR_REPORT;
  marks.speedUpmarch();
  const auto top = MenuMgr::Instance().Top();
  EXPECT_FALSE(top && top->GetMenuName() == "SpeedUpMenu");
  march->marchStatus = Constant::MarchStatus::DEFENDING;
  frames();
  EXPECT_FALSE(marks.sword->visible);
  EXPECT_FALSE(marks.redBG->visible);
}

TEST_F(MapWidgets, AFoundKeyGlowsRisesIntoItsBannerAndFliesToTheCounter) {
  PVELock& key = *page.keyItem;
  key.Init();
  key.SetPos(300, 500);
  key.state = PVELock::addKey;
  owner->widgets = {Ref<UIObject>(&key)};
  bool glowed = false;
  float tallestBanner = 0, nearestCounter = 1e9f;
  for (int frame = 0; frame < 200 && key.state != PVELock::invisible; ++frame) {
    frames();
    glowed |= key.showEmission;
    tallestBanner = std::max(tallestBanner, key.blackBG->rect.height);
    nearestCounter =
        std::min(nearestCounter, std::abs(key.lockIcon->rect.x - 585) + std::abs(key.lockIcon->rect.y - 15));
  }
  EXPECT_TRUE(glowed);
  EXPECT_NEAR(tallestBanner, key.BGMaxH, 3);
  EXPECT_LT(nearestCounter, 60);  // the last of the flight is lost in the flash
  EXPECT_EQ(key.state, PVELock::invisible);
  EXPECT_FALSE(key.Anim_Con->visible);
  EXPECT_FLOAT_EQ(key.lockIcon->rect.x, 300);  // back where the map's boss stands, for the next key
}

TEST_F(MapWidgets, ANewLevelFadesInWithABurstOfSparksAndItsPadlockClosesIn) {
  PVELevelItem& marker = engine::templates::instantiate<PVELevelItem>("Prefabs/pve/PVELevelItem");
  const Rect restingLock = marker.locklbl->rect;
  auto level = makeShared<PVELevel>(JSONParse::Parse(
      R"({"id": 1003002, "type": "normal", "icon": "pve_level_camp", "klv": "1", "npc_might": 10, "reward": {}})"));
  level->showState = renderState::firstshow;
  // The map's camera, which films the burst into its texture.
  engine::Camera& camera = Node::create("TestCamera").add<engine::Camera>();
  camera.cullingMask = engine::maskOf(30);
  marker.Init();
  marker.SetData(level);
  ASSERT_TRUE(marker.customCamera);
  ASSERT_TRUE(marker.renderTex);
  EXPECT_EQ(marker.renderTex, camera.target);
  owner->widgets = {Ref<UIObject>(&marker)};
  bool burst = false;
  std::size_t mostSparks = 0;
  float widestLock = 0;
  for (int frame = 0; frame < 300 && marker.curState == renderState::firstshow; ++frame) {
    frames();
    burst |= marker.showUnlockPartical;
    if (marker.particalIns) {
      EXPECT_EQ(marker.particalIns->parent(), &camera.node()) << "the burst flies before the camera";
      mostSparks = std::max(mostSparks, marker.particalIns->get<engine::ParticleEmitter>()->particleCount());
    }
    widestLock = std::max(widestLock, marker.locklbl->rect.width);
  }
  EXPECT_TRUE(burst);
  EXPECT_GT(mostSparks, 10U);
  EXPECT_FALSE(marker.particalIns) << "the burst is let go once the padlock has closed";
  EXPECT_FALSE(marker.showUnlockPartical);
  EXPECT_FLOAT_EQ(widestLock, 90);  // it comes down from above, large, and closes in
  EXPECT_EQ(marker.curState, renderState::locked);
  EXPECT_EQ(level->showState, renderState::locked);
  EXPECT_FLOAT_EQ(marker.locklbl->rect.width, restingLock.width);
  EXPECT_TRUE(marker.btn->GetDisabled());
}

/// A chapter of one open map of two levels, the first of them won, in its chapter view, stepped once.
class OneMapChapter : public MapWidgets {
 protected:
  void SetUp() override {
    ASSERT_TRUE(openOneMap(campaignLevel(1, "normal") + ", " + campaignLevel(2, "boss")));
    const auto chapter = PVEManager::instance().GetPveChapter(1, CampaignType::Normal);
    ASSERT_TRUE(chapter);
    Node& screen = engine::templates::instantiate("Prefabs/menu/pve/PVEMapMenu");
    for (Node* child : screen.children())
      if (auto* found = child->get<ChapterSub>()) view = found;
    ASSERT_TRUE(view);
    view->Init();
    view->SetData(chapter);
    owner->widgets = {Ref<UIObject>(view)};
    frames();
    ASSERT_FALSE(view->list->Items().empty());
    firstPage = view->list->Items()[0].as<PVEMapItem>();
    ASSERT_TRUE(firstPage && firstPage->map);
  }
  ~OneMapChapter() override { PVEManager::Clear(); }

  ChapterSub* view = nullptr;
  Ref<PVEMapItem> firstPage;
};

TEST_F(OneMapChapter, StepsEachOfItsPagesOnceAFrame) {
  PVELevelItem& marker = *firstPage->levels[0];
  // The bird and the flag rest for as long as they were told, whatever the frame rate.
  firstPage->isPlaying = marker.isPlaying = false;
  firstPage->idleTimes = marker.idleTimes = 5;
  frames(20);
  EXPECT_NEAR(firstPage->idleTimes, 4, 1e-4);
  EXPECT_NEAR(marker.idleTimes, 4, 1e-4);
}

// The realm has opened a map whose lock is falling: a page let go before the lock is gone opens it in the campaign
// all the same, and a page let go over a lock that stands leaves its map locked.
TEST_F(OneMapChapter, APageLetGoWhileItsLockFallsStillOpensItsMap) {
  const Shared<PVEMap> map = firstPage->map;
  for (const PVEUnlock::ShowState lock : {PVEUnlock::underShow, PVEUnlock::unlock, PVEUnlock::disapear}) {
    map->locked = true;
    map->resetCurlevel();
    firstPage->SetRowData(map);
    firstPage->lockPage->curState = lock;
    firstPage->Clear();
    EXPECT_EQ(map->locked, lock == PVEUnlock::underShow) << lock;
    EXPECT_EQ(map->CurrentLevel() != nullptr, lock != PVEUnlock::underShow) << lock;
  }
}

TEST_F(OneMapChapter, AtRestChangesTheFrameOnlyAtTheAmbientPace) {
  frames(40);  // the pointer has come down and the score has shown
  ASSERT_FALSE(firstPage->map->locked);
  firstPage->drop->SetVisible(true);  // the pointer over the level to play
  firstPage->isPlaying = firstPage->levels[0]->isPlaying =
      true;  // the bird crosses now, and the won level's flag waves
  const Rect pointerAtRest = firstPage->drop->rect;
  bool breathed = false;
  frames();
  // Over twenty seconds the light behind the score comes, turns and goes; the pointer breathes all along.
  engine::DrawList before = engine::DrawList::current();
  int changed = 0, stepping = 0;
  for (int frame = 0; frame < 400; ++frame) {
    frames();
    const bool changes = !engine::DrawList::current().showsSameAs(before);
    changed += changes;
    stepping += engine::clock::ambientDeltaTime() > 0;
    breathed |= firstPage->drop->rect != pointerAtRest;
    if (changes) EXPECT_GT(engine::clock::ambientDeltaTime(), 0) << "frame " << frame;
    before = engine::DrawList::current();
  }
  EXPECT_TRUE(breathed);
  EXPECT_EQ(stepping, 200);
  EXPECT_GT(changed, 190) << "what moves still moves at each step";
}

TEST_F(MapWidgets, ADriftingCloudChangesTheFrameOnlyWhenItHasMovedAWholeUnitAndAtTheAmbientPace) {
  PVECloud& cloud = engine::templates::instantiate<PVECloud>("Prefabs/pve/PVECloud");
  cloud.Init();
  cloud.reset_(100.25f, 300, 4);  // two fifths of a unit at each ambient step, every other frame
  owner->widgets = {Ref<UIObject>(&cloud)};
  do frames();
  while (engine::clock::ambientDeltaTime() == 0);
  const float start = cloud.rect.x;
  engine::DrawList before = engine::DrawList::current();
  int changed = 0;
  for (int frame = 0; frame < 20; ++frame) {
    frames();
    const bool changes = !engine::DrawList::current().showsSameAs(before);
    changed += changes;
    if (changes) EXPECT_GT(engine::clock::ambientDeltaTime(), 0) << "frame " << frame;
    before = engine::DrawList::current();
  }
  EXPECT_EQ(changed, 4);                       // past four half units
  EXPECT_NEAR(cloud.rect.x, start + 4, 1e-3);  // and it drifts as fast as before
}

TEST_F(MapWidgets, AFadingCloudChangesTheFrameInTwentiethsAndFadesAwayAsFast) {
  PVECloud& cloud = engine::templates::instantiate<PVECloud>("Prefabs/pve/PVECloud");
  cloud.Init();
  cloud.reset_(100, 300, 0);
  owner->widgets = {Ref<UIObject>(&cloud)};
  frames();
  cloud.setState(PVECloud::fadeout);  // half its opacity a second: two seconds, forty frames
  engine::DrawList before = engine::DrawList::current();
  int changed = 0, frame = 0;
  for (; frame < 60 && cloud.getState() == PVECloud::fadeout; ++frame) {
    frames();
    changed += !engine::DrawList::current().showsSameAs(before);
    before = engine::DrawList::current();
  }
  EXPECT_EQ(cloud.getState(), PVECloud::reset);
  EXPECT_NEAR(frame, 40, 1);
  EXPECT_GE(changed, 18);  // a step every other frame, none left out
  EXPECT_LE(changed, 21);
}

TEST_F(MapWidgets, ACloudFadesOutNearTheFarEdgeOfTheOpenMapsInTheWayItDrifts) {
  ChapterSub view;
  view.baseCloudRectW = 1280;  // the first two maps are open
  struct Case {
    float x, speed;
    int stepsToFade;
  };
  // It drifts at the ambient pace, a tenth of a second a step: rightwards past 1080, leftwards past -240.
  for (const Case c : {Case{1075, 100, 1}, {1070, 100, 2}, {-230, -100, 2}, {-235, -100, 1}}) {
    PVECloud& cloud = engine::templates::instantiate<PVECloud>("Prefabs/pve/PVECloud");
    cloud.Init();
    cloud.reset_(c.x, 300, c.speed);
    cloud.parentCS = &view;
    owner->widgets = {Ref<UIObject>(&cloud)};
    int frame = 0, steps = 0;
    while (cloud.getState() == PVECloud::normal && frame < 10) {
      frames();
      ++frame;
      steps += engine::clock::ambientDeltaTime() > 0;
    }
    EXPECT_EQ(steps, c.stepsToFade) << c.x << " at " << c.speed;
    EXPECT_EQ(cloud.getState(), PVECloud::fadeout);
    EXPECT_EQ(cloud.endPosX, 1280);
    const float stopped = cloud.rect.x;
    frames();
    EXPECT_EQ(cloud.rect.x, stopped) << "a fading cloud stays where it is";
  }
}

TEST_F(MapWidgets, ATappedCloudBurstsOnceAndWaitsToBePlacedAgainAtItsOwnSize) {
  PVECloud& cloud = engine::templates::instantiate<PVECloud>("Prefabs/pve/PVECloud");
  cloud.Init();
  cloud.reset_(100, 300, 0);
  owner->widgets = {Ref<UIObject>(&cloud)};
  frames();
  const Vec2 size = cloud.initWH;
  tap({300, 400});
  ASSERT_EQ(cloud.getState(), PVECloud::rumble);
  EXPECT_TRUE(cloud.icon->GetDisabled()) << "a bursting cloud takes no second tap";
  frames();
  EXPECT_LT(cloud.rect.x, 100);
  EXPECT_GT(cloud.icon->rect.width, size.x);
  int frame = 0;
  while (cloud.getState() == PVECloud::rumble && frame < 40) {
    frames();
    ++frame;
  }
  EXPECT_EQ(cloud.getState(), PVECloud::reset);
  EXPECT_NEAR(frame, 16, 2);  // it fades at 1.2 a second
  EXPECT_EQ(cloud.icon->rect.width, size.x);
  EXPECT_EQ(cloud.icon->rect.height, size.y);
  frames(3);
  EXPECT_EQ(cloud.getState(), PVECloud::reset) << "without its chapter view nothing places it again";
  cloud.reset_(100, 300, 0);
  EXPECT_FALSE(cloud.icon->GetDisabled());
  EXPECT_EQ(cloud.getState(), PVECloud::normal);
}

TEST_F(MapWidgets, CloudsKeepToTheirBands) {
  ChapterSub view;
  struct Case {
    float y;
    int band;
  };
  for (const Case c : {Case{130, 1}, {300, 1}, {301, 2}, {520, 2}, {600, 3}, {670, 3}, {700, 1}, {20, 1}})
    EXPECT_EQ(view.getPOrderByY(c.y), c.band) << c.y;
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

TEST(CampaignReport, MarksACriticalBlowAndAHerosSkill) {
  struct Case {
    const char* rounds;
    bool critical;
  };
  for (const Case c : {Case{"3_1.5_2", true}, {"3_1_2", false}, {"3_1.5", false}, {"", false}, {"a_2_b_c", true}})
    EXPECT_EQ(CampaignResult::wasCritical(c.rounds), c.critical) << c.rounds;
  EXPECT_TRUE(CampaignResult::hasSpecialSkill("3021"));
  EXPECT_FALSE(CampaignResult::hasSpecialSkill("22"));
  EXPECT_FALSE(CampaignResult::hasSpecialSkill(""));
}

TEST_F(MapWidgets, AFoundKeyFliesToTheKeyOfItsPagesCounterWhereverTheCounterStands) {
  PVELock& key = *page.keyItem;
  key.parentMap = &page;
  page.keyBoard->rect = {40, 600, 100, 52};
  const Rect& icon = page.keyBoard->icon->rect;
  const Vec2 counterKey{40 + icon.x + icon.width / 2, 600 + icon.y + icon.height / 2};
  key.Init();
  key.SetPos(300, 500);
  key.state = PVELock::addKey;
  owner->widgets = {Ref<UIObject>(&key)};
  float nearest = 1e9f;
  for (int frame = 0; frame < 200 && key.state != PVELock::invisible; ++frame) {
    frames();
    const Rect& at = key.lockIcon->rect;
    if (key.lockIcon->visible)
      nearest = std::min(nearest, glm::distance(Vec2(at.x + at.width / 2, at.y + at.height / 2), counterKey));
  }
  EXPECT_LT(nearest, 30);
}

TEST_F(MapWidgets, AKeyWhoseFlightIsCutShortRestsAtItsOwnSizeAfterTheNextSetUp) {
  PVELock& key = *page.keyItem;
  const Rect resting = key.lockIcon->rect;
  key.Init();
  key.SetPos(300, 500);
  key.state = PVELock::addKey;
  owner->widgets = {Ref<UIObject>(&key)};
  for (int frame = 0; frame < 24; ++frame) frames();  // risen into the banner, grown
  ASSERT_GT(key.lockIcon->rect.width, resting.width);
  key.Init();  // the page set up again, as when it is shown anew
  EXPECT_FLOAT_EQ(key.lockIcon->rect.width, resting.width);
  key.SetPos(300, 500);
  key.state = PVELock::addKey;
  for (int frame = 0; frame < 200 && key.state != PVELock::invisible; ++frame) frames();
  EXPECT_EQ(key.state, PVELock::invisible);
  EXPECT_FLOAT_EQ(key.lockIcon->rect.width, resting.width);
  EXPECT_FLOAT_EQ(key.lockIcon->rect.height, resting.height);
  EXPECT_FLOAT_EQ(key.lockIcon->rect.x, 300);
}

}  // namespace
}  // namespace vellgard
