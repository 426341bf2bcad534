/*
 * Shows one arm with its skills and the runes that a polish costs, and leads the player through
 * polishing it. A press checks the runes held, asks the realm for the arm's star status, asks the
 * player to confirm and only then sends the polish. The answer either opens the SkillPolish menu
 * or updates the counters here. Results handed in afterwards are written into the shared arm first
 * and then shown by refresh, which rebuilds the widgets from the arm.
 */
#include "gear/screens/ArmPolishMenu.h"

#include "gear/screens/ArmMenu.h"

#include "app/Datas.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/constants/City.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/GearData.h"
#include "gear_views/GearSkillItem.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kNullSkill = Constant::Gear::NullSkillID;

/// The polish menu's three questions share one layout: a title-less dialog with room for a few lines.
void ask(const std::string& key, ClickAction ok = {}) {
  auto& menus = MenuMgr::Instance();
  if (const auto dialog = menus.getConfirmDialog()) {
    dialog->setShortLayout();
  }
  menus.PushConfirmDialog(Datas::getArString(key), "", std::move(ok), nullptr);
  if (const auto dialog = menus.getConfirmDialog()) dialog->setDefaultButtonText();
}

}  // namespace

VG_DESCRIBE(ArmPolishMenu) {
  VG_FIELDS(image, armname, magicRundImage, magicRundText, magicRundOwn, magicRundNeed, enhanceLevel, enhanceLvIcon,
            scrollBg, btnPolishTimesText, scrollView, skillItem, btnPolish, star);
  VG_MESSAGES(updatePolish, updatePolishMenu);
}

void ArmPolishMenu::Init() {
  Super::Init();
  if (menuHead) menuHead->SetLeftHandler(guard([this] { back(); }));
  if (scrollView) scrollView->Init();
  // Only a template: refresh clones it for each skill's row, and DrawItem leaves it out.
  if (skillItem) skillItem->SetVisible(false);
}

void ArmPolishMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  if (menuHead) menuHead->setTitle(Datas::getArString("Gear.PolishTitle"));
  const Hash args = param.as<Hash>();
  // Without a table the arm and its widgets stay as they were. With one, an armItem that yields no
  // arm falls back to the current arm.
  if (!args) return;
  Shared<Arm> chosen;
  if (args.has("armItem")) {
    // The arm itself, or its unique id, as a deep link or a test names it.
    const Value& item = args["armItem"].value();
    chosen =
        item.isNumber() ? GearManager::Instance().GearWeaponry().GetArm(int(item.toInt())) : item.as<Shared<Arm>>();
  }
  if (!chosen) chosen = GearData::Instance().CurrentArm();
  TheArm(chosen);
}

void ArmPolishMenu::TheArm(const Shared<Arm>& value) {
  // The frame belongs to the old arm, and refresh makes one only when there is none, so a change
  // of arm has to drop it first. The same arm again keeps it.
  if (value != arm) release();
  arm = value;
  refresh();
}

void ArmPolishMenu::release() {
  if (scrollView) scrollView->Clear();
  if (legendary) legendary->OnPopOver();
  legendary = {};
}

std::int64_t ArmPolishMenu::runesOwned() { return MyItems::instance().countForItem(kRune); }

