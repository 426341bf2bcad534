// A level's marker: hidden, locked under a padlock, unlocking, highlighted as the next to play, being won, or won
// with its flag; a tap opens the story once, then the march screen.
#include "app/Datas.h"
#include "core/Global.h"
#include "march/March.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr float kUnlockStart = 4.8f;
constexpr float kFirstShowWait = -0.2f;
constexpr const char* kBright = "_Brilliant";

float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

}  // namespace

VG_DESCRIBE(PVELevelItem) { VG_FIELDS(btn, locklbl, victFlag, headInMap, lblRemainTime); }

void PVELevelItem::Init() {
  flagAlpha = 1;
  targetAlpha = 0;
  showFadeInAnim = false;
  if (iconRest_.width == 0) {
    iconRest_ = btn->rect;
    lockRest_ = locklbl->rect;
  }
}

void PVELevelItem::placeFlag() {
  victFlag->rect.x = btn->rect.x + btn->rect.width - (m_data && m_data->isBoss() ? 40 : 50);
  victFlag->rect.y = flagEndY;
}

void PVELevelItem::SetData(const Shared<PVELevel>& level) {
  showTime = false;
  partialdur = kUnlockStart;
  lockEndDur = -3;
  m_data = level;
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
  btn->rect = iconRest_;
  if (level->isBoss() || level->isAllianceBoss()) {
    constexpr float kBossGrowth = 24;
    btn->rect = {iconRest_.x - kBossGrowth / 2, iconRest_.y - kBossGrowth, iconRest_.width + kBossGrowth,
                 iconRest_.height + kBossGrowth};
  }
  flagEndY = btn->rect.y + 4;
  locklbl->rect = lockRest_;
  locklbl->SetVisible(false);
  if (const int march = March::instance().getPVEMarchIdByLevel(level->Id)) level->marchId = march;
  btn->OnClick = guard([this] { m_data && m_data->isStoryShow ? OnMarchMenu() : OnOpenStory(); });
  rect.x = static_cast<float>(level->x);
  rect.y = static_cast<float>(level->y);
  enterState();
  if (showFadeInAnim) {
    constexpr float kGrow = 60;
    btn->rect = {btn->rect.x - kGrow, btn->rect.y - kGrow, btn->rect.width + 2 * kGrow, btn->rect.height + 2 * kGrow};
  }
  targetAlpha = 0;
  flagHoldTime = 0.8f;
  Update();
}

void PVELevelItem::enterState() {
  switch (curState) {
    case renderState::unlock:
      iconBlack = iconAlpha <= 0.8f ? iconAlpha - 0.45f : iconAlpha;
      if (pos == lItemPos::end) lockEndDur = -1.1f;
      if (parentMap) parentMap->SetdropState(0);
      break;
    case renderState::firstshow:
      iconAlpha = lockAlpha = 0;
      break;
    case renderState::h2normal:
      btn->image = Picture::find(m_data->Icon + kBright);
      rgbRateH2N = 1;
      if (parentMap && parentMap->moveDrop != -1) {
        parentMap->SetdropState(-1);
        parentMap->dropAlpha = 1;
      }
      break;
    default:
      break;
  }
}

void PVELevelItem::StopAnim() {
  if (!m_data) return;
  if (curState == renderState::firstshow) curState = renderState::locked;
  if (curState == renderState::unlock) {
    curState = renderState::hilight;
    partialdur = kUnlockStart;
  }
  if (curState == renderState::h2normal) {
    curState = renderState::normal;
    if (parentMap) parentMap->moveDrop = 0;
    btn->image = Picture::find(m_data->isBoss() ? m_data->Icon + kBright : m_data->Icon);
    btn->rect = m_data->isBoss() ? btn->rect : iconRest_;
    placeFlag();
  }
  m_data->showState = curState;
}

