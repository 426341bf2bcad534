/*
 * Fills and draws one row for an arm: icon, name, owner, property numbers, skills and buttons.
 * Data is the centre: SetRowData and SetUIData both lead there, and it runs SetEquipItemData for
 * an arm or NullEquipItemData for none. The visit source decides which buttons and rows stay in
 * view, so it is applied again after each filling with an arm. The report flag and the list index
 * are read during filling and have to be set before it. A lock or sale request holds its own
 * reference to the arm, because the row may show another one by the time the answer comes.
 */
#include "gear_views/KnightInfoEquipItem.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "engine/device/Device.h"
#include "engine/runtime/Random.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "gear/screens/BlackSmithEquipItem.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/KnightItemIcon.h"
#include "knights/GeneralHelper.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr Color kContent{253 / 255.f, 1, 206 / 255.f, 1};
// A report's knight cannot be dressed from it, so its empty slots only say what was missing.
constexpr std::array<const char*, 5> kEmptyInReport{"Gear.NoWeaponInReport", "Gear.NoPantsInReport",
                                                    "Gear.NoHelmetInReport", "Gear.NoShieldInReport",
                                                    "Gear.NoArmorInReport"};

// Marks numbers raised by a suit. The tag is part of the text, so the label's own colour stays as
// SetDefaultFontColor left it.
std::string red(const std::string& text) { return "<color=#AA283E>" + text + "</color>"; }
std::string general(double value) { return Global::NumGeneral(value); }

