// One page of the campaign map screen: the map's art and title, its level markers, the pointer over the level to
// play, the key and key counter, and the lock page over a locked map.
#include "app/Datas.h"
#include "core/constants/World.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "march/March.h"
#include "pve/CampaignMarch.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

bool nearEnd(const PVEMap& map) {
  const auto current = map.CurrentLevel();
  if (!current) return true;
  const lItemPos pos = PVEManager::instance().GetLevelPos(*current);
  return pos == lItemPos::lastSecond || pos == lItemPos::end;
}

}  // namespace

ChapterSub* openChapterView() {
  const auto screen = MenuMgr::Instance().getMenu("PVEMapMenu");
  if (!screen) return nullptr;
  return screen->SendMenuMessage("chapterView").as<ChapterSub*>();
}

VG_DESCRIBE(PVEMapItem) {
  VG_FIELDS(maplayout, line, drop, bossAvata, leveDesc, TitleBG, Title, birdLabel, keyBoard, periodStatus, rewardPage,
            addition, keyItem, lockPage, levels, allianceBossLevel);
}

void PVEMapItem::Init() {
  Super::Init();
  keyBoard->Init();
  periodStatus->Init();
  rewardPage->parentMap = this;
  rewardPage->Init();
  addition->Init();
  moveDrop = 0;
  restBird();
  time = 0;
  curFrameIndex = 1;
  birdTextures.clear();
  for (int frame = 1; frame <= 4; ++frame)
    birdTextures.push_back(Picture::load("Textures/UI/PVE/pve_Bird" + std::to_string(frame)));
  baseRect = {0, 0, 140, 53.5f};
  if (levelNameLeast == 0) levelNameLeast = leveDesc->rect.width;
  keyItem->parentMap = this;
  keyItem->Init();
  for (const auto& marker : levels) marker->Init();
  allianceBossLevel->Init();
  bossLoaded = false;
}

Shared<PVEMap> PVEMapItem::previousMap() const {
  return map ? PVEManager::instance().getPreMap(map->Id, map->campaignType) : nullptr;
}

bool PVEMapItem::keyShowsNow() const { return map && map->showKey && nearEnd(*map); }

void PVEMapItem::SetRowData(const Value& data) {
  bossLoaded = false;
  map = data.as<Shared<PVEMap>>();
  if (!map) return;
  map->playKeyAnim = false;
  lockPage->parentMap = this;
  lockPage->Init();
  bossAvata->SetVisible(false);
  maplayout->image = Picture::find(map->bgImage);
  line->image = Picture::find(map->lineImage);
  auto& campaign = PVEManager::instance();
  lvlCount = static_cast<int>(map->levelIds.size());
  curChapter = campaign.GetPveChapter(map->curChapterId, map->campaignType);
  const int order = campaign.GetMapOrder(*map);
  const auto* period = campaign.GetPeriodChapterInfo();
  const bool periodName = curChapter && curChapter->isPeriodPVE && period;
  const std::string name = periodName ? period->GetName() : curChapter ? curChapter->Name() : "";
  Title->txt = fmt::format("{} ({}/{})", name, order + 1, curChapter ? curChapter->getMapCount() : 1);
  TitleBG->image = Picture::find(map->campaignType == CampaignType::Elite || map->campaignType == CampaignType::Epic
                                     ? "Textures/UI/PVE/PVEmap_Title2"
                                     : "Textures/UI/PVE/PVEmap_Title1");
  shakeTime = 0.6f;
  dtime = 0.6;
  if (const auto boss = map->BossLevel()) keyItem->SetPos(boss->x - 11.0f, boss->y + 18.0f);
  if (keyShowsNow()) {
    keyItem->showDelay = -1;
    keyItem->state = PVELock::showKey;
    keyItem->bFirstShow = false;
  } else {
    keyItem->SetVisible(false);
    keyItem->state = PVELock::invisible;
  }
  bindMarkers(true);
  keyBoard->setValue(map->curKeys, map->unlock_next_keys);
  bossLoaded = map->openAllianceBoss && map->allianceBossLoded;
  if (bossLoaded) {
    allianceBossLevel->parentMap = this;
    allianceBossLevel->SetData(map->allianceBossLevel);
  }
  UpdateUI();
}

void PVEMapItem::bindMarkers(bool settle) {
  for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
    const auto& marker = levels[index];
    marker->parentMap = this;
    if (!settle && map->showFadeIn) marker->showFadeInAnim = true;
    const auto level = index < lvlCount ? map->getLevelByOrder(index) : nullptr;
    marker->SetData(level);
    marker->SetVisible(level != nullptr);
    if (settle && level) marker->StopAnim();
  }
}

