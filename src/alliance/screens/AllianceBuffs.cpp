/*
 * Shows an alliance buff as a row of the list and as a page of its own, from which an alliance
 * admin can upgrade or activate it. The page's setData decides which buttons, prices and notes are
 * seen, and the other methods return to it whenever the buff may have changed. A button leads
 * through confirmAction, which sends the request if the points suffice and offers donations if
 * not. The answer updates the buff and the alliance's points first, and applied() then redraws the
 * page, tells the other menus and plays the effect.
 */
#include "alliance/screens/AllianceBuffs.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"
#include "engine/device/Device.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/ToolBar.h"
#include "ui/scenery/GUIParRender.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }
std::string buffText(const AllianceBuffInfo& buff, std::string_view part) {
  return text("AllianceBuff." + buff.Name + std::string(part));
}
std::string levelText(const AllianceBuffInfo& buff) { return fmt::format("{}/{}", buff.Lvl, buff.FullLvl); }
/// An effect as the realm writes it, "3%" or "24", in the marks of the game's language.
std::string effectTip(const std::string& tip) {
  const bool percent = tip.ends_with('%');
  const std::string digits = percent ? tip.substr(0, tip.size() - 1) : tip;
  // Anything but plain digits is returned as it came, such as "1.5%" or an empty tip. The limit of
  // 15 digits keeps std::stoll from throwing on a number too large for it.
  if (digits.empty() || digits.size() > 15 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return tip;
  const std::string figure = Global::NumFormat(std::stoll(digits));
  return percent ? withPercent(figure) : figure;
}
std::string detailText(const AllianceBuffInfo& buff, const std::array<std::string, 2>& tips) {
  return Datas::getArString("AllianceBuff." + buff.Name + "_Detail", {effectTip(tips[0]), effectTip(tips[1])});
}
std::string buffDescription(const AllianceBuffInfo& buff) {
  // A buff not yet raised has no effect to quote, so its general description is shown instead.
  if (buff.Lvl < 1) return buffText(buff, "_Desc");
  return detailText(buff, buff.EffectTips);
}
constexpr float kActivationBlock = 120;
constexpr char kLevelUpEffect[] = "ringWaiting";
constexpr float kLevelUpSeconds = 5;
/// Between a row's texts and its arrow or the card's edge.
constexpr float kArrowGap = 4, kCardMargin = 16;

std::string red(const std::string& shown) { return "<color=#ec2c08ff>" + shown + "</color>"; }

bool isAdmin() {
  // Without an alliance there is nobody to be admin of, and the answer is false.
  const auto& alliance = Alliance::getInstance().myAlliance();
  return alliance && alliance->isAdmin();
}

}  // namespace

// Asks with the phrase under `key` whether to donate more. The dialog gets `donate` as its one
// handler; none is passed for cancelling.
void offerDonations(std::string_view key, std::function<void()> donate) {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setShortLayout();
  dialog->setButtonText(text("Alliance.DonateMore"), text("Common.Cancel_Button"));
  menus.PushConfirmDialog(
      text(key), "", [donate] { donate(); }, nullptr);
}

VG_DESCRIBE(AllianceBuffItem) { VG_FIELDS(level, timer, sl_lock, line, btnRight); }

void AllianceBuffItem::Init() {
  Super::Init();
  // The row's body and its arrow share this handler; a row without data or without a listener
  // ignores the tap.
  const auto tapped = guard([this] {
    if (ItemClick && data) ItemClick(data);
  });
  btnSelect->OnClick = tapped;
  btnRight->OnClick = tapped;
}

void AllianceBuffItem::SetRowData(const Value& row) { SetData(row.as<AllianceExtInfo::Buff>()); }

void AllianceBuffItem::SetData(const AllianceExtInfo::Buff& buff) {
  data = buff;
  ResetDisplay();
}

// Checks the alliance's level and then the levels of other buffs; a level requirement below 1
// means there is none. With UpReqAlLvl 5 an alliance at level 4 fails at once. With fullCounts, a
// buff at its highest level passes whatever its requirements, as it has no next level to unlock.
bool AllianceBuffItem::IsRequirementsOK(const AllianceBuffInfo& buff, bool fullCounts) {
  if (fullCounts && buff.Lvl >= buff.FullLvl) return true;
  if (buff.UpReqAlLvl >= 1 && AllianceExtInfo::instance().Level < buff.UpReqAlLvl) return false;
  if (!buff.UpReqBuffs) return true;
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  return std::ranges::all_of(*buff.UpReqBuffs, [&](const auto& need) {
    const AllianceExtInfo::Buff* other = ext.buff(need.first);
    // A required buff that the alliance's data does not know counts as unmet.
    return other && (*other)->Lvl >= need.second;
  });
}