void PVELevelItem::stepState(float seconds) {
  switch (curState) {
    case renderState::invisible:
      SetVisible(false);
      return;
    case renderState::firstshow:
      btn->SetDisabled(true);
      locklbl->SetVisible(true);
      if (partialdur > kFirstShowWait) {
        partialdur -= seconds;
        return;
      }
      if (iconAlpha <= 0.6f) {
        lockAlpha = 0;
        iconAlpha += 0.4f * seconds;
      } else if (lockAlpha <= 1) {
        lockAlpha += 2 * seconds;
      } else {
        curState = renderState::locked;
      }
      break;
    case renderState::locked:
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
      if (c <= lockEndDur) {
        partialdur = kUnlockStart;
        curState = renderState::hilight;
        m_data->showState = curState;
        if (parentMap) {
          parentMap->UpdateUI();
          if (parentMap->moveDrop != 1) {
            parentMap->SetdropState(1);
            parentMap->dropAlpha = 0;
          }
        }
      } else if (c <= 1 && lockAlpha <= 0) {
        iconAlpha = std::min(1.0f, iconAlpha + seconds);
        if (iconAlpha >= 1) {
          btn->image = Picture::find(m_data->Icon + kBright);
          iconBlack = std::min(1.0f, iconBlack + 1.3f * seconds);
        }
      } else if (c <= 1.65f) {
        locklbl->rotateAngle += 600 * seconds;
        lockAlpha = std::max(0.0f, lockAlpha - 1.6f * seconds);
        locklbl->rect = {locklbl->rect.x - 45 * seconds, locklbl->rect.y - 45 * seconds,
                         locklbl->rect.width + 90 * seconds, locklbl->rect.height + 90 * seconds};
      } else if (c < 2.55f) {
        locklbl->rect.x = lockRest_.x + 2 * std::sin(c * 60);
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
      flagHoldTime -= seconds;
      if (flagHoldTime > 0) {
        flagAlpha = 0;
        victFlag->rect.y = flagEndY - 60;
        iconAlpha = 1;
        break;
      }
      if (flagHoldTime > -0.6f)
        btn->rect.x = iconRest_.x + 1.8f * std::sin(flagHoldTime * 70);
      else
        rgbRateH2N = std::max(0.8f, rgbRateH2N - 0.5f * seconds);
      flagAlpha = std::min(1.0f, flagAlpha + 2 * seconds);
      victFlag->rect.y =
          std::min(flagEndY, victFlag->rect.y + (4 * (victFlag->rect.y - flagEndY + 60) + 120) * seconds);
      if (flagHoldTime < -0.8f) {
        btn->image = Picture::find(m_data->isBoss() ? m_data->Icon + kBright : m_data->Icon);
        curState = renderState::normal;
      }
      break;
    case renderState::normal:
      iconAlpha = 1;
      locklbl->SetVisible(false);
      btn->SetDisabled(false);
      if (m_data->isAllianceBoss()) btn->OnClick = guard([this] { OnAllianceBoss(); });
      victFlag->SetVisible(!m_data->isAllianceBoss());
      placeFlag();
      flagAlpha = 1;
      break;
  }
  if (m_data->showState < curState) m_data->showState = curState;
  if (m_data->isAllianceBoss()) {
    SetVisible(m_data->lastTime >= 1);
    lblRemainTime->txt = m_data->lastTime >= 1 ? Global::timeFormatStr(m_data->lastTime) : "";
  }
}

void PVELevelItem::Update() {
  if (!m_data) return;
  const float seconds = frameSeconds();
  if (showFadeInAnim) {
    constexpr float kScaleSpeed = 90;
    btn->rect = {btn->rect.x + kScaleSpeed * seconds, btn->rect.y + kScaleSpeed * seconds,
                 std::max(iconRest_.width, btn->rect.width - 2 * kScaleSpeed * seconds),
                 std::max(iconRest_.height, btn->rect.height - 2 * kScaleSpeed * seconds)};
    targetAlpha += 1.5f * seconds;
    if (targetAlpha > 1) {
      showFadeInAnim = false;
      btn->rect.width = std::max(btn->rect.width, iconRest_.width);
    }
  }
  stepState(seconds);
}

void PVELevelItem::Draw() {
  if (!visible || !m_data) return;
  const GuiScope scope;
  const WidgetGroup group(*this);
  const float a = showFadeInAnim ? targetAlpha : iconAlpha;
  float g = iconAlpha <= 0.8f ? iconAlpha - 0.45f : iconAlpha;
  if (curState == renderState::unlock) g = iconBlack;
  if (curState == renderState::h2normal) g = rgbRateH2N;
  g = std::clamp(g, 0.0f, 1.0f);
  Gui::setColor({g, g, g, std::clamp(a, 0.0f, 1.0f)});
  btn->Draw();
  Gui::setColor(Color::white());
  if (showTime) lblRemainTime->Draw();
  if (headInMap->visible) headInMap->Draw();
  Gui::setAlpha(std::clamp(showFadeInAnim ? targetAlpha : lockAlpha, 0.0f, 1.0f));
  if (locklbl->visible) locklbl->Draw();
  Gui::setAlpha(std::clamp(flagAlpha, 0.0f, 1.0f));
  if (victFlag->visible && !m_data->isAllianceBoss()) victFlag->Draw();
}

void PVELevelItem::OnOpenStory() {
  if (!m_data) return;
  if (Datas::Instance().getDeviceInfo().LowendDevices()) return OnMarchMenu();
  m_data->isStoryShow = true;
  if (!m_data->Guides || m_data->Guides.size() == 0) return OnMarchMenu();
  const Hash story{{"narratives", m_data->Guides},
                   {"endFunc", Hash{{"endFunc", ClickAction(guard([this] { OnMarchMenu(); }))}}},
                   {"NodeType", Hash{{"NodeType", 0}}},
                   {"param", Hash{{"Id", m_data->Id}}}};
  MenuMgr::Instance().PushMenu("StoryMenu", story, "trans_immediate");
  btn->OnClick = guard([this] { OnMarchMenu(); });
}

void PVELevelItem::OnMarchMenu() {
  if (!m_data) return;
  if (m_data->isBoss() && m_data->campaignType == CampaignType::Period) {
    const auto map = PVEManager::instance().GetMapByID(m_data->curMapID, m_data->campaignType);
    if (!map) return;
    const Params fields{std::to_string(m_data->curMapID), std::to_string(m_data->Id), std::to_string(map->curChapterId),
                        std::to_string(m_data->campaignType)};
    LoomNet::reqUpdateTimePeriodLimit(fields, guard([this](const Hash& answer) {
                                        const Hash limits = answer.child("drop_limit");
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
  const int mapId = static_cast<int>(m_data->Id / 1000);
  if (const auto campaign = menus.GetMenu("CampaignMenu"))
    campaign->SendMenuMessage("popAllianceMenu", Hash{{"mapId", mapId}, {"campaignType", m_data->campaignType}});
  else
    menus.PushMenu("CampaignMenu", mapId, "trans_immediate");
}

}  // namespace vellgard