void PVEMapItem::UpdateData() {
  if (!map) return;
  bossAvata->SetVisible(false);
  lvlCount = static_cast<int>(map->levelIds.size());
  const auto current = map->CurrentLevel();
  const bool keyMoving = keyItem->state == PVELock::showKey || keyItem->state == PVELock::addKey;
  const bool keyStands = keyItem->state == PVELock::showKey || keyItem->state == PVELock::normal;
  // A key that a battle brought flies first: a standing key would otherwise be shown again, and the key that the
  // battle brought would never reach the counter.
  if (map->playKeyAnim && keyStands) {
    UpdateLockState(PVELock::addKey, 0);
    map->playKeyAnim = false;
  } else if (map->showKey && !keyMoving && keyItem->state != PVELock::normal && nearEnd(*map)) {
    if (current && PVEManager::instance().GetLevelPos(*current) == lItemPos::lastSecond)
      UpdateLockState(PVELock::showKey, 5);
    UpdateLockState(
        PVELock::showKey,
        current && (current->isBoss() || PVEManager::instance().GetLevelPos(*current) == lItemPos::end) ? 2.0f : 0.0f);
  } else if (!map->showKey && keyStands) {
    UpdateLockState(PVELock::invisible, 0);
  }
  shakeTime = 0.6f;
  dtime = 0.6;
  bindMarkers(false);
  bossLoaded = map->openAllianceBoss && map->allianceBossLoded;
  if (bossLoaded) {
    allianceBossLevel->parentMap = this;
    allianceBossLevel->Init();
    if (map->bossShowFirst && !map->bossShowed) {
      allianceBossLevel->showFadeInAnim = true;
      map->bossShowFirst = false;
      map->bossShowed = true;
    }
    allianceBossLevel->SetData(map->allianceBossLevel);
  }
  map->showFadeIn = false;
  UpdateUI();
}

// The plate under a level's name keeps its width from the page, and grows to hold a longer name whole.
void PVEMapItem::fitLevelName() { leveDesc->rect.width = std::clamp(leveDesc->GetWidth(), levelNameLeast, 600.0f); }