void AllianceBuffItem::ResetDisplay() {
  if (!data) return;
  icon->SetTileName("alliancebuff_" + data->Icon);
  // Level 0 greys the icon; nullopt brings back its normal look, which matters when a row is given
  // another buff.
  icon->Mat = data->Lvl < 1 ? std::optional(engine::Effect::Grey) : std::nullopt;
  sl_lock->SetVisible(!IsRequirementsOK(*data));
  title->txt = buffText(*data, "_Title");
  description->txt = buffDescription(*data);
  level->txt = levelText(*data);
  timer->SetVisible(data->IsTemp);
  // Android shows no arrow, though the row itself can still be tapped.
  btnRight->SetVisible(!engine::device::isAndroid());
  // Without the arrow the level and the description take its room, up to the card's edge.
  const float right = btnRight->visible ? btnRight->rect.x - kArrowGap : rect.width - kCardMargin;
  // Laid out from the right edge inwards. In a row 400 wide without the arrow, right is 384: a
  // description at x 90 gets a width of 294, a level 40 wide lies at 344, and a timer 60 wide at
  // 280.
  description->rect.width = right - description->rect.x;
  level->rect.x = right - level->rect.width;
  timer->rect.x = level->rect.x - kArrowGap - timer->rect.width;
}

void AllianceBuffItem::Update() {
  Super::Update();
  // This has the last word on the timer: ResetDisplay shows it for any temporary buff, but from
  // the next update on it stays only while time is left.
  if (data && data->IsTemp && data->Seconds() > 0) {
    timer->txt = Global::timeFormatStr(data->Seconds());
    timer->SetVisible(true);
  } else {
    timer->txt.clear();
    timer->SetVisible(false);
  }
}

void AllianceBuffItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(line, btnSelect, title, description, icon, level, timer, btnRight, sl_lock);
}

VG_DESCRIBE(AllianceBuffDetail) {
  VG_FIELDS(title, icon, level, des, timer, nextlvl, nextlvlDes, reqTip, req1, req2, req3, maxLevelTip, upgradeCost,
            upgradeAuth, activeCost, activeAuth, btnBack, btnUpgrade, btnActive, particleName, particlePosition);
}

// The labels below the activation block, as pointers to members. Their order is also that of
// homeY, so the two are read by the same index.
const std::vector<Ref<Label> AllianceBuffDetail::*>& AllianceBuffDetail::movedParts() {
  static const std::vector<Ref<Label> AllianceBuffDetail::*> parts{
      &AllianceBuffDetail::nextlvl,    &AllianceBuffDetail::nextlvlDes, &AllianceBuffDetail::reqTip,
      &AllianceBuffDetail::req1,       &AllianceBuffDetail::req2,       &AllianceBuffDetail::req3,
      &AllianceBuffDetail::maxLevelTip};
  return parts;
}

void AllianceBuffDetail::Init() {
  Super::Init();
  // Recorded once only, since setData moves these labels; a second Init would otherwise take
  // shifted positions for the original ones.
  if (homeY.empty())
    for (const auto part : movedParts()) homeY.push_back((this->*part)->rect.y);
  btnBack->OnClick = guard([this] {
    if (handleBack) handleBack();
  });
  btnUpgrade->OnClick = guard([this] { confirmAction("upgrade"); });
  btnActive->OnClick = guard([this] { confirmAction("active"); });
}

