// A level's marker: hidden, locked under a padlock, unlocking, highlighted as the next to play, being won, or won
// with its flag; a tap opens the story once, then the march screen.
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "engine/world/Camera.h"
#include "engine/world/Codecs.h"
#include "march/March.h"
#include "pve/PVEManager.h"
#include "pve/StoryNode.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// The unlocking runs on partialdur, which counts down from here in seconds. Nothing moves until
// 2.8, the padlock shakes from 2.55 to 1.75, flashes until 1.65, then spins and fades, and the
// icon brightens from 1 down. The end comes at lockEndDur: at -3 the whole takes 7.8 s, at -1.1 it
// takes 5.9 s.
constexpr float kUnlockStart = 4.8f;
// A first show counts down from the same start to this value, so it begins after about five
// seconds.
constexpr float kFirstShowWait = -0.2f;
// Added to the name of a level's icon, this gives the name of its bright picture.
constexpr const char* kBright = "_Brilliant";

float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

}  // namespace

VG_DESCRIBE(PVELevelItem) {
  VG_FIELDS(btn, locklbl, victFlag, headInMap, lblRemainTime, lockFlash, particleTemplate, mat);
}

// Draws a new number of waves and a new pause, so that the flag does not wave in a fixed rhythm.
// Update counts the pause down before it calls waveFlag again.
void PVELevelItem::restFlag() {
  constexpr int kFewestWaves = 2, kMostWaves = 4;
  const IdleSpell next = randomIdle(kFewestWaves, kMostWaves);
  loopTimesFlag = next.loops;
  idleTimes = next.seconds;
  isPlaying = false;
}

// Shows the next frame of the flag when its time is up, at most one per call. Once the waves are
// spent it puts the still flag back and starts the next pause.
void PVELevelItem::waveFlag(float seconds) {
  constexpr float kWaveFrame = 1.0f / 6;
  if (loopTimesFlag < 1) {
    restFlag();
    victFlag->image = Picture::find("Textures/UI/PVE/pve_flag");
    return;
  }
  if ((time -= seconds) >= 0) return;
  ++curFrameIndex;
  if (curFrameIndex >= imgCount || curFrameIndex >= static_cast<int>(flagTextures.size())) {
    --loopTimesFlag;
    // A further wave starts again at frame 2. After the last one the index stays at the end, and
    // the next call goes into the resting branch above.
    curFrameIndex = loopTimesFlag > 0 ? 2 : imgCount;
  }
  time += kWaveFrame;
  if (curFrameIndex < static_cast<int>(flagTextures.size())) victFlag->image = flagTextures[curFrameIndex - 1];
}

// The top left corner moves by half of what the size loses, so the padlock shrinks about its
// centre. From {35, 40, 90, 120}, half a second gives {46.25, 55, 67.5, 90}, and the centre stays
// at (80, 100).
void PVELevelItem::closeInLock(float seconds) {
  constexpr float kShrinkX = 45, kShrinkY = 60;
  Rect& lock = locklbl->rect;
  lock = {lock.x + kShrinkX / 2 * seconds, lock.y + kShrinkY / 2 * seconds, lock.width - kShrinkX * seconds,
          lock.height - kShrinkY * seconds};
}

// At most one burst is alive per marker, so stepState may call this again and again while the icon
// is still faint. The burst hangs under the camera's node, so without a camera there is none.
void PVELevelItem::startBurst() {
  if (particalIns || !customCamera || particleTemplate.empty()) return;
  particalIns = Ref<Node>(&engine::templates::instantiate(particleTemplate, &customCamera->node()));
}

// The reference is cleared along with the node, because startBurst does nothing while one is held.
void PVELevelItem::letBurstGo() {
  if (particalIns) engine::destroy(particalIns.get());
  particalIns = {};
  showUnlockPartical = false;
}

void PVELevelItem::drawBurst() const {
  constexpr Rect kAround{-45, -50, 240, 200};
  // The camera is rendered by hand, and on the repaint pass alone, so other passes of the
  // interface cost no filming.
  if (!showUnlockPartical || !customCamera || !renderTex || !Gui::isRepaint()) return;
  customCamera->render();
  engine::Paint paint;
  if (mat) paint.color = mat->color();
  Gui::picture({rect.x + kAround.x, rect.y + kAround.y, kAround.width, kAround.height}, film_, paint);
}

