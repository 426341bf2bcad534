// The chapter view of the campaign map screen: the pages of the maps, the clouds over the open ones, the score of the
// map in view and the touch lock of the animations.
#include <algorithm>

#include "app/Datas.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "engine/runtime/Random.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

// One map fills one page of this width, so the open maps together span their count times 640.
constexpr float kPageWidth = 640;
constexpr double kTouchOffSeconds = 8, kPeriodTouchOffSeconds = 4, kCloudsAgain = 2;
constexpr float kLightSpeed = 32;
// The two ways in which acitveCloud places a cloud: somewhere over the open maps, or outside them
// on the side the wind comes from.
constexpr int kFirstPlacement = 1, kRelaunch = 2;
constexpr float kRelaunchLeft = 500, kRelaunchRight = 100, kCloudRoom = 100;

/// A whole number from 1 to 9, as the clouds' placements draw them.
int roll() { return engine::random::range(1, 10); }

}  // namespace

VG_DESCRIBE(ChapterSub) { VG_FIELDS(score, btnBack, score_cup, lightBGtoRight, list, cloud1, cloud2, cloud3); }

void ChapterSub::Init() {
  coulds = {cloud1, cloud2, cloud3};
  for (const auto& cloud : coulds) cloud->Init();
  DisableTouch(false);
  // False means that the clouds have no places yet; SetData then calls InitClouds, which sets it.
  canResetC = false;
  // One direction is drawn for all clouds, so they drift the same way: 1 to the right, -1 to the
  // left.
  windDir = engine::random::range(1, 100) % 2 == 0 ? 1 : -1;
  list->Init();
  list->SeBlankEnable(false);
  score->OnClick = guard([this] { openLeaderBoard(); });
  btnBack->OnClick = guard([this] { handleBack(); });
  LBState = normal;
  lightBGtoRight->InitSpeed(kLightSpeed, 1);
  // The light behind the score turns slowly, with the clouds and the pointer.
  lightBGtoRight->StepAtAmbientPace();
}

Shared<PVEMap> ChapterSub::currentMap() const { return list->GetDataItem(list->GetCurentPage()).as<Shared<PVEMap>>(); }

void ChapterSub::SetData(const Value& shown) {
  data = shown.as<Shared<PVEChapter>>();
  if (!data) return;
  list->SetData(data->PveMaps());
  list->ResetPos();
  // The index of the first map still shut, which is also the number of open pages before it. With
  // 3, pages 0 to 2 are open, the clouds' band is 1920 wide and page 2 is brought into view below.
  initCIndex = data->getFirstUnlockIndex();
  scrollstartX = 0;
  baseCloudRectW = float(initCIndex) * kPageWidth;
  SoundMgr::instance().PlayMusic("Tamsko_Map_Loop", true, true);
  // With no open map the band has no width, so there is nowhere to place a cloud. The width has to
  // be set before this point, because InitClouds draws its start positions from it.
  if (initCIndex != 0) {
    if (!canResetC) InitClouds();
    for (const auto& cloud : coulds) {
      cloud->setAlpha(0);
      if (cloud->getState() != PVECloud::invisible) cloud->setState(PVECloud::firstShow);
    }
  }
  lightBGtoRight->Begin();
  lightBGtoRight->SetPeriod();
  if (!data->CurrentMap()) return Global::Log("campaign: the chapter has no current map");
  const int lastOpen = data->getFirstUnlockIndex() - 1;
  if (lastOpen >= 1) SetPage(lastOpen);
}

void ChapterSub::SetPage(int page) {
  if (!list || list->GetDataLength() < 1 || page >= list->GetDataLength()) return;
  list->SetToPage(page);
}

void ChapterSub::UpdateData() { list->UpdateData(); }

void ChapterSub::UpdateUntouchArea(const Rect& area) {
  // Kept as well as applied, because stepScore lifts the area while an open map is in view and
  // puts it back for a shut one.
  unlockArea = area;
  holdStripOver(area);
}

void ChapterSub::holdStripOver(const Rect& area) {
  // The strip judges presses on the virtual screen; the area is measured on its page.
  list->setUnTouchArea(area.width > 0 && area.height > 0
                           ? Rect{list->actRect.x + area.x, list->actRect.y + area.y, area.width, area.height}
                           : Rect{});
}

void ChapterSub::Clear() {
  // The view may close while it holds still for a lock, a key or a march: the menus' back key, which waits for it,
  // must not wait on after it is gone.
  enableTouch();
  for (const auto& cloud : coulds) {
    if (!cloud) continue;
    cloud->setState(PVECloud::invisible);
    cloud->SetVisible(false);
  }
  // The pages are cleared one by one, last first, while the list still holds them; ClearData comes
  // after.
  const auto& rows = list->Items();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (const auto page = row->as<PVEMapItem>()) page->Clear();
  list->ClearData();
  data = nullptr;
}