// Splits a suit entry at its colons, one part per stage: "50:25" gives {"50", "25"}, and "50:"
// gives {"50", ""}.
std::vector<std::string> stages(const std::string& text) {
  std::vector<std::string> parts;
  // Without this return an empty text would give one empty part, and the size checks in
  // SetSuitData would count it as a stage.
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
    parts.push_back(text.substr(start, colon - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A stage that is absent or does not start with a number counts as 0 percent, so callers may ask
// for an index past the end.
double number(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? std::atof(parts[index].c_str()) : 0;
}

/// The kind's icon before the number.
void prop(const Ref<Label>& label, int kind, const std::string& text) {
  GearSysHelpUtils::SetPropIcon(label.get(), kind, text);
}

}  // namespace

// The code below uses itemIcon and itemName without a null check, so a layout has to supply both.
VG_DESCRIBE(KnightInfoEquipItem) {
  VG_FIELDS(underLineLabel, itemIcon, itemName, itemNameBackground, itemPropLife, itemPropAttack, itemPropDeLife,
            itemPropDeAttack, itemPropTroopsLimit, skillBGLabel, skillProps, lockBtn, reinforceBtn, guideReinforceBtn,
            sellBtn, nullItemPrompt, itemOwner, t1Icon, t2Icon);
}

// Gives an empty text for no arm or when the arm's knight is not found. Without a running GameMain
// the city order falls back to 0 and the name is still shown.
std::string gearOwnerText(const Shared<Arm>& arm) {
  if (!arm) return {};
  const auto knight = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  if (!knight) return {};
  const int order = GameMain::exists() ? GameMain::instance().getCityOrderWithCityId(knight->CityID()) : 0;
  return captioned("Common.Owner", GeneralHelper::getKnightShowName(knight->Name(), order, knight->Race()));
}

// One star for each skill the arm can have, filled up to its star level: a count of 4 at level 2
// gives ★★☆☆. A level above the count adds no further stars.
std::string gearStarText(const Shared<Arm>& arm) {
  if (!arm) return {};
  const int most = GearManager::GetSkillCount(arm);
  std::string text;
  for (int i = 0; i < most; ++i) text += i < arm->StarLevel() ? "★" : "☆";
  return text;
}

// The price grows with the square of the rarity: 3 gives 50 * 3 * 4 = 600, and 10 gives 5500.
// Rarities outside 0 to 10 are clamped, so 12 also sells for 5500 and a negative one for 0.
int KnightInfoEquipItem::SalePrice(int rarity) {
  const int r = std::clamp(rarity, 0, 10);
  return 50 * r * (r + 1);
}

void KnightInfoEquipItem::Init() {
  ListItem::Init();
  itemIcon->Init();
  if (lockBtn) lockBtn->OnClick = guard([this] { OnClickLockBtn(); });
  if (sellBtn) sellBtn->OnClick = guard([this] { OnClickSellBtn(); });
  // Both buttons share one handler and one caption; they differ in that guideReinforceBtn is shown
  // on iOS alone.
  for (const auto& button : {reinforceBtn, guideReinforceBtn})
    if (button) button->OnClick = guard([this] { OnClickReinforceBtn(); });
  if (guideReinforceBtn) guideReinforceBtn->txt = Datas::getArString("Gear.GoUpgrade");
  if (reinforceBtn) reinforceBtn->txt = Datas::getArString("Gear.GoUpgrade");
  itemIcon->SetOnClickDelegate(guard([this] { OnDefaultClickItemIcon(); }));
  ListItem::SetIndexInList(0);
  // A starting value for rows that are filled before anyone names a source; SetVisitSource
  // replaces it.
  source = VisitSourceType::GeneralHouse;
  // The manager is handed this row's bare pointer, so OnClear and OnPopOver both take it out
  // again.
  GestureManager::Instance().RegistTouchable(this);
  ShowBaseData(true);
  ShowSkillsData(true);
  if (sellBtn) sellBtn->txt = Datas::getArString("Common.Sell");
  if (guideReinforceBtn) guideReinforceBtn->SetVisible(engine::device::isIOS());
  SetDefaultFontColor();
}

void KnightInfoEquipItem::SetDefaultFontColor() {
  for (const auto& label : {itemPropAttack, itemPropLife, itemPropDeAttack, itemPropDeLife, itemPropTroopsLimit})
    if (label) label->SetTextColor(kContent);
}

// A row without a handler simply drops the action.
void KnightInfoEquipItem::tell(const char* action, const Value& param) {
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, param);
}

void KnightInfoEquipItem::SetRowData(const Value& data) {
  Data(data.as<Shared<Arm>>());
  SetVisitSource(VisitSourceType::GeneralHouse);
  // The handler hears of the row last, with the row itself as the argument, so what it changes
  // there is not overwritten by the filling above.
  tell(kOnInit, Value(this));
}

void KnightInfoEquipItem::SetUIData(const Value& data) {
  const auto* record = data.find<UIData>();
  // A value of another type leaves the row exactly as it was.
  if (!record) return;
  // The source goes first because both ways of filling read it: the empty slot picks its prompt by
  // it, and the filled one its buttons.
  SetVisitSource(record->source);
  Data(record->arm);
}

void KnightInfoEquipItem::Data(const Shared<Arm>& value) {
  // The arm is stored before the branch, since both fillers and the button handlers read the
  // member and not a parameter.
  arm = value;
  if (arm)
    SetEquipItemData();
  else
    NullEquipItemData();
}

// For an empty slot this has to come before Data, because NullEquipItemData picks the picture and
// the prompt by the index. Until it is called, the 0 from Init stands.
void KnightInfoEquipItem::IndexInList(int index) {
  ListItem::SetIndexInList(index);
  GearInformationTip::indexInList = index;
}

void KnightInfoEquipItem::SetStarMode(bool normal) {
  if (itemIcon->star) itemIcon->star->SetShowNormal(normal);
}

// Replaces the OnDefaultClickItemIcon handler that Init put on the icon, so it has to be called
// after Init.
void KnightInfoEquipItem::SetClickItemIcon(ClickAction action) { itemIcon->SetOnClickDelegate(std::move(action)); }

void KnightInfoEquipItem::isNewArm(bool isNew) { itemIcon->isNewArm(isNew); }

// Call this before Data. With a report and a knight, the legendary bonuses are worked out from
// that knight; with a report but a null knight they come from the present wearer, as outside a
// report.
void KnightInfoEquipItem::SetWarReport(bool report, const Shared<Knight>& knight) {
  isWarReport = report;
  reportKnight = knight;
}

// Switches all five labels together, the two debuffs included, so callers that want fewer hide the
// rest afterwards.
void KnightInfoEquipItem::ShowBaseData(bool shown) {
  for (const auto& label : {itemPropLife, itemPropAttack, itemPropDeLife, itemPropDeAttack, itemPropTroopsLimit})
    if (label) label->SetVisible(shown);
}

void KnightInfoEquipItem::ShowSkillsData(bool shown) {
  for (const auto& row : skillProps)
    if (row) row->SetVisible(shown);
  if (skillBGLabel) skillBGLabel->SetVisible(shown);
}

void KnightInfoEquipItem::SetItemLocked(bool locked) {
  if (lockBtn)
    lockBtn->mystyle.normal.background =
        Picture::find(TexturePath::GEAR + (locked ? "title_lock_1" : "title_unlock_1"));
}

void KnightInfoEquipItem::SetVisitSource(VisitSourceType value) {
  source = value;
  const bool house = value == VisitSourceType::BlackSmith || value == VisitSourceType::GeneralHouse;
  // Lock and sell are hidden whatever the source is.
  for (const auto& button : {lockBtn, sellBtn})
    if (button) button->SetVisible(false);
  if (reinforceBtn) reinforceBtn->SetVisible(house);
  if (guideReinforceBtn) guideReinforceBtn->SetVisible(house && engine::device::isIOS());
  // This hides the skills but never brings them back. After a change from another source to a
  // house one, they return when SetEquipItemData runs again.
  if (!house) ShowSkillsData(false);
  if (itemIcon->itemIsInKnight) itemIcon->itemIsInKnight->SetVisible(value == VisitSourceType::BlackSmith);
}

// Needed after a filling, which turns the skill rows on without asking the source.
void KnightInfoEquipItem::applySource() { SetVisitSource(source); }

// Filling

void KnightInfoEquipItem::SetEquipItemData() {
  // The row may have shown a suit arm before. SetSuitData turns the markers on again if this arm
  // has a suit.
  for (const auto& marker : {t1Icon, t2Icon})
    if (marker) marker->SetVisible(false);
  itemIcon->SetWarReport(isWarReport);
  itemIcon->Data(arm);
  if (source != VisitSourceType::Mount) itemIcon->SetItemIconSpt(arm);
  itemName->txt = Datas::getArString(fmt::format("gearName.g{}", arm->GDSID()));
  itemName->SetTextColor(GearManagerCommon::GetRareColor(arm->Rare()));
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  if (itemOwner) itemOwner->txt = gearOwnerText(arm);
  ShowBaseData(true);
  // An arm that nobody wears is looked up under the name "0".
  const std::string name = wearer ? wearer->Name() : "0";
  int lifeBonus = 0, attackBonus = 0, troopBonus = 0;
  if (isWarReport && reportKnight) {
    lifeBonus = GearSysHelpUtils::AddLegendaryGearLifeForWarReport(*reportKnight, arm);
    attackBonus = GearSysHelpUtils::AddLegendaryGearAttackForWarReport(*reportKnight, arm);
    troopBonus = GearSysHelpUtils::AddLegendaryGearTroopForWarReport(*reportKnight, arm);
  } else {
    lifeBonus = GearSysHelpUtils::AddLegendaryGearForLife(name, arm);
    attackBonus = GearSysHelpUtils::AddLegendaryGearForAttack(name, arm);
    troopBonus = GearSysHelpUtils::AddLegendaryGearForTroop(name, arm);
  }
  const int gid = arm->GDSID(), level = arm->StarLevel();
  const int life = GearManager::GetArmLife(gid, level), attack = GearManager::GetArmAttack(gid, level),
            troop = GearManager::GetArmTroop(gid, level);
  prop(itemPropLife, ItemPropertyKind::Life, Global::NumFormat(life + lifeBonus));
  prop(itemPropAttack, ItemPropertyKind::Attack, Global::NumFormat(attack + attackBonus));
  prop(itemPropTroopsLimit, ItemPropertyKind::TroopsLimit, Global::NumFormat(troop + troopBonus));
  // A troop number below 1 is not worth a label, so it is hidden after ShowBaseData has shown it.
  if (itemPropTroopsLimit) itemPropTroopsLimit->SetVisible(troop + troopBonus >= 1);
  // Debuffs come from suits alone; SetSuitData shows these two again when a stage in force has
  // them.
  for (const auto& label : {itemPropDeAttack, itemPropDeLife})
    if (label) label->SetVisible(false);
  ShowSkillsData(true);
  SetSkillData();
  // This has to follow the plain numbers, as it overwrites them. Base and bonus are passed apart
  // because the suit's percentage raises the attack, life and troop base but not the legendary
  // bonus.
  if (arm->SuitID() != 0) SetSuitData(attack, life, troop, attackBonus, lifeBonus, troopBonus);
  SetItemLocked(arm->Locked());
  if (nullItemPrompt) nullItemPrompt->SetVisible(false);
  applySource();
}

// Three or four worn pieces of the suit bring the first stage into force, five bring both, and
// their percentages add up. With base_attack "50:25", attack 200 and a bonus of 15, three pieces
// show 15 + 200 * 1.5 = 315 and five show 15 + 200 * 1.75 = 365.
void KnightInfoEquipItem::SetSuitData(int attack, int life, double troop, int attackBonus, int lifeBonus,
                                      int troopBonus) {
  suitGds = SuitGDS::Instance().GetSuitGDS(arm->GDSID());
  const auto a = suitGds ? stages(suitGds->base_attack) : std::vector<std::string>{};
  const auto h = suitGds ? stages(suitGds->base_hp) : std::vector<std::string>{};
  const auto t = suitGds ? stages(suitGds->base_limit) : std::vector<std::string>{};
  const auto da = suitGds ? stages(suitGds->DeAttack) : std::vector<std::string>{};
  const auto dh = suitGds ? stages(suitGds->DeLife) : std::vector<std::string>{};
  // Both markers start with the pictures for a stage not in force, and stay so if the count below
  // is too small. The end of the method swaps them for the stages that are reached.
  if (t1Icon) {
    t1Icon->SetVisible(true);
    t1Icon->image = Picture::find("Textures/UI/gear/T_1_1");
  }
  if (t2Icon) {
    t2Icon->SetVisible(true);
    t2Icon->image = Picture::find("Textures/UI/gear/T_2_1");
  }
  const bool any = !a.empty();
  const double pA = any ? number(a, 0) : 0, pH = any ? number(h, 0) : 0, pT = any ? number(t, 0) : 0,
               pDA = any ? number(da, 0) : 0, pDH = any ? number(dh, 0) : 0;
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  const int n = wearer ? GearManager::GetSuitArmInfo(wearer, arm->SuitID()) : 0;
  // With too few pieces, or an arm without a wearer, the plain numbers set by SetEquipItemData
  // stay in view.
  if (n < 3 || n > 5) return;
  const bool second = n == 5;
  // The index of the highest stage in force. A list has to be longer than this for its number to
  // be shown, so five pieces call for two stages in it.
  const std::size_t need = second ? 1 : 0;
  const double sA = second ? number(a, 1) : 0, sH = second ? number(h, 1) : 0, sT = second ? number(t, 1) : 0,
               sDA = second ? number(da, 1) : 0, sDH = second ? number(dh, 1) : 0;
  // All labels are hidden first, and each one comes back through show when its list reaches the
  // stage.
  ShowBaseData(false);
  const auto show = [](const Ref<Label>& label, int kind, const std::string& text) {
    if (!label) return;
    prop(label, kind, red(text));
    label->SetVisible(true);
  };
  // The cast cuts the fraction off the raised base before the bonus is added.
  if (h.size() > need)
    show(itemPropLife, ItemPropertyKind::Life, Global::NumFormat(lifeBonus + int(life * (1 + pH / 100 + sH / 100))));
  if (a.size() > need)
    show(itemPropAttack, ItemPropertyKind::Attack,
         Global::NumFormat(attackBonus + int(attack * (1 + pA / 100 + sA / 100))));
  // Unlike life and attack, the troop number keeps its fraction until general formats it. It is
  // hidden again below 1, because show has just made it visible.
  if (t.size() > need) {
    const double v = troopBonus + troop * (1 + pT / 100 + sT / 100);
    show(itemPropTroopsLimit, ItemPropertyKind::TroopsLimit, general(v));
    if (v < 1 && itemPropTroopsLimit) itemPropTroopsLimit->SetVisible(false);
  }
  // The mark is compared as text and differs by stage, so a "0" in the second stage does not match
  // it.
  const char* unset = second ? "00" : "0";
  // Here the percentage is taken of base and bonus together, and the label shows that share alone.
  // With attack 180, a bonus of 20 and stages of 10 and 25 less 10, five pieces give 25 percent of
  // 200, which is 50.
  const auto debuff = [&](const Ref<Label>& label, const std::vector<std::string>& parts, int kind, int base,
                          double share) {
    if (parts.size() <= need || parts[need] == unset || !label) return;
    if (base < 1) return label->SetVisible(false);
    show(label, kind, general(share / 100 * base));
  };
  debuff(itemPropDeAttack, da, ItemPropertyKind::DeAttack, attack + attackBonus, pDA + sDA);
  debuff(itemPropDeLife, dh, ItemPropertyKind::DeLife, life + lifeBonus, pDH + sDH);
  if (t1Icon) t1Icon->image = Picture::find("Textures/UI/gear/T_1");
  if (second && t2Icon) t2Icon->image = Picture::find("Textures/UI/gear/T_2");
}

void KnightInfoEquipItem::SetSkillData() {
  // All rows are emptied first, or an arm with fewer skills would leave the last arm's skills in
  // the rows it does not reach.
  for (const auto& row : skillProps)
    if (row) {
      row->ArmData(nullptr);
      row->Data(nullptr);
    }
  if (!arm) return;
  std::size_t i = 0;
  for (const auto& [position, skill] : arm->ArmSkills()) {
    if (i >= skillProps.size()) break;
    if (const auto& row = skillProps[i]) {
      row->ArmData(arm);
      row->Data(skill);
      // A skill is lit once the star level covers its row: level 2 lights rows 0 and 1. The
      // counter also moves past a missing row widget, so the rows after it keep their numbers.
      row->SetPropLabelLight(int(i) < arm->StarLevel(), true);
    }
    ++i;
  }
}

void KnightInfoEquipItem::NullEquipItemData() {
  // The icon forgets the arm too, or it would still draw that arm's star frame over the empty slot.
  itemIcon->Data(nullptr);
  const int index = GetIndexInList();
  // The range check keeps the index within the five prompts. With another source or index, the
  // picture and the prompt text are not chosen here.
  if ((source == VisitSourceType::GeneralHouse || source == VisitSourceType::Mail) && index >= 0 && index < 5) {
    itemIcon->SetNullItemIcon(GearSysHelpUtils::NullEquipImageNames[index]);
    const auto& prompts = source == VisitSourceType::Mail ? kEmptyInReport : GearSysHelpUtils::NullEquipPrompts;
    if (nullItemPrompt) nullItemPrompt->txt = Datas::getArString(prompts[index]);
  }
  itemName->txt.clear();
  if (itemOwner) itemOwner->txt.clear();
  ShowBaseData(false);
  ShowSkillsData(false);
  for (const auto& button : {lockBtn, sellBtn, reinforceBtn, guideReinforceBtn})
    if (button) button->SetVisible(false);
  for (const auto& marker : {t1Icon, t2Icon})
    if (marker) marker->SetVisible(false);
  if (nullItemPrompt) nullItemPrompt->SetVisible(true);
}

// Buttons

void KnightInfoEquipItem::OnClickLockBtn() {
  // Taps are ignored while a request is out; both the answer and the refusal lift lockOut again.
  if (!arm || lockOut) return;
  // One question at a time: a second tap while the first is out would ask the opposite.
  lockOut = true;
  // The request names the wanted state, not a toggle: 0 for an arm that is locked now, 1 for one
  // that is not.
  const int lock = arm->Locked() ? 0 : 1;
  // The answer is written to the arm that was asked about, even if the row shows another one by
  // then. The comparisons with arm below keep the row's picture from changing for the wrong arm.
  const Shared<Arm> asked = arm;
  LoomNet::ReqGearLockEquip(FieldTable{{"uniqId", asked->PlayerID()}, {"lock", lock}},
                            guard([this, asked, lock](const Hash&) {
                              lockOut = false;
                              Global::Log("ReqLockEquipOk");
                              asked->SetLocked(lock);
                              asked->SetSeedValue("il", lock);
                              // Locking also clears the arm's selection mark; unlocking leaves the
                              // mark as it is.
                              if (lock) asked->SetIsSelectToBuy(false);
                              if (arm == asked) SetItemLocked(lock != 0);
                              if (parent && arm == asked) parent->UpdateShowState();
                              tell(kOnReqLock, lock == 1);
                              MenuMgr::Instance().sendNotification("updateSellBtn");
                            }),
                            // A refusal is told as the request layer tells it; a lost answer is retried, for
                            // the realm may have locked the arm already.
                            afterRefusalDialog(guard([this](const std::string&, const std::string& code) {
                              // The arm keeps its old state; without this reset the button would
                              // stay dead after one refusal.
                              lockOut = false;
                              Global::Log("ReqLockEquipError.errorCode:" + code);
                            })));
}

// Selling asks once for a common arm. From GearManager::RareNotice upwards, a second dialog wants
// a random code typed in before sell is called.
void KnightInfoEquipItem::OnClickSellBtn() {
  if (!arm) return;
  auto& menus = MenuMgr::Instance();
  // The dialog's layout is set before it is pushed; if there is none yet, this step is skipped.
  if (const auto dialog = menus.getConfirmDialog()) {
    dialog->setLayout(600, 320);
    dialog->setContentRect(70, 75, 0, 140);
  }
  const int rarity = std::min(arm->Rare(), 10);
  menus.PushConfirmDialog(Datas::getArString("Gear.saleconfirm", {SalePrice(rarity)}), "", guard([this, rarity] {
                            auto& stack = MenuMgr::Instance();
                            // A code from 1000 to 9998 guards the sale of a rare arm.
                            const int code = engine::random::range(1000, 9999);
                            // The first question is closed before either path goes on, so the code
                            // dialog does not open on top of it.
                            stack.PopMenu("");
                            if (rarity < GearManager::RareNotice) return sell();
                            const auto page = stack.getEventDoneDialog();
                            // Without a page to type the code on, a rare arm is not sold.
                            if (!page) return;
                            page->DisableLabels();
                            page->setLayout(560, 360);
                            page->setMsgLayout(82.8f, 158.1f, 390, 300);
                            const Ref<EventDoneDialog> typed = page;
                            ClickAction check = guard([this, code, typed] {
                              const std::string entered =
                                  typed && typed->inputTextLabel ? typed->inputTextLabel->txt : "";
                              // The entry is compared as text, so a leading zero or a space makes
                              // it wrong. The dialog then stays open and the same code can be
                              // tried again.
                              if (entered != std::to_string(code)) {
                                ErrorMgr::instance().PushError("", Datas::getArString("Gear.InputRetry"));
                                return;
                              }
                              MenuMgr::Instance().PopMenu("");
                              sell();
                            });
                            stack.PushEventDoneDialog(Hash{{"Msg", Datas::getArString("Gear.saleconfirm2", {code})},
                                                           {"isShowCloseButton", true},
                                                           {"isShowInputText", true},
                                                           {"btnHandler", check.toValue()},
                                                           {"btnTxt", Datas::getArString("Common.OK_Button")}});
                          }),
                          nullptr, false);
}

void KnightInfoEquipItem::sell() {
  if (!arm) return;
  // The callback holds the arm and not the row, so the sale is completed even if the row has been
  // closed or refilled in the meantime.
  const Shared<Arm> sold = arm;
  LoomNet::ReqGearSellEquip(FieldTable{{"cid", GameMain::instance().getCurCityId()}, {"uniqId", sold->PlayerID()}},
                            [sold](const Hash& answer) {
                              auto& weaponry = GearManager::Instance().GearWeaponry();
                              // Nothing is removed before the realm's answer. By then the store
                              // may no longer have the arm, so it is looked up by its id, and
                              // GearNet is told while it is still in the store.
                              if (const auto stored = weaponry.GetArm(sold->PlayerID())) {
                                GearNet::Instance().ArmLeaves(stored);
                                weaponry.RemoveArm(stored);
                              }
                              GearData::Instance().RemoveArm(sold);
                              MenuMgr::Instance().sendNotification("updateSellBtn");
                              MenuMgr::Instance().PushMessage(BlackSmithEquipTab::SoldText(answer["gold"]));
                            });
}

// Gathers the arms to page through and the place of this one among them, then swaps the current
// menu for ArmJumpPage. From sources other than the two houses the table stays empty.
void KnightInfoEquipItem::OnClickReinforceBtn() {
  auto* open = ServiceLocator::GetGearSysController();
  // A missing controller does not block the button; one that forbids arm operations does.
  if ((open && !open->IsCanArmOperate()) || !arm) return;
  Hash table = Hash::make();
  if (source == VisitSourceType::BlackSmith) {
    const auto arms = GearManager::Instance().GearWeaponry().GetSortArmsByType(arm->Category());
    // The row's own index is the fallback. The list is sorted anew here, so the arm is found by
    // its id and the row takes over the position found.
    int current = GetIndexInList();
    for (std::size_t i = 0; i < arms.size(); ++i)
      if (arms[i] && arms[i]->PlayerID() == arm->PlayerID()) current = int(i);
    ListItem::SetIndexInList(current);
    table.set("arms", Value::box(std::vector<Shared<Arm>>(arms.begin(), arms.end())));
    table.set("currentarm", current);
    table.set("armItem", Value(arm));
  } else if (source == VisitSourceType::GeneralHouse) {
    // Empty slots are left out, so the index counts worn arms and not slots: with the second slot
    // empty, the arm in the third has index 1.
    std::vector<Shared<Arm>> worn;
    if (const auto knight = GearData::Instance().CurrentKnight())
      for (const auto& each : knight->Arms())
        if (each) worn.push_back(each);
    table.set("arms", Value::box(worn));
    table.set("currentarm", int(std::find(worn.begin(), worn.end(), arm) - worn.begin()));
  }
  auto& menus = MenuMgr::Instance();
  // The menu's name has to be read before PopMenu below takes it off. It is remembered for the two
  // names tested, and for others the earlier value stays.
  const auto top = menus.GetCurMenu();
  const std::string topName = top ? top->GetMenuName() : "";
  if (topName == "GearMenu" || topName == "BlackSmithMenu") GearData::Instance().SetArmPreMenu(topName);
  GearData::Instance().SetGearNextMenu("ArmJumpPage");
  // An arm without skills gets a message instead of the page, and the current menu stays open.
  if (arm->SkillCount() < 1) {
    GearSysHelpUtils::PopupDefaultDialog("", Datas::getArString("Gear.NoSkill"), false, false);
    return;
  }
  menus.PopMenu("");
  menus.PushMenu("ArmJumpPage", table);
}

// Frames

void KnightInfoEquipItem::Update() {
  ListItem::Update();
  itemIcon->Update();
}

void KnightInfoEquipItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The origin is read inside the group, so it is that of this row. A hidden row returns earlier
  // and keeps the rectangle from its last drawing.
  screenRect = {Gui::groupOrigin().x, Gui::groupOrigin().y, rect.width, rect.height};
  // The order is the layering: the name's background is drawn before the icon and the name, so
  // that it does not cover them.
  drawAll(underLineLabel, itemNameBackground, itemIcon, itemName, itemOwner, itemPropLife, itemPropAttack,
          itemPropDeLife, itemPropDeAttack, itemPropTroopsLimit, skillBGLabel);
  for (const auto& row : skillProps) drawAll(row);
  drawAll(lockBtn, sellBtn, reinforceBtn, guideReinforceBtn, t1Icon, t2Icon, nullItemPrompt);
}

void KnightInfoEquipItem::OnClear() {
  ListItem::OnClear();
  GestureManager::Instance().RemoveTouchable(this);
}

void KnightInfoEquipItem::OnPopOver() {
  for (const auto& label : {skillBGLabel, underLineLabel, itemOwner, itemNameBackground})
    if (label) label->OnPopOver();
  itemIcon->OnPopOver();
  itemName->OnPopOver();
  for (const auto& button : {lockBtn, sellBtn, reinforceBtn, guideReinforceBtn})
    if (button) UIObject::TryDestroy(button.get());
  // The row leaves the gesture manager before it is destroyed, or the manager would keep a pointer
  // to it. TryDestroy comes last, as no member may be touched after it.
  GestureManager::Instance().RemoveTouchable(this);
  TryDestroy(this);
}

}  // namespace vellgard
