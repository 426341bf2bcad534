// The gear tip's suit block and its action buttons.
#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmMenu.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Splits a suit value at its first colon into the texts for the two tiers: "10:15" gives "10" and
// "15". Text without a colon belongs wholly to tier one, and the second part comes back empty.
std::pair<std::string, std::string> tiers(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return {text, ""};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

// Reads empty or non-numeric text as 0 and doesn't throw, so a suit value without a second tier
// simply adds nothing for it.
double number(const std::string& text) { return std::atof(text.c_str()); }
std::string num(double value) { return Global::NumGeneral(float(value)); }
std::string red(const std::string& text) { return "<color=#AA283E>" + text + "</color>"; }
// The card is paper: the lit tier's name is a dark gold and its note a leaf green, which read on it.
std::string gold(const std::string& text) { return "<color=#A85F00>" + text + "</color>"; }
std::string grey(const std::string& text) { return "<color=#545454>" + text + "</color>"; }
std::string loc(const std::string& key) { return Datas::getArString(key); }
const std::string kActive = "<color=#3C7B03>Active</color>";

}  // namespace

// The one list that `layout` uses to show or hide the suit block; a widget added to the block but
// left out here would stay as it was when the arm has no suit.
std::vector<Ref<Label>> GearInformationTip::suitWidgets() const {
  return {t1Icon, t2Icon, bgLine, t1Name, t1Statues, t1Des, t2Name, t2Statues, t2Des};
}

// Moves the lower half of the card between two fixed arrangements, with or without the suit block.
// Both write absolute values, so it can run repeatedly, and in either order, without shifts adding
// up.
void GearInformationTip::layout(bool suit) {
  const auto place = [](const Ref<UIObject>& widget, float y, float height = -1) {
    if (!widget) return;
    widget->rect.y = y;
    // The default height of -1 means that the widget keeps the height it has.
    if (height >= 0) widget->rect.height = height;
  };
  place(decorateWingLeft, suit ? 412 : 287);
  place(decorateWingRight, suit ? 412 : 287);
  place(descBg, suit ? 406 : 276.1f, suit ? 33 : 44.5f);
  place(btnPolish, suit ? 432 : 313.6f);
  place(description, suit ? 406 : 283.2f);
  place(scrollBg, suit ? 500 : 380, suit ? 177 : 285);
  place(scrollView, suit ? 505 : 380, suit ? 166 : 280);
  for (const auto& widget : suitWidgets())
    if (widget) widget->SetVisible(suit);
  if (suit && bgLine) bgLine->image = Picture::find("Textures/UI/PVE/Report_SplitBox_tiao");
}

// Fills the suit block and writes the value labels again with the suit's bonus in them. Whatever
// fills those labels with the plain values has to run before this, or it would wipe out the bonus.
void GearInformationTip::setSuit(const Shared<Arm>& shown, const std::string& knightName, const std::string& heroKey) {
  suitGds = SuitGDS::Instance().GetSuitGDS(shown->GDSID());
  // The plain arrangement comes first, so that the early return for an arm without a suit also
  // hides a block left from an arm shown before.
  layout(false);
  if (shown->SuitID() == 0 || !suitGds) return;
  layout(true);
  const auto [a1, a2] = tiers(suitGds->base_attack);
  const auto [h1, h2] = tiers(suitGds->base_hp);
  const auto [l1, l2] = tiers(suitGds->base_limit);
  const int gid = shown->GDSID(), level = shown->StarLevel();
  const double A = GearManager::GetArmAttack(gid, level), L = GearManager::GetArmLife(gid, level),
               T = GearManager::GetArmTroop(gid, level);
  const auto& table = GearGDS::instance();
  // These extras stay apart from the base values: a suit's percentage multiplies the base only,
  // and `bonus` hands the extra on unscaled.
  const int eA = table.GetEnhanciveAttack(gid), eL = table.GetEnhanciveLife(gid), eT = table.GetEnhanciveTroop(gid);
  const std::string key1 = fmt::format("gearSuit.s{}t1", suitGds->suitid),
                    key2 = fmt::format("gearSuit.s{}t2", suitGds->suitid);
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(shown->KnightID());
  // An arm that no knight wears counts 0 pieces, which leaves both tiers grey and the three value
  // labels as they were.
  const int n = wearer ? GearManager::GetSuitArmInfo(wearer, shown->SuitID()) : 0;
  const int cityOrder = GameMain::instance().getCityOrderWithCityId(GameMain::instance().getCurCityId());
  const auto bonus = [&](double value, int extra) {
    return GearManagerCommon::GetEnhanceEquValue(num(value), extra, shown->IsArmed(), cityOrder, knightName, heroKey);
  };
  const auto tierOne = [&](bool active) {
    t1Icon->image = Picture::find(TexturePath::GEAR + (active ? "T_1" : "T_1_1"));
    t1Name->txt = active ? gold(loc("gearsuit.T1")) : grey(loc("gearsuit.T1"));
    t1Statues->txt = active ? kActive : grey(loc("gearsuit.Text1"));
    t1Des->txt = active ? red(loc(key1)) : grey(loc(key1));
  };
  // Tier one stays lit with five pieces too, but its values are written only for three or four.
  // With five, the block for the full suit writes them, with both percentages.
  tierOne(n == 3 || n == 4 || n == 5);
  if (n == 3 || n == 4) {
    // With a base attack of 200 and a first tier of "10", this is 200 * (1 + 10 / 100) = 220,
    // before `bonus` takes the extra into account.
    attackText->txt = red(bonus(A * (1 + number(a1) / 100), eA));
    lifeText->txt = red(bonus(L * (1 + number(h1) / 100), eL));
    trooplimitText->txt = red(bonus(T * (1 + number(l1) / 100), eT));
  }
  const bool full = n == 5;
  t2Icon->image = Picture::find(TexturePath::GEAR + (full ? "T_2" : "T_2_1"));
  t2Name->txt = full ? gold(loc("gearsuit.T2")) : grey(loc("gearsuit.T2"));
  t2Statues->txt = full ? kActive : grey(loc("gearsuit.Text2"));
  t2Des->txt = full ? red(loc(key2)) : grey(loc(key2));
  if (full) {
    // The tiers' percentages are added, not compounded: a base of 200 with "10:15" gives 200 *
    // 1.25 = 250, where multiplying one tier after the other would give 253.
    attackText->txt = red(bonus(A * (1 + number(a1) / 100 + number(a2) / 100), eA));
    lifeText->txt = red(bonus(L * (1 + number(h1) / 100 + number(h2) / 100), eL));
    trooplimitText->txt = red(bonus(T * (1 + number(l1) / 100 + number(l2) / 100), eT));
  }
  // Asked for at any piece count. An empty text means that there is nothing to show for that
  // value, so the label keeps what it had.
  const auto debuff = GearUiHelp::GetSuitDebuffValues(shown, n);
  if (!debuff.attack.empty()) deAttackText->txt = red(debuff.attack);
  if (!debuff.life.empty()) deLifeText->txt = red(debuff.life);
}