void PVELevelItem::Init() {
  flashShow = false;
  letBurstGo();
  flagAlpha = 1;
  restFlag();
  time = 0;
  curFrameIndex = 1;
  targetAlpha = 0;
  showFadeInAnim = false;
  // The frames are loaded once and kept when Init runs again.
  if (flagTextures.empty())
    for (int frame = 1; frame <= imgCount; ++frame)
      flagTextures.push_back(Picture::find("Textures/UI/PVE/pve_flag" + std::to_string(frame)));
  iconLook_.reset(*btn);
  lockLook_.reset(*locklbl);
}

// Uses the icon's current rect and flagEndY, so both must be set first. With the icon at x 10 and
// 100 wide, the flag goes to x 60, or to 70 for a boss.
void PVELevelItem::placeFlag() {
  victFlag->rect.x = btn->rect.x + btn->rect.width - (m_data && m_data->isBoss() ? 40 : 50);
  victFlag->rect.y = flagEndY;
}

// Sets the marker up for a level. The icon gets its final size first, then the flag's and the
// shakes' resting places are taken from it, then the state is entered and the fade-in may enlarge
// the rects. Taking those places any later would record the enlarged ones.
void PVELevelItem::SetData(const Shared<PVELevel>& level) {
  showTime = false;
  partialdur = kUnlockStart;
  lockEndDur = -3;
  // The camera that films the burst of a new level, into a texture of twice the pixels of the burst's place.
  const Node* filming = engine::scene::find("TestCamera");
  customCamera = filming ? Ref<engine::Camera>(filming->get<engine::Camera>()) : Ref<engine::Camera>();
  // The camera is found by name, so markers share it and its texture; a texture is made only if
  // the camera has none yet.
  if (customCamera && !customCamera->target) customCamera->target = engine::Texture::renderTarget(480, 400);
  if (customCamera && customCamera->target != renderTex) {
    renderTex = customCamera->target;
    film_ = Picture(renderTex, "pve_burst_film");
  }
  m_data = level;
  // Without a level the marker stays inert: Update, Draw and the tap handlers return at once.
  if (!level) return;
  if (level->isAllianceBoss() && level->lastTime > 0) {
    showTime = true;
    lblRemainTime->txt = Global::timeFormatStr(level->lastTime);
  }
  headInMap->SetVisible(!level->headInMap.empty());
  if (!level->headInMap.empty()) headInMap->image = Picture::find(level->headInMap);
  pos = PVEManager::instance().GetLevelPos(*level);
  curState = level->showState;
  SetVisible(true);
  btn->SetDisabled(false);
  victFlag->SetVisible(false);
  lockAlpha = 1;
  btn->image = Picture::find(level->Icon);
  const Rect icon = iconLook_.reset(*btn).rect;
  if (level->isBoss() || level->isAllianceBoss()) {
    constexpr float kBossGrowth = 24;
    // A boss's icon grows by 24 in both directions. It moves left by half of that and up by all of
    // it, so it stays centred and its bottom edge does not move.
    btn->rect = {icon.x - kBossGrowth / 2, icon.y - kBossGrowth, icon.width + kBossGrowth, icon.height + kBossGrowth};
  }
  flagEndY = btn->rect.y + 4;
  lockLook_.reset(*locklbl);
  locklbl->rotateAngle = 0;
  locklbl->SetVisible(false);
  OriginalPos = {btn->rect.x, btn->rect.y};
  lOriginalPos = {locklbl->rect.x, locklbl->rect.y};
  flashShow = false;
  // A long remaining time stays on the page, whichever side of it the boss stands.
  constexpr float kPageWidth = 640;
  lblRemainTime->rect.x = std::min(20.0f, kPageWidth - rect.x - lblRemainTime->rect.width);
  // A march id of nought means that no march was found, and the id already on the level is left
  // alone.
  if (const int march = March::instance().getPVEMarchIdByLevel(level->Id)) level->marchId = march;
  // The story flag is read at the moment of the tap and not now, so a story shown in the meantime
  // counts.
  btn->OnClick = guard([this] { m_data && m_data->isStoryShow ? OnMarchMenu() : OnOpenStory(); });
  rect.x = static_cast<float>(level->x);
  rect.y = static_cast<float>(level->y);
  enterState();
  // The fade-in starts 60 larger on each side. Update takes this back at 90 per second while the
  // opacity rises by 1.5 per second, so both are done after about two thirds of a second.
  if (showFadeInAnim) {
    constexpr float kGrow = 60;
    for (Rect* grown : {&btn->rect, &locklbl->rect})
      *grown = {grown->x - kGrow, grown->y - kGrow, grown->width + 2 * kGrow, grown->height + 2 * kGrow};
  }
  targetAlpha = 0;
  flagHoldTime = 0.8f;
  dirX = randomSign();
  dirY = randomSign();
  ldirX = randomSign();
  ldirY = randomSign();
  // One step is run at once, so that visibility, pictures and the disabled button fit the state
  // before the first drawing.
  Update();
}