// Fills the page in passes, where a later one overrides an earlier: the admin's or member's view,
// then a running buff, then unmet requirements, and last the highest level. Keep that order when
// adding a state. It also runs again on the same buff, so each pass starts from the full set of
// widgets and does not build on what was last shown.
void AllianceBuffDetail::setData(const AllianceExtInfo::Buff& buff) {
  allianceBuff = buff;
  if (!buff) return;
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  icon->SetTileName("alliancebuff_" + buff->Icon);
  icon->Mat = buff->Lvl < 1 ? std::optional(engine::Effect::Grey) : std::nullopt;
  level->txt = levelText(*buff);
  maxLevelTip->txt = text("AllianceBuff.ReachedMaxLevel");
  btnActive->txt = text("AllianceBuff.Activate");
  btnUpgrade->txt = text("AllianceBuff.Upgrade");
  title->txt = buffText(*buff, "_Title");
  des->txt = buffDescription(*buff);
  nextlvl->txt = text("AllianceBuff.NextLevel");
  nextlvlDes->txt = detailText(*buff, buff->NextEffects);
  reqTip->txt = withColon(text("AllianceBuff.Requirement"));
  showTimer();

  btnUpgrade->changeToBlue();
  btnActive->changeToBlue();
  btnActive->SetVisible(buff->IsTemp);
  activeCost->SetVisible(buff->IsTemp);
  // A buff has to be raised to level 1 before it can be activated.
  if (buff->Lvl < 1) btnActive->changeToGrey();
  upgradeAuth->SetVisible(false);
  activeAuth->SetVisible(false);
  if (isAdmin()) {
    const auto cost = [&](std::int64_t price) {
      const std::string shown = Global::NumFormat(price);
      // A price above the alliance's points is shown in red; one that equals them is affordable,
      // as in confirmAction.
      return ext.ExpendPoint < price ? red(shown) : shown;
    };
    activeCost->txt = cost(buff->ActiveCost);
    upgradeCost->txt = cost(buff->NextLvlCost);
    upgradeCost->SetVisible(true);
  } else {
    // Members see notes in place of prices. The activation note appears just for temporary buffs,
    // the only ones with an activation block.
    btnUpgrade->changeToGrey();
    btnActive->changeToGrey();
    upgradeCost->SetVisible(false);
    activeCost->SetVisible(false);
    upgradeAuth->txt = text("AllianceBuff.UnauthorizedToUpgrade");
    activeAuth->txt = text("AllianceBuff.UnauthorizedToActivate");
    upgradeAuth->SetVisible(true);
    activeAuth->SetVisible(buff->IsTemp);
  }
  // While a temporary buff runs it can be neither activated again nor upgraded, for admins too.
  // These texts replace the notes on missing rights set above.
  if (buff->IsTemp && buff->Enable()) {
    btnActive->changeToGrey();
    activeAuth->txt = text("AllianceBuff.CantActivateWhenActivated");
    activeAuth->SetVisible(true);
    activeCost->SetVisible(false);
    btnUpgrade->changeToGrey();
    upgradeAuth->txt = text("AllianceBuff.CantUpgradeWhenActivated");
    upgradeAuth->SetVisible(true);
    upgradeCost->SetVisible(false);
  }
  // Passes false so that the requirements themselves are tested, with no exception for a buff at
  // its highest level.
  if (!AllianceBuffItem::IsRequirementsOK(*buff, false)) btnUpgrade->changeToGrey();
  // A permanent buff has no activation block: what follows moves up into its place.
  const float shift = buff->IsTemp ? 0 : -kActivationBlock;
  // Positions are set from homeY and not from where the labels are now, so repeated calls do not
  // add up. A label with home 300 lies at 180 for a permanent buff and back at 300 for a temporary
  // one.
  for (std::size_t index = 0; index < movedParts().size(); ++index)
    (this->*movedParts()[index])->rect.y = homeY[index] + shift;
  // A note stands in the place of the button that it explains.
  btnActive->SetVisible(buff->IsTemp && !activeAuth->visible);
  // Has to follow the move above, because the requirement lines are placed below reqTip's new
  // position.
  reqTip->SetVisible(initRequestTips());
  const bool full = buff->Lvl >= buff->FullLvl;
  maxLevelTip->SetVisible(full);
  nextlvl->SetVisible(!full);
  nextlvlDes->SetVisible(!full);
  btnUpgrade->SetVisible(!full && !upgradeAuth->visible);
  // At the highest level there is no next one to describe, so all that concerns an upgrade is
  // hidden, including the lines that initRequestTips has just shown.
  if (full) {
    reqTip->SetVisible(false);
    upgradeCost->SetVisible(false);
    upgradeAuth->SetVisible(false);
    for (Label* line : {req1.get(), req2.get(), req3.get()}) line->SetVisible(false);
  }
}