// Action buttons

void GearInformationTip::GotoUpgrade(const Value&) {
  // The gate gets two callbacks, one that moves on and one that explains the lock. Without a
  // controller there is no gate to ask, and the button goes straight on. The other three buttons
  // work alike.
  auto* open = ServiceLocator::GetGearSysController();
  if (!open) return OnGotoBtn(0);
  open->CheckIsSwallowUnlocked(guard([this] { OnGotoBtn(0); }), FailFunc);
}

void GearInformationTip::GotoEnhance(const Value&) {
  auto* open = ServiceLocator::GetGearSysController();
  if (!open) return OnGotoBtn(1);
  open->CheckIsStrengthenUnlocked(guard([this] { OnGotoBtn(1); }), FailFunc);
}

void GearInformationTip::GotoEnbed(const Value&) {
  auto* open = ServiceLocator::GetGearSysController();
  if (!open) return OnGotoBtn(2);
  open->CheckIsJewelUnlocked(guard([this] { OnGotoBtn(2); }), FailFunc);
}

// Polish shares the jewel gate. Its -1 is no page of `ArmMenu`; `OnGotoBtn` turns it into a menu
// of its own.
void GearInformationTip::GotoPolish(const Value&) {
  auto* open = ServiceLocator::GetGearSysController();
  if (!open) return OnGotoBtn(-1);
  open->CheckIsJewelUnlocked(guard([this] { OnGotoBtn(-1); }), FailFunc);
}

// Static, so it can be passed as a plain callback that needs no card.
void GearInformationTip::FailFunc(const GearSysController::Conditions& conditions) {
  GearSysHelpUtils::PopupDefaultDialog("", ArmMenu::LockedText(conditions), false, true);
}

// Gathers what the next menu needs, then replaces the top menu with it. Destinations 0, 1 and 2
// are passed to `ArmMenu` as "UIIndex", while -1 opens `ArmPolishMenu`. A card opened from a mount
// or from mail passes no arm list.
void GearInformationTip::OnGotoBtn(int dest) {
  auto* open = ServiceLocator::GetGearSysController();
  if ((open && !open->IsCanArmOperate()) || !arm) return;
  Hash table = Hash::make();
  if (visitSource == VisitSourceType::BlackSmith) {
    table.set("currentarm", indexInList);
    table.set("arms", Value::box(GearManager::Instance().GearWeaponry().GetSortArmsByType(arm->Category())));
    table.set("armItem", Value(arm));
  } else if (visitSource == VisitSourceType::GeneralHouse) {
    // Empty slots are dropped before the index is taken, because "currentarm" counts within
    // "arms": slots holding A, nothing and B give the list A, B, and B has index 1, not 2.
    std::vector<Shared<Arm>> worn;
    if (const auto knight = GearData::Instance().CurrentKnight())
      for (const auto& each : knight->Arms())
        if (each) worn.push_back(each);
    const auto found = std::find(worn.begin(), worn.end(), arm);
    table.set("currentarm", int(found - worn.begin()));
    if (!worn.empty()) table.set("arms", Value::box(worn));
    table.set("armItem", Value(arm));
  }
  auto& menus = MenuMgr::Instance();
  // The name has to be read before the pop below, which changes the top menu. Only these two menus
  // are noted; under another one the earlier note stays.
  const auto top = menus.GetCurMenu();
  const std::string topName = top ? top->GetMenuName() : "";
  if (topName == "GearMenu" || topName == "BlackSmithMenu") GearData::Instance().SetArmPreMenu(topName);
  if (dest == -1) {
    GearData::Instance().SetGearNextMenu("ArmPolishMenu");
    // Pop before push, or the pop would take away the new menu. The table is already filled, and
    // nothing after the pop reads this card's members.
    menus.PopMenu("");
    menus.PushMenu("ArmPolishMenu", table);
    return;
  }
  GearData::Instance().SetGearNextMenu("ArmMenu");
  // Level-up and strengthening need an arm with at least one skill. Jewels are exempt here, and
  // polish has already returned above.
  if (dest != 2 && arm->SkillCount() < 1) {
    GearSysHelpUtils::PopupDefaultDialog("", Datas::getArString("Gear.NoSkill"), false, false);
    return;
  }
  table.set("UIIndex", dest);
  menus.PopMenu("");
  menus.PushMenu("ArmMenu", table);
}

}  // namespace vellgard