// Does what is needed once on entering a state; stepState does the rest bit by bit.
void PVELevelItem::enterState() {
  switch (curState) {
    case renderState::unlock:
      // The icon's brightness starts at the value that Draw gives a locked icon, 0.35 for an
      // opacity of 0.8, so it does not jump when the unlocking begins.
      iconBlack = iconAlpha <= 0.8f ? iconAlpha - 0.45f : iconAlpha;
      // The marker at the end position finishes its unlocking sooner.
      if (pos == lItemPos::end) lockEndDur = -1.1f;
      if (parentMap) parentMap->SetdropState(0);
      // The pages hold still and the clouds clear while the padlock bursts.
      if (ChapterSub* view = openChapterView()) {
        view->DisableTouch(true);
        view->DisapearClouds();
      }
      break;
    case renderState::firstshow:
      iconAlpha = lockAlpha = 0;
      break;
    case renderState::h2normal:
      btn->image = Picture::find(m_data->Icon + kBright);
      rgbRateH2N = 1;
      // A drop state of -1 is already the wanted one and is not set again.
      if (parentMap && parentMap->moveDrop != -1) {
        parentMap->SetdropState(-1);
        parentMap->dropAlpha = 1;
      }
      break;
    default:
      break;
  }
}

// Cuts a running animation short by going straight to the state it leads to. None of the three
// results is a starting state of a later test, so at most one of them applies.
void PVELevelItem::StopAnim() {
  if (!m_data) return;
  if (curState == renderState::firstshow) {
    curState = renderState::locked;
    letBurstGo();
    lockLook_.reset(*locklbl);
  }
  if (curState == renderState::unlock) {
    curState = renderState::hilight;
    partialdur = kUnlockStart;
    // Entering the unlock state stopped the touches of the chapter view, so they must be given
    // back here too, or the pages would stay still.
    if (ChapterSub* view = openChapterView()) view->DisableTouch(false);
  }
  if (curState == renderState::h2normal) {
    curState = renderState::normal;
    if (parentMap) parentMap->moveDrop = 0;
    btn->image = Picture::find(m_data->isBoss() ? m_data->Icon + kBright : m_data->Icon);
    if (!m_data->isBoss()) iconLook_.reset(*btn);
    placeFlag();
  }
  // The settled state is stored on the level, so that the next SetData does not play the animation
  // again.
  m_data->showState = curState;
}