void PVEMapItem::UpdateUI() {
  if (!map) return;
  const auto previous = previousMap();
  if (previous) lockPage->UpdateKeyCount(previous->curKeys, previous->unlock_next_keys);
  ChapterSub* view = openChapterView();
  const auto chapterMap = curChapter ? curChapter->CurrentMap() : nullptr;
  if (chapterMap) {
    if (view) view->UpdateUntouchArea(lockPage->unlockButtonArea());
    lockPage->ShowKeyRelatedComponents(!(curChapter && curChapter->isPeriodPVE));
    const bool keysDone = previous && previous->hasAllKeys();
    const bool turnIsHere = previous && ((chapterMap == previous && !previous->locked) || chapterMap == map);
    if (curChapter->isPeriodPVE) {
      periodStatus->SetMap(map);
      rewardPage->SetMap(map);
      const bool ready = previous && !previous->locked && previous->passedAll;
      ready ? lockPage->btnUnlock->changeToBlue() : lockPage->btnUnlock->changeToGrey();
      lockPage->lockDesc->txt = Datas::getArString(ready ? "Pve.ClickToUnlock" : "Pve.UnlockAfterFinish");
    } else if (keysDone && turnIsHere) {
      lockPage->btnUnlock->changeToBlue();
      lockPage->lockDesc->txt = Datas::getArString("Pve.MapHint");
    } else if (previous && !previous->locked && !previous->CurrentLevel()) {
      lockPage->btnUnlock->changeToGreen();
      lockPage->lockDesc->txt = Datas::getArString("Pve.MapHintBuy");
    } else {
      lockPage->btnUnlock->changeToGrey();
      lockPage->lockDesc->txt = Datas::getArString("Pve.MapHint");
    }
  } else {
    lockPage->btnUnlock->changeToGrey();
  }
  if (map->locked && lockPage->curState == PVEUnlock::invisible) lockPage->curState = PVEUnlock::underShow;
  if (!map->locked && lockPage->curState == PVEUnlock::underShow) lockPage->curState = PVEUnlock::invisible;

  const auto current = map->CurrentLevel();
  if (!map->locked && current && current->showState == renderState::hilight) {
    drop->SetVisible(true);
    if (moveDrop == 0) {
      dropAlpha = 1;
      baseRect = current->isBoss() ? Rect{current->x + 50.0f, current->y - 50.0f, 70, 70}
                                   : Rect{current->x + 55.0f, current->y - 30.0f, 60, 60};
      drop->rect = baseRect;
    }
  } else {
    drop->SetVisible(moveDrop != 0);
  }
  leveDesc->SetVisible(false);
  if (const auto boss = map->BossLevel(); boss && map->showBossAvatar) {
    bossAvata->SetVisible(true);
    bossAvata->image = Picture::find(boss->kicon);
    // Beside the boss's marker, on whichever side has room, so that it covers neither the boss's castle nor what
    // stands at its edge (the alliance boss's head, the victory flag).
    constexpr float kMarkerWidth = 170, kGap = 4;
    const float right = boss->x + kMarkerWidth + kGap;
    const float left = boss->x - bossAvata->rect.width - kGap;
    bossAvata->rect.x =
        std::clamp(right + bossAvata->rect.width <= 640.0f ? right : left, 0.0f, 640.0f - bossAvata->rect.width);
    bossAvata->rect.y = std::max(boss->y + 24.0f, 140.0f);
  }
  keyBoard->State = PVEKeyBoard::normal;
  const auto march = campaignMarch();
  const std::int64_t marching = march ? march->levelId : -1;
  placeAddition(march, current);
  if (marching == -1 || marching / 1000 != map->Id) {
    if (!map->locked && current) {
      leveDesc->txt = current->Name();
      fitLevelName();
      leveDesc->SetVisible(current->showState == renderState::hilight);
      // Beside the foot of its marker, clear of the next level up the path, which climbs from its top; or under it
      // where the page has no room beside it. Either way it stays clear of the frame round the page.
      constexpr float kPageEdge = 640, kFrame = 14;
      const float beside = current->x + 150.0f, width = leveDesc->rect.width;
      const bool room = beside + width < kPageEdge - kFrame;
      leveDesc->rect.x = room ? beside : std::clamp(current->x - 24.0f, kFrame, kPageEdge - kFrame - width);
      leveDesc->rect.y = room ? current->y + 100.0f : current->y + 140.0f;
    }
    if (view) view->DisableTouch(false);
  } else if (const auto level = map->getLevelByid(marching)) {
    leveDesc->txt = level->Name();
    fitLevelName();
    if (level == current) drop->SetVisible(false);
    if (view) view->DisableTouch(true);
  }
  for (const auto& marker : levels) marker->btn->SetDisabled(map->locked || marker->btn->GetDisabled());
  if (bossLoaded) allianceBossLevel->btn->SetDisabled(map->locked);
}

// The campaigns number their levels alike: an elite march to a level of the first chapter's first map is no march to
// the level of that number on the normal campaign's map. Only a march of the map's own campaign counts.
Shared<MarchVO> PVEMapItem::campaignMarch() const {
  const int type = CampaignMarch::marchTypeOf(map->CampaignType(), false);
  const auto found = March::instance().getMarchListByFilter([type](const MarchVO& march) {
    return march.marchType == type && march.marchStatus != Constant::MarchStatus::INACTIVE;
  });
  return found.empty() ? nullptr : found.front();
}

void PVEMapItem::placeAddition(const Shared<MarchVO>& march, const Shared<PVELevel>& current) {
  const std::int64_t marching = march ? march->levelId : -1;
  const auto attacked = marching == -1 || marching / 1000 != map->Id ? nullptr : map->getLevelByid(marching);
  if (attacked) {
    const bool boss = attacked->isBoss();
    addition->SetVisible(true);
    addition->rect.x = float(attacked->x) + (boss ? 0 : 3);
    addition->rect.y = float(attacked->y) + (boss ? 66 : 42);
    addition->SetData(march, attacked);
    return;
  }
  addition->SetVisible(!map->locked && current);
  if (!addition->visible) return;
  addition->rect.x = float(current->x) + 5;
  addition->rect.y = float(current->y) + (current->isBoss() ? 77 : 45);
  addition->SetData(nullptr, current);
}

void PVEMapItem::UpdateLockState(PVELock::State state, float delay) {
  if (ChapterSub* view = openChapterView()) {
    view->DisapearClouds();
    if (state == PVELock::addKey) view->DisableTouch(true);
  }
  if (const auto boss = map ? map->BossLevel() : nullptr) keyItem->SetPos(boss->x - 11.0f, boss->y + 18.0f);
  if (state == PVELock::showKey && keyItem->bFirstShow) {
    keyItem->state = PVELock::showKey;
    keyItem->showDelay = delay;
    keyItem->bFirstShow = false;
    return;
  }
  keyItem->state = state;
}