// Holds or frees three things together: the menus' back key, this view and its strip. A hold ends
// by itself after 8 seconds, or 4 in a time-period chapter, so an animation that never reports its
// end cannot leave the screen dead.
void ChapterSub::DisableTouch(bool disable) {
  MenuMgr::Instance().setRunningAnimation(disable);
  SetDisabled(disable);
  list->SetDisabled(disable);
  if (!disable) return;
  const bool period = data && data->isPeriodPVE;
  CoHelper::Instance().callAfter("chapterTouch", period ? kPeriodTouchOffSeconds : kTouchOffSeconds,
                                 guard([this] { enableTouch(); }));
}

void ChapterSub::enableTouch() {
  SetDisabled(false);
  MenuMgr::Instance().setRunningAnimation(false);
  list->SetDisabled(false);
}

void ChapterSub::openLeaderBoard() {
  const auto map = currentMap();
  const int kind = data ? data->CampaignType() : 0;
  const Hash table = Hash::make();
  table.setLeaf("curMapID", map ? std::to_string(map->Id) : std::string("100100"));
  table.setLeaf("isElitePVE", kind == CampaignType::Elite);
  table.setLeaf("isEpicPVE", kind == CampaignType::Epic);
  Global::Log("the boards of campaign kind " + std::to_string(kind));
  MenuMgr::Instance().PushMenu("LeagueBoardMenu", table.toValue(), "trans_pop");
}

// The map screen decides what going back means if it is there; otherwise the Mission menu is
// opened.
void ChapterSub::handleBack() {
  DisapearCloudsNow();
  auto& menus = MenuMgr::Instance();
  if (const auto screen = menus.getMenu("PVEMapMenu")) {
    screen->SendMenuMessage("handleBack");
    return;
  }
  menus.PushMenu("Mission", {}, "trans_horiz");
}

void ChapterSub::Update() {
  const float seconds = static_cast<float>(engine::clock::deltaTime());
  // The strip steps its pages itself, once a frame.
  list->Update();
  // Read again at each step, because a map may be won while the view is up: the band then grows by
  // one page.
  if (data) initCIndex = data->getFirstUnlockIndex();
  scrollstartX = 0;
  baseCloudRectW = float(initCIndex) * kPageWidth;
  // Taken after the strip has moved, so that the clouds keep to the pages in the same frame.
  baseCloudRectX = list->getOffset();
  for (const auto& cloud : coulds)
    if (cloud) cloud->Update();
  stepScore(seconds);
  lightBGtoRight->Update();
}

// This advances the fade as well, in addition to the step that Update makes.
void ChapterSub::UpdateLBbtnState() { stepScore(static_cast<float>(engine::clock::deltaTime())); }

// Fades the score with the map in view: normal, disapear, invisible, show and back to normal. A
// full fade takes one second. One that is turned round goes on from the alpha it has reached, so a
// page swiped back halfway through does not make the score jump.
void ChapterSub::stepScore(float seconds) {
  if (const auto map = currentMap()) {
    score->txt = map->score.newMapScore != 0 ? Global::NumSimlify(map->score.newMapScore) : " ";
    if (map->locked) {
      holdStripOver(unlockArea);
      if (LBState == normal || LBState == show) LBState = disapear;
    } else {
      holdStripOver({});
      if (LBState == disapear || LBState == invisible) LBState = show;
    }
  }
  // Enabled for every state first; only the fading out takes it back, so that a vanishing score
  // cannot be tapped.
  score->SetDisabled(false);
  switch (LBState) {
    case normal:
      LBAlpha = 1;
      score->SetVisible(true);
      break;
    case disapear:
      score->SetDisabled(true);
      score->SetVisible(true);
      if (LBAlpha > 0) LBAlpha -= seconds;
      if (LBAlpha <= 0) LBState = invisible;
      break;
    case show:
      score->SetVisible(true);
      if (LBAlpha < 1) LBAlpha = std::min(1.0f, LBAlpha + seconds);
      if (LBAlpha >= 1) LBState = normal;
      break;
    case invisible:
      score->SetVisible(false);
      break;
  }
  score_cup->SetVisible(score->isVisible());
  lightBGtoRight->SetVisible(score->isVisible());
}