// Moves the current state on by one step and changes to the next when it is done. The early
// returns, for a hidden level and for the two waits, also skip the bookkeeping after the switch.
void PVELevelItem::stepState(float seconds) {
  switch (curState) {
    case renderState::invisible:
      SetVisible(false);
      return;
    case renderState::firstshow: {
      btn->SetDisabled(true);
      if (partialdur > kFirstShowWait) {
        partialdur -= seconds;
        return;
      }
      if (iconAlpha <= 0.1f) startBurst();
      constexpr Rect kLockFromAbove{35, 40, 90, 120};
      constexpr float kStillClosing = 45, kClosed = 50;
      // The first show has three stages. The icon fades in past 0.6 at 0.4 per second, 1.5 s from
      // nothing; the padlock then fades in for half a second while it shrinks from 90 to about
      // 67.5 wide; last it closes in until it is narrower than 50, about 0.4 s more.
      if (iconAlpha <= 0.6f) {
        lockAlpha = 0;
        iconAlpha += 0.4f * seconds;
        locklbl->rect = kLockFromAbove;
      } else if (lockAlpha <= 1) {
        lockAlpha += 2 * seconds;
        if (locklbl->rect.width >= kStillClosing) closeInLock(seconds);
      } else if (locklbl->rect.width >= kClosed) {
        closeInLock(seconds);
      } else {
        letBurstGo();
        lockLook_.reset(*locklbl);
        curState = renderState::locked;
      }
      locklbl->SetVisible(true);
      showUnlockPartical = bool(particalIns);
      break;
    }
    case renderState::locked:
      // Draw turns this opacity into a brightness of 0.35, which makes a locked icon look dark.
      iconAlpha = 0.8f;
      locklbl->SetVisible(true);
      btn->SetDisabled(true);
      break;
    case renderState::unlock: {
      locklbl->SetVisible(true);
      btn->SetDisabled(true);
      partialdur -= seconds;
      if (partialdur > 2.8f) return;
      if (iconAlpha < 0.4f) iconAlpha = 0.8f;
      const float c = partialdur;
      // The countdown falls, so the lowest limits are tested first; in another order an earlier
      // stage would catch the later ones.
      if (c <= lockEndDur) {
        partialdur = kUnlockStart;
        // The touches stopped by enterState are given back when the unlocking ends.
        if (ChapterSub* view = openChapterView()) view->DisableTouch(false);
        curState = renderState::hilight;
        // The level gets its new state before the map is told to update itself.
        m_data->showState = curState;
        if (parentMap) {
          parentMap->UpdateUI();
          if (parentMap->moveDrop != 1) {
            parentMap->SetdropState(1);
            parentMap->dropAlpha = 0;
          }
        }
      } else if (c <= 1 && lockAlpha <= 0) {
        // The icon waits until the padlock has faded. That takes 0.625 s at 1.6 per second, from
        // 1.65 down to about 1.03, so it is normally gone just before this stage. The opacity
        // fills up first, then the bright picture comes and the brightness follows.
        iconAlpha = std::min(1.0f, iconAlpha + seconds);
        if (iconAlpha >= 1) {
          btn->image = Picture::find(m_data->Icon + kBright);
          iconBlack = std::min(1.0f, iconBlack + 1.3f * seconds);
        }
      } else if (c <= 1.65f) {
        flashShow = false;
        if (lockAlpha > 0) {
          constexpr float kSpin = 600, kGrowth = 180;
          locklbl->SetVisible(true);
          locklbl->rotateAngle += kSpin * seconds;
          // The corner moves back by half the growth, so the padlock spins and swells about its
          // centre.
          locklbl->rect = {locklbl->rect.x - kGrowth / 2 * seconds, locklbl->rect.y - kGrowth / 2 * seconds,
                           locklbl->rect.width + kGrowth * seconds, locklbl->rect.height + kGrowth * seconds};
          lockAlpha -= 1.6f * seconds;
        } else {
          lockAlpha = 0;
        }
      } else if (c < 1.75f) {
        // For about a tenth of a second Draw shows the flash picture in place of the padlock.
        flashShow = true;
      } else if (c < 2.55f) {
        constexpr Vec2 kLockShake{2.4f, 2};
        shake(locklbl->rect, lOriginalPos, kLockShake, ldirX, ldirY, lMaxOS);
      }
      break;
    }
    case renderState::hilight:
      iconAlpha = 1;
      btn->image = Picture::find(m_data->Icon + kBright);
      locklbl->SetVisible(false);
      btn->SetDisabled(false);
      break;
    case renderState::h2normal:
      victFlag->SetVisible(true);
      // The hold time runs from 0.8 down to -0.8, 1.6 s in all. Above nought the flag waits
      // unseen, 60 above its place; then it drops while the icon shakes, and from -0.6 the bright
      // icon darkens.
      flagHoldTime -= seconds;
      if (flagHoldTime > 0) {
        flagAlpha = 0;
        victFlag->rect.y = flagEndY - 60;
        iconAlpha = 1;
        break;
      }
      if (flagHoldTime > -0.6f)
        shake(btn->rect, OriginalPos, {1.8f, 1.5f}, dirX, dirY, MaxOS);
      else
        rgbRateH2N = std::max(0.0f, rgbRateH2N - 0.5f * seconds);
      flagAlpha = std::min(1.0f, flagAlpha + 2 * seconds);
      // The flag falls faster the lower it is: at y 10 its speed is 160 per second, at y 40 it is
      // 280. The clamp stops it at flagEndY.
      accFlag = 4 * victFlag->rect.y + 120;
      victFlag->rect.y = std::clamp(victFlag->rect.y + accFlag * seconds, 0.0f, flagEndY);
      if (flagHoldTime < -0.8f) {
        btn->image = Picture::find(m_data->isBoss() ? m_data->Icon + kBright : m_data->Icon);
        // The shake may leave the icon off its place, so it is put back before the state changes.
        btn->rect.x = OriginalPos.x;
        btn->rect.y = OriginalPos.y;
        curState = renderState::normal;
      }
      break;
    case renderState::normal:
      iconAlpha = 1;
      locklbl->SetVisible(false);
      btn->SetDisabled(false);
      // An alliance boss has neither story nor flag, so its tap replaces the one set by SetData.
      if (m_data->isAllianceBoss()) btn->OnClick = guard([this] { OnAllianceBoss(); });
      victFlag->SetVisible(!m_data->isAllianceBoss());
      placeFlag();
      flagAlpha = 1;
      break;
  }
  // The state on the level only moves forward in the order of the enumeration; a step never takes
  // it back.
  if (m_data->showState < curState) m_data->showState = curState;
  if (m_data->isAllianceBoss()) {
    // An alliance boss is hidden as soon as less than one second of its time is left.
    SetVisible(m_data->lastTime >= 1);
    lblRemainTime->txt = m_data->lastTime >= 1 ? Global::timeFormatStr(m_data->lastTime) : "";
  }
}