void PVEMapItem::UnlockMap() {
  // The realm has opened the map once the lock begins to fall: a second tap on its button asks nothing more.
  if (lockPage->curState != PVEUnlock::underShow) return;
  const auto previous = previousMap();
  const auto chapterMap = curChapter ? curChapter->CurrentMap() : nullptr;
  if (previous && previous->hasAllKeys() && ((chapterMap == previous && !previous->locked) || chapterMap == map)) {
    const auto previousChapter = PVEManager::instance().GetPveChapter(previous->curChapterId, previous->campaignType);
    const bool period = previousChapter && previousChapter->isPeriodPVE;
    const auto played = guard([this](const Hash&) { PlayUnlockAnim(); });
    const ErrorFunc refused = afterRefusalDialog(guard([this, period](const std::string&, const std::string&) {
      if (!period) askWhetherOpen();
    }));
    if (map->campaignType == CampaignType::Elite)
      LoomNet::UnlockEliteMap(previous->Id, period, played, refused);
    else if (map->campaignType == CampaignType::Epic)
      LoomNet::UnlockEpicMap(previous->Id, period, played, refused);
    else
      LoomNet::UnlockMap(previous->Id, period, played, refused);
    return;
  }
  MenuMgr::Instance().PushMenu("PVEBuyKeyMenu", Value(Ref<PVEMapItem>(this)), "trans_pop");
}

// The realm would not open the map: the ruler's other device may have opened it already. The campaign's summary tells,
// and a map that the realm holds open loses its lock here as if it had opened now.
void PVEMapItem::askWhetherOpen() {
  if (!map) return;
  const Shared<PVEMap> shown = map;
  const auto told = guard([this, shown](const Hash& answer) {
    if (map != shown || !map->locked || lockPage->curState != PVEUnlock::underShow) return;
    const Hash status =
        answer.at("chapter_maps").child(std::to_string(shown->curChapterId)).child(std::to_string(shown->Id));
    if (status.child("unlocked_me").toInt() == 1) PlayUnlockAnim();
  });
  if (map->campaignType == CampaignType::Elite)
    LoomNet::GetPVEHistory_Elite(told);
  else if (map->campaignType == CampaignType::Epic)
    LoomNet::GetPVEHistory_Epic(told);
  else
    LoomNet::GetPVEHistory(told);
}

void PVEMapItem::PlayUnlockAnim() {
  // The page rows are reused from map to map, so each unlock plays the whole timeline from its start.
  lockPage->animDura = PVEUnlock::kTimeline;
  lockPage->curShotTime = 0;
  lockPage->curState = PVEUnlock::unlock;
  if (ChapterSub* view = openChapterView()) view->DisableTouch(true);
}

void PVEMapItem::UnlockData() {
  if (map) PVEManager::instance().Unlock({}, *map);
  if (ChapterSub* view = openChapterView()) view->DisableTouch(false);
}

void PVEMapItem::SetdropState(int state) {
  moveDrop = state;
  if (state == 1) drop->rect = {drop->rect.x + 20, drop->rect.y + 20, drop->rect.width - 40, drop->rect.height - 40};
  if (state == -1) drop->rect = {drop->rect.x - 10, drop->rect.y - 10, drop->rect.width + 20, drop->rect.height + 20};
}

void PVEMapItem::restBird() {
  constexpr int kFewestLoops = 4, kMostLoops = 9;
  const IdleSpell next = randomIdle(kFewestLoops, kMostLoops);
  loopTimesBird = next.loops;
  idleTimes = next.seconds;
  isPlaying = false;
  birdLabel->image = {};
  birdLabel->rect.x = float(engine::random::range(0, 400));
  birdLabel->rect.y = float(engine::random::range(100, 600));
}

void PVEMapItem::stepBird(float seconds) {
  constexpr Vec2 kDrift{-10, -12};
  constexpr float kFlap = 0.125f;
  if (!isPlaying && (idleTimes -= seconds) <= 0) isPlaying = true;
  if (!isPlaying) return;
  birdLabel->rect.x += kDrift.x * seconds;
  birdLabel->rect.y += kDrift.y * seconds;
  if (loopTimesBird < 1) {
    restBird();
    birdAlpha = 1;
    return;
  }
  if (loopTimesBird == 1) birdAlpha -= seconds;
  if ((time -= seconds) >= 0) return;
  ++curFrameIndex;
  if (curFrameIndex >= imgCount || curFrameIndex >= static_cast<int>(birdTextures.size())) {
    --loopTimesBird;
    curFrameIndex = loopTimesBird > 0 ? 2 : imgCount - 2;
  }
  time += kFlap;
  if (curFrameIndex - 1 < static_cast<int>(birdTextures.size())) birdLabel->image = birdTextures[curFrameIndex - 1];
}