// Fills the requirement lines, marks each as met or not, and returns whether there are any, which
// decides if their heading is shown. The first line is kept for the alliance's level, the other
// two for required buffs.
bool AllianceBuffDetail::initRequestTips() {
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  std::vector<Label*> shown;
  for (Label* line : {req1.get(), req2.get(), req3.get()}) line->SetVisible(false);
  const auto mark = [](Label* line, bool met) {
    line->image = Picture::find(met ? "icon_satisfactory" : "icon_unsatisfactory");
    line->SetVisible(true);
  };
  if (allianceBuff->UpReqAlLvl >= 1) {
    req1->txt = fmt::format("<color=#8a5a12ff>{} {}</color>", text("Alliance.AllianceLevel"), allianceBuff->UpReqAlLvl);
    mark(req1.get(), ext.Level >= allianceBuff->UpReqAlLvl);
    shown.push_back(req1.get());
  }
  if (allianceBuff->UpReqBuffs) {
    Label* lines[] = {req2.get(), req3.get()};
    std::size_t next = 0;
    for (const auto& [key, needed] : *allianceBuff->UpReqBuffs) {
      // There are two lines for buffs, so a third required buff is not listed.
      if (next >= std::size(lines)) break;
      Label* line = lines[next++];
      line->txt = fmt::format("<color=#8a5a12ff>{} {}{}</color>", text("AllianceBuff." + key + "_Title"),
                              text("Common.Lv"), needed);
      const AllianceExtInfo::Buff* other = ext.buff(key);
      mark(line, other && (*other)->Lvl >= needed);
      shown.push_back(line);
    }
  }
  float y = reqTip->rect.y + reqTip->rect.height;
  for (Label* line : shown) {
    line->rect.y = y;
    y += line->rect.height + 8;
  }
  return !shown.empty();
}

void AllianceBuffDetail::showTimer() {
  const bool running = allianceBuff && allianceBuff->IsTemp && allianceBuff->Seconds() > 0;
  timer->SetVisible(running);
  if (running) timer->txt = Global::timeFormatStr(allianceBuff->Seconds());
}

// Members are turned away here whatever the buttons show. Points equal to the price are enough;
// with fewer, the player is asked to donate and no request is sent.
void AllianceBuffDetail::confirmAction(const std::string& operation) {
  if (!allianceBuff || !isAdmin()) return;
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  const auto donate = guard([this] { DonateMore(); });
  if (operation == "upgrade") {
    if (ext.ExpendPoint >= allianceBuff->NextLvlCost) return UpgradeBuff();
    offerDonations("Alliance.InsufficientAP_ToUpgradeAllianceBuff", donate);
  } else if (operation == "active") {
    if (ext.ExpendPoint >= allianceBuff->ActiveCost) return ActiveBuff();
    offerDonations("Alliance.InsufficientAP_ToActivateAllianceBuff", donate);
  }
}

// Closes the top menu and then the buff's page before telling the other menus, so whoever answers
// the notification does so with the page already gone.
void AllianceBuffDetail::DonateMore() {
  MenuMgr::Instance().PopMenu();
  if (handleBack) handleBack();
  MenuMgr::Instance().sendNotification("alliace_donate_more");
}

void AllianceBuffDetail::UpgradeBuff() {
  // Repeats the check on the points right before spending, so a direct call is covered too.
  if (!allianceBuff || AllianceExtInfo::instance().ExpendPoint < allianceBuff->NextLvlCost) return;
  LoomNet::AllianceBuff(
      {{"_ac", "upgrade"},
       {"t", allianceBuff->Type},
       {"uap", allianceBuff->NextLvlCost},
       {"clevel", allianceBuff->Lvl}},
      [shown = guard([this] { applied(); }), buff = allianceBuff](const Hash& answer) {
        // The handler holds the buff itself, so the answer reaches the buff it was sent for even
        // if the page shows another by then. Updating it stays outside the guarded part, which
        // covers only the page's own display.
        buff->Upgrade(answer.at("data.buffRs"));
        // The remaining points are taken from the answer and not reckoned here, so the count
        // follows the realm's.
        AllianceExtInfo::instance().ExpendPoint = Global::INT64(answer.at("data.aep"));
        AllianceExtInfo::instance().TellEffects();
        if (buff->Name == "t7") {
          BuffAndAlert::instance().updateBuff(1, -1);
          BuffAndAlert::instance().updateBuff(0, -1);
        }
        // Last, because applied() redraws from the buff and the points changed above.
        shown();
      },
      Alliance::refusedAsStale());
}