void PVELevelItem::Update() {
  if (!m_data) return;
  const float seconds = frameSeconds();
  // A won level's flag waves now and then, at the ambient pace, with the clouds and the pointer.
  const float ambient = engine::clock::ambientDeltaTime();
  // The pause counts down only while the flag rests, and an ambient time of nought stops both the
  // pause and the waving.
  if (ambient > 0 && !isPlaying && (idleTimes -= ambient) <= 0) isPlaying = true;
  if (ambient > 0 && isPlaying && victFlag->visible) waveFlag(ambient);
  if (showFadeInAnim) {
    constexpr float kScaleSpeed = 90;
    const Rect& iconRest = iconLook_.rect();
    btn->rect = {btn->rect.x + kScaleSpeed * seconds, btn->rect.y + kScaleSpeed * seconds,
                 std::max(iconRest.width, btn->rect.width - 2 * kScaleSpeed * seconds),
                 std::max(iconRest.height, btn->rect.height - 2 * kScaleSpeed * seconds)};
    // The padlock closes in on its place with the icon.
    Rect& lock = locklbl->rect;
    const Rect& lockRest = lockLook_.rect();
    lock = {std::min(lockRest.x, lock.x + kScaleSpeed * seconds), std::min(lockRest.y, lock.y + kScaleSpeed * seconds),
            std::max(lockRest.width, lock.width - 2 * kScaleSpeed * seconds),
            std::max(lockRest.height, lock.height - 2 * kScaleSpeed * seconds)};
    targetAlpha += 1.5f * seconds;
    if (targetAlpha > 1) {
      showFadeInAnim = false;
      btn->rect.width = std::max(btn->rect.width, iconRest.width);
    }
  }
  stepState(seconds);
}