void PVEMapItem::stepPointer(float seconds) {
  Rect& r = drop->rect;
  if (moveDrop == -1) {
    if (dropAlpha > 0) {
      dropAlpha -= 1.5f * seconds;
      r = {r.x + 20 * seconds, r.y + 20 * seconds, std::max(0.0f, r.width - 40 * seconds),
           std::max(0.0f, r.height - 40 * seconds)};
    } else {
      moveDrop = 0;
    }
  } else if (moveDrop == 1) {
    if (r.width < baseRect.width) {
      dropAlpha = std::min(1.0f, dropAlpha + 1.5f * seconds);
      r = {r.x - 30 * seconds, r.y - 30 * seconds, r.width + 60 * seconds, r.height + 60 * seconds};
    } else {
      moveDrop = 0;
    }
  } else if (visible) {
    // It breathes: in the first half of the period it draws in and brightens, in the second it swells from its rest
    // size and fades a little. Slowly enough to step at the ambient pace, with the clouds.
    seconds = engine::clock::ambientDeltaTime();
    dtime += seconds;
    if (dtime > 2 * shakeTime) dtime -= 2 * shakeTime;
    if (dtime < shakeTime) {
      dropAlpha += 0.5f * seconds;
      r = {r.x + 15 * seconds, r.y + 15 * seconds, r.width - 30 * seconds, r.height - 30 * seconds};
    } else {
      if (r.width < baseRect.width) r = baseRect;
      dropAlpha -= 0.5f * seconds;
      r = {r.x - 15 * seconds, r.y - 15 * seconds, r.width + 30 * seconds, r.height + 30 * seconds};
    }
  }
}

void PVEMapItem::Update() {
  if (!map) return;
  addition->Update();
  const PVELock::State before = keyItem->state;
  keyItem->Update();
  if (before == PVELock::addDone) keyBoard->setValue(map->curKeys, map->unlock_next_keys);
  keyBoard->Update();
  lockPage->Update();
  if (curChapter && curChapter->isPeriodPVE) periodStatus->Update();
  for (int index = 0; index < lvlCount && index < static_cast<int>(levels.size()); ++index) levels[index]->Update();
  if (map->openAllianceBoss && bossLoaded) allianceBossLevel->Update();
  stepPointer(frameSeconds());
  // A bird now and then crosses the map, slowly enough to step at the ambient pace, with the clouds and the pointer:
  // it comes and goes at those steps too.
  if (const float ambient = engine::clock::ambientDeltaTime(); ambient > 0) stepBird(ambient);
}

void PVEMapItem::Draw() {
  if (!map) return;
  const GuiScope scope;
  const WidgetGroup group(*this);
  drawAll(maplayout, line);
  if (!map->locked) addition->TakeTap();
  for (int index = 0; index < lvlCount && index < static_cast<int>(levels.size()); ++index) levels[index]->Draw();
  if (map->openAllianceBoss && bossLoaded) allianceBossLevel->Draw();
  // The pointer hangs above its level's icon, so it goes over the markers: the next level up the path must not
  // hide it.
  if (!map->locked && drop->visible) {
    const GuiScope pointer;
    Gui::setAlpha(std::clamp(dropAlpha, 0.0f, 1.0f));
    drop->Draw();
  }
  if (!map->locked) addition->Draw();
  if (birdLabel->image) {
    const GuiScope bird;
    Gui::setAlpha(std::clamp(birdAlpha, 0.0f, 1.0f));
    birdLabel->Draw();
  }
  if (bossAvata->visible) bossAvata->Draw();
  if (leveDesc->visible) leveDesc->Draw();
  if (curChapter && curChapter->isPeriodPVE)
    periodStatus->Draw();
  else
    keyBoard->Draw();
  drawAll(TitleBG, Title);
  keyItem->Draw();
  if (curChapter && curChapter->isPeriodPVE && PVEManager::instance().NeedShowRewardPage(*map))
    rewardPage->Draw();
  else if (map->locked)
    lockPage->Draw();
}

void PVEMapItem::Clear() {
  // The realm opened the map as its lock began to fall: a screen closed before the lock is gone still opens it in the
  // campaign, or it would stand locked behind a lock that the realm will not open again.
  if (map && lockPage->falling()) PVEManager::instance().Unlock({}, *map);
  for (const auto& marker : levels) marker->SetData(nullptr);
  lockPage->Clear();
  map = nullptr;
}

}  // namespace vellgard