void ArmPolishMenu::refresh() {
  SetVisible(bool(arm));
  if (!arm) return;
  GearSysHelpUtils::SetEquipItemIcon(image.get(), arm);
  if (magicRundImage) GearManager::SetImage(magicRundImage.get(), "MagicRune");
  const int level = arm->SkillLevel();
  if (enhanceLevel) {
    enhanceLevel->txt = fmt::format("+{}", level);
    enhanceLevel->SetVisible(level != 0);
  }
  if (enhanceLvIcon) enhanceLvIcon->SetVisible(level != 0);
  if (star) {
    star->Init(GearManager::GetSkillCount(arm));
    star->Level(arm->StarLevel());
  }
  if (armname) {
    armname->txt = GearManager::GetArmName(arm);
    armname->SetTextColor(GearManagerCommon::GetRareColorOnPaper(arm->Rare()));
  }
  const std::int64_t owned = runesOwned();
  if (magicRundText) magicRundText->txt = Datas::getItemName(kRune);
  if (magicRundOwn) {
    magicRundOwn->txt = Global::NumFormat(owned);
    magicRundOwn->SetTextColor(owned < arm->UseStoneNum() ? Color::rgb(0xEF1639) : Color::white());
    // From 2,000,000 runes on, the owned figure moves from 238 to 258 and the cost from 437 to
    // 460. Both use the same limit so that they shift together.
    magicRundOwn->rect.x = owned < 2000000 ? 238 : 258;
  }
  if (magicRundNeed) {
    magicRundNeed->txt = fmt::format("/{}", arm->UseStoneNum());
    magicRundNeed->rect.x = owned < 2000000 ? 437 : 460;
  }
  if (btnPolish) {
    btnPolish->txt = Datas::getArString("Gear.PolishBtn");
    btnPolish->OnClick = guard([this] { polish(); });
  }
  if (btnPolishTimesText) btnPolishTimesText->txt = Datas::getArString("GearPolish.RemainTime", {arm->Times()});
  if (!legendary && image) legendary = LegendaryLevel::CreateInstance(arm->GDSID(), image->rect, arm);
  int fixed = 0, count = 0;
  if (scrollView && skillItem) {
    // Emptied first, or each refresh would add another set of rows.
    scrollView->Clear();
    for (const auto& [position, skill] : arm->ArmSkills()) {
      if (!skill) continue;
      ++count;
      if (skill->Lock() == 2) ++fixed;
      if (skill->ID() == kNullSkill) continue;
      auto& row = engine::clone(*skillItem);
      row.SetVisible(true);
      row.Init();
      row.ClearItemAction();
      // Positions are compared from 0, so at star level 2 the skills at 0 and 1 get true and the
      // one at 2 gets false.
      row.SetData(skill->Position() < arm->StarLevel(), skill->Position(), skill, arm);
      scrollView->addUIObject(&row);
    }
  }
  if (btnPolish) {
    btnPolish->SetVisible(true);
    // Grey when each counted skill has lock 2, which also holds for none at all, 0 of 0, or when
    // no polish remains. Three locked out of four with 2 times left gives blue.
    if (fixed == count || arm->Times() < 1)
      btnPolish->changeToGrey();
    else
      btnPolish->changeToBlue();
  }
  if (scrollView) scrollView->AutoLayout();
}

void ArmPolishMenu::polish() {
  if (!arm) return;
  if (runesOwned() < arm->UseStoneNum()) {
    ask("GearPolish.InsufficientRune");
    return;
  }
  LoomNet::reqGearStarStatus({arm->PlayerID()}, guard([this](const Hash& status) { askPolish(status); }));
}

void ArmPolishMenu::askPolish(const Hash& status) {
  if (!status["ok"].toBool() || status["starStatus"].toInt() != 0) {
    ask("GearPolish.StarRequest");
    return;
  }
  // Held for the answer, because the menu may show another arm by the time it arrives.
  const Shared<Arm> polishing = arm;
  ask("GearPolish.PolishConfirm", guard([this, polishing] {
        MenuMgr::Instance().PopMenu();
        if (!polishing) return;
        // Read before sending, since an answer can change the arm's cost. The runes are taken off
        // by this figure even when another arm is shown by then; only the steps after that are
        // skipped.
        const int cost = polishing->UseStoneNum();
        LoomNet::reqGearSkills({polishing->PlayerID(), std::to_string(kRune)},
                               guard([this, polishing, cost](const Hash& answer) {
                                 if (!answer["ok"].toBool()) return;
                                 General::instance().usePolishItems(kRune, cost);
                                 if (polishing != arm) return;
                                 polished(answer);
                               }));
      }));
}