// Both edges belong to a band, so a height right on a shared edge counts for the lower number. A
// height outside the bands gives 1.
int ChapterSub::getPOrderByY(float y) const {
  for (int band = 1; band <= kBands; ++band)
    if (float(eages[band - 1]) <= y && y <= float(eages[band])) return band;
  return 1;
}

void ChapterSub::acitveCloud(int index, int band, int mode) {
  const float speed = windDir == 1 ? engine::random::between(3, 16) : engine::random::between(-16, -3);
  // Callers work out bands modulo 3 and may pass 0, which stands for the last band.
  if (band == 0) band = kBands;
  if (band > kBands) band = 1;
  if (mode == kFirstPlacement)
    startX = engine::random::between(scrollstartX, baseCloudRectW - kCloudRoom);
  else
    startX = windDir == -1 ? baseCloudRectW + kRelaunchRight : scrollstartX - kRelaunchLeft;
  const float y = float(engine::random::range(eages[band - 1], eages[band]));
  if (index < 0 || index >= static_cast<int>(coulds.size()) || !coulds[index]) return;
  coulds[index]->parentCS = this;
  coulds[index]->reset_(startX, y, speed);
}

// Places two of the three clouds. The second index is 0 or 1 and so never cloud 2, and its band
// lies one or two further on, modulo 3. Example: a = 4 gives band 1, and c = 5 gives (0 + 1 + 2) %
// 3 = 0, which becomes the last band.
void ChapterSub::InitClouds() {
  const int a = roll();
  acitveCloud(2, a % 2 + 1, kFirstPlacement);
  const int b = roll(), c = roll();
  acitveCloud((b % 2 + 3) % 3, (a % 2 + c % 2 + 2) % 3, kFirstPlacement);
  canResetC = true;
}

void ChapterSub::resetClouds() {
  std::vector<int> resting;
  int lastBand = 1;
  for (int index = 0; index < static_cast<int>(coulds.size()); ++index) {
    if (coulds[index]->getState() != PVECloud::normal)
      resting.push_back(index);
    else
      lastBand = getPOrderByY(coulds[index]->rect.y);
  }
  const int b = roll();
  // With all clouds at rest two set out. The second differs from the first in index and in band,
  // as its offsets are 1 or 2 modulo 3.
  if (resting.size() == coulds.size()) {
    const int c = roll(), d = roll();
    acitveCloud(c % 3, d % 2 + 1, kRelaunch);
    const int e = roll(), f = roll();
    acitveCloud((c % 3 + e % 2 + 1) % 3, (d % 2 + f % 2 + 2) % 3, kRelaunch);
  } else if (!resting.empty() && b % 2 < static_cast<int>(resting.size())) {
    const int g = roll();
    // While a cloud still drifts, at most one more joins it, in another band than the drifting one
    // found last. With a single cloud at rest an odd b starts none, which varies the gaps.
    acitveCloud(resting[b % 2], (lastBand + g % 2 + 1) % 3, kRelaunch);
  }
  for (const auto& cloud : coulds)
    if (cloud->getState() == PVECloud::reset) cloud->setState(PVECloud::invisible);
}

// The clouds fade out and set out again two seconds later, while DisapearCloudsNow hides them at
// once and plans no return.
void ChapterSub::DisapearClouds() {
  for (const auto& cloud : coulds) cloud->setState(PVECloud::disapear);
  CoHelper::Instance().callAfter("chapterClouds", kCloudsAgain, guard([this] { resetClouds(); }));
}

void ChapterSub::DisapearCloudsNow() {
  for (const auto& cloud : coulds) {
    cloud->setState(PVECloud::invisible);
    cloud->SetVisible(false);
  }
}

void ChapterSub::Draw() {
  // A disabled view is still painted, but skips the other passes, so its widgets get no presses.
  if (disabled && !IsPaint()) return;
  {
    const GuiGroup clip(rect);
    list->Draw();
  }
  {
    // The group begins at the strip's offset, so the clouds' positions count from the first page
    // and move along with it.
    const GuiGroup band({rect.x + baseCloudRectX, rect.y, baseCloudRectW, rect.height});
    for (const auto& cloud : coulds)
      if (cloud) cloud->Draw();
  }
  const GuiGroup clip(rect);
  const GuiScope restore;
  Gui::setAlpha(Gui::color().a * LBAlpha);
  if (score->isVisible()) score->Draw();
  if (LBAlpha >= 1 && lightBGtoRight->isVisible()) lightBGtoRight->Draw();
  if (score_cup->isVisible()) score_cup->Draw();
  // The back button does not take part in the score's fade, so full alpha returns before it is
  // drawn.
  Gui::setAlpha(1);
  btnBack->Draw();
}

}  // namespace vellgard