void PVELevelItem::Draw() {
  if (!visible || !m_data) return;
  const GuiScope scope;
  // The burst comes before the group is opened, because it is placed in the page's coordinates; it
  // also lies beneath the icon this way.
  drawBurst();
  const WidgetGroup group(*this);
  const float a = showFadeInAnim ? targetAlpha : iconAlpha;
  // Up to an opacity of 0.8 the icon is darkened by 0.45, so 0.8 gives 0.35 and anything below
  // 0.45 is black after the clamp. Unlocking and being won bring their own brightness instead.
  float g = iconAlpha <= 0.8f ? iconAlpha - 0.45f : iconAlpha;
  if (curState == renderState::unlock) g = iconBlack;
  if (curState == renderState::h2normal) g = rgbRateH2N;
  g = std::clamp(g, 0.0f, 1.0f);
  Gui::setColor({g, g, g, std::clamp(a, 0.0f, 1.0f)});
  btn->Draw();
  // The icon's tint is taken off again, or the time and the head would be darkened with it.
  Gui::setColor(Color::white());
  if (showTime) lblRemainTime->Draw();
  if (headInMap->visible) headInMap->Draw();
  Gui::setAlpha(std::clamp(showFadeInAnim ? targetAlpha : lockAlpha, 0.0f, 1.0f));
  if (flashShow && lockFlash)
    drawTexture(lockFlash, locklbl->rect.x - 15, locklbl->rect.y - 15, 64, 80);
  else if (locklbl->visible)
    locklbl->Draw();
  Gui::setAlpha(std::clamp(flagAlpha, 0.0f, 1.0f));
  if (victFlag->visible && !m_data->isAllianceBoss()) victFlag->Draw();
}

void PVELevelItem::OnOpenStory() {
  if (!m_data) return;
  // Low-end devices go straight to the march without the story being marked as shown, so their
  // next tap takes the same way.
  if (Datas::Instance().getDeviceInfo().LowendDevices()) return OnMarchMenu();
  // The mark is set before the guides are looked at, so a level without a story counts as shown
  // too.
  m_data->isStoryShow = true;
  if (!m_data->Guides || m_data->Guides.size() == 0) return OnMarchMenu();
  // The story menu receives the march screen as its end function, which is how the tap still leads
  // to the march.
  const Hash story{{"narratives", m_data->Guides},
                   {"endFunc", Hash{{"endFunc", ClickAction(guard([this] { OnMarchMenu(); }))}}},
                   {"NodeType", Hash{{"NodeType", static_cast<int>(StoryNodeType::pveLevel)}}},
                   {"param", Hash{{"Id", m_data->Id}}}};
  MenuMgr::Instance().PushMenu("StoryMenu", story, "trans_immediate");
  btn->OnClick = guard([this] { OnMarchMenu(); });
}

void PVELevelItem::OnMarchMenu() {
  if (!m_data) return;
  // A boss of the time-period campaign has its drop limits asked for first, and the march menu
  // opens when the answer comes. Other levels open it at once.
  if (m_data->isBoss() && m_data->campaignType == CampaignType::Period) {
    const auto map = PVEManager::instance().GetMapByID(m_data->curMapID, m_data->campaignType);
    if (!map) return;
    const Params fields{std::to_string(m_data->curMapID), std::to_string(m_data->Id), std::to_string(map->curChapterId),
                        std::to_string(m_data->campaignType)};
    LoomNet::reqUpdateTimePeriodLimit(fields, guard([this](const Hash& answer) {
                                        const Hash limits = answer.child("drop_limit");
                                        // Limits are taken over only if there are at most two; the
                                        // menu opens either way.
                                        if (limits && limits.size() <= 2) m_data->readDropLimits(limits);
                                        MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(m_data), "trans_pop");
                                      }));
    return;
  }
  MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(m_data), "trans_pop");
}

void PVELevelItem::OnAllianceBoss() {
  if (!m_data) return;
  auto& menus = MenuMgr::Instance();
  // The map's id is the level's id without its last three digits, so level 12005 belongs to map
  // 12.
  const int mapId = static_cast<int>(m_data->Id / 1000);
  // An open campaign menu gets a message with the map and the campaign type; otherwise the menu is
  // pushed with the map's id alone.
  if (const auto campaign = menus.openMenu("CampaignMenu"))
    campaign->SendMenuMessage("popAllianceMenu", Hash{{"mapId", mapId}, {"campaignType", m_data->campaignType}});
  else
    menus.PushMenu("CampaignMenu", mapId, "trans_immediate");
}

}  // namespace vellgard