// An answer without isnull only redraws. A value other than 0 passes the answer and the arm to the
// SkillPolish menu and leaves the counters alone; 0 applies them here.
void ArmPolishMenu::polished(const Hash& answer) {
  if (!answer.has("isnull")) return refresh();
  if (answer["isnull"].toInt() != 0) {
    MenuMgr::Instance().PushMenu("SkillPolish", Value::box(std::vector<Value>{answer, Value(arm)}), "trans_pop");
    return;
  }
  applyCounters(answer);
}

void ArmPolishMenu::updatePolish(const Value& param) {
  const Hash answer = param.as<Hash>();
  if (!answer || !arm) return;
  // An incomplete answer may already have changed some skills, so the menu is still redrawn, but
  // the locks are left as they are.
  if (applySkills(answer))
    applyCounters(answer);
  else
    refresh();
}

bool ArmPolishMenu::applySkills(const Hash& answer) {
  // An answer short of a key stops where it lacks it, keeping what came before: a missing count is never read as 0.
  for (int n = 1; n <= Constant::Gear::ArmSkillNumber; ++n) {
    const std::string key = fmt::format("s_{}", n);
    const Hash before = answer.child("oldSkills").child(key), after = answer.child("newSkills").child(key);
    if (!before || !after) return false;
    if (!before.has("i") || !after.has("i")) continue;
    if (!after.has("p")) return false;
    // p counts from 1 and SkillAt from 0, so a p of 3 changes slot 2.
    if (const auto skill = arm->SkillAt(after["p"].toInt() - 1)) skill->SetID(after["i"].toInt());
    if (!answer.has("useStoneNum")) return false;
    arm->SetUseStoneNum(answer["useStoneNum"].toInt());
    if (!answer.has("times")) return false;
    arm->SetTimes(answer["times"].toInt());
  }
  return true;
}

// Needs an arm, which its callers have ensured. The remaining times are read only beside a
// useStoneNum. Lock 1 lasts for one polish and goes back to 0 here, while lock 2 stays.
void ArmPolishMenu::applyCounters(const Hash& answer) {
  if (answer.has("useStoneNum")) {
    arm->SetUseStoneNum(answer["useStoneNum"].toInt());
    if (answer.has("times")) {
      arm->SetTimes(answer["times"].toInt());
      arm->SetUseToLock(kLockCostAfterPolish);
      for (const auto& [position, skill] : arm->ArmSkills())
        if (skill && skill->Lock() == 1) skill->SetLock(0);
    }
  }
  refresh();
}

void ArmPolishMenu::updatePolishMenu(const Value& param) {
  const auto* pair = param.find<std::vector<Value>>();
  if (!pair || pair->size() < 2 || !arm) return;
  // This slot number goes to SkillAt as it is, unlike p in applySkills, which has 1 taken off.
  if (const auto skill = arm->SkillAt((*pair)[0].toInt())) skill->SetLock(1);
  // The seal stands; an answer that does not say what the next one costs leaves the cost as it was, never at nothing.
  const Hash answer = (*pair)[1].as<Hash>();
  if (answer.has("uselockNum")) arm->SetUseToLock(answer["uselockNum"].toInt());
  refresh();
}

void ArmPolishMenu::back() { ArmMenu::ReturnToBlacksmith(arm); }

bool ArmPolishMenu::OnBackButton() {
  // False reports the key as not taken while IsDoingFte holds or the menu is disabled. Otherwise
  // it leaves by the same route as the head's left button.
  if (NewFteMgr::Instance().IsDoingFte() || disabled) return false;
  back();
  return true;
}

void ArmPolishMenu::Update() {
  Super::Update();
  if (scrollView) scrollView->Update();
}

// The arm itself is kept; its frame, rows and click handler go, and the next refresh makes them
// anew.
void ArmPolishMenu::OnPopOver() {
  Super::OnPopOver();
  release();
  if (btnPolish) btnPolish->OnClick = nullptr;
}

void ArmPolishMenu::DrawItem() {
  drawAll(image, armname, magicRundImage, magicRundText, magicRundOwn, magicRundNeed, enhanceLevel, enhanceLvIcon,
          scrollBg, scrollView, btnPolish, btnPolishTimesText);
  if (legendary) legendary->Draw();
  drawAll(star);
}

}  // namespace vellgard