// Runs like UpgradeBuff, but spends ActiveCost and hands the answer to Active, which starts from
// the buff's present level.
void AllianceBuffDetail::ActiveBuff() {
  if (!allianceBuff || AllianceExtInfo::instance().ExpendPoint < allianceBuff->ActiveCost) return;
  LoomNet::AllianceBuff(
      {{"_ac", "enable"}, {"t", allianceBuff->Type}, {"uap", allianceBuff->ActiveCost}, {"clevel", allianceBuff->Lvl}},
      [shown = guard([this] { applied(); }), buff = allianceBuff](const Hash& answer) {
        buff->Active(answer.at("data.buffRs"));
        AllianceExtInfo::instance().ExpendPoint = Global::INT64(answer.at("data.aep"));
        AllianceExtInfo::instance().TellEffects();
        shown();
      },
      Alliance::refusedAsStale());
}

void AllianceBuffDetail::applied() {
  // Redraws whichever buff the page holds now, with its new level, price and timer.
  setData(allianceBuff);
  MenuMgr::Instance().sendNotification("alliance_buff_info_change");
  MenuMgr::Instance().PushMessage(text("Common.actionSucess"));
  ShowAnimation();
}

// Creates the effect on first use and keeps its handle, so a further success while it lives moves
// and replays it instead of making a second one.
void AllianceBuffDetail::ShowAnimation() {
  GUIParRender& effects = GUIParRender::Instance();
  if (levelUpParticle == GUIParRender::kNoParticle)
    levelUpParticle = effects.InstantiatePar(
        "Prefabs/Partical/" + (particleName.empty() ? kLevelUpEffect : particleName), particleOnScreen());
  // Still no handle means that the effect could not be made; the page was already redrawn by
  // applied(), so nothing more is needed.
  if (levelUpParticle == GUIParRender::kNoParticle) return;
  effects.SetPosition(levelUpParticle, particleOnScreen());
  effects.StartParPlay(levelUpParticle);
  startTask(resetAfter(kLevelUpSeconds));
}

engine::Task AllianceBuffDetail::resetAfter(float seconds) {
  co_await engine::seconds(seconds);
  ResetDisplay();
}

// Ends the effect after its time and redraws the page, as the buff's state may have moved on
// during the wait.
void AllianceBuffDetail::ResetDisplay() {
  destroyEffect();
  setData(allianceBuff);
}

void AllianceBuffDetail::destroyEffect() {
  if (levelUpParticle == GUIParRender::kNoParticle) return;
  // Asks first whether the renderer exists, so that clearing up does not call for one that is
  // absent. The handle is reset either way, and a second call returns at once.
  if (GUIParRender::HaveInstance()) GUIParRender::Instance().DeletePar(levelUpParticle);
  levelUpParticle = GUIParRender::kNoParticle;
}

void AllianceBuffDetail::OnPopOver() { destroyEffect(); }

void AllianceBuffDetail::Update() {
  Super::Update();
  // A run that ends while the page is open gives its buttons and notes back at once.
  const bool wasRunning = timer->visible;
  showTimer();
  // The timer's visibility doubles as the memory of the last update, so setData runs once, on the
  // update where the time runs out, and not on each one after it.
  if (wasRunning && !timer->visible && allianceBuff) setData(allianceBuff);
}

void AllianceBuffDetail::Draw() {
  if (!visible) return;
  {
    // The inner block closes the widget group before the effect is drawn; pageOrigin is taken
    // while the group is still open.
    const WidgetGroup group(*this);
    pageOrigin = Gui::groupOrigin();
    DrawFields();
  }
  if (levelUpParticle == GUIParRender::kNoParticle) return;
  // Placed anew on each draw, so the effect follows the page if it moves, and rendered after the
  // fields so that it lies over them.
  GUIParRender::Instance().SetPosition(levelUpParticle, particleOnScreen());
  GUIParRender::Render();
}

}  // namespace vellgard
