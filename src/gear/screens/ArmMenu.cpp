#include "gear/screens/ArmMenu.h"

#include "app/Datas.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/constants/City.h"
#include "engine/device/Preferences.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/GearData.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/JewelSocketsManager.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/TabControl.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr const char* kCaptions[] = {"Common.EquipmentLvUpTab", "Common.EquipmentEnhanceTab", "Common.EquipmentGemTab",
                                     "Common.EquipmentStoneTab"};

GearSysController* gates() { return ServiceLocator::GetGearSysController(); }

}  // namespace

VG_DESCRIBE(ArmTabContent) {}

VG_DESCRIBE(ArmMenu) { VG_FIELDS(tabControl, lockedPrompt, tabNameWhenNotOpened); }

void ArmMenu::Init() {
  Super::Init();
  bodyPicture = "ui_bg_wood";
  if (menuHead) menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  setUpTabs();
  // Arm tiles of the lists draw their select buttons only while the level-up tab's list is spread, which turns
  // them on.
  GearScrollViewItem::CurShowState = GearScrollViewItem::normal;
}

void ArmMenu::setUpTabs() {
  enableTabClick = true;
  lastMappingIndex = -1;
  tabControl->OnSetTitle = guard([this](const std::string& text) { SetTitle(text); });
  tabControl->CheckIndexValid = [this](int position) { return CheckTabIndexValid(position); };
  tabControl->Init();
  tabControl->OnTabChanged = guard([this](int position) { OnMenuTabChangedBySwitch(position); });
  std::vector<std::string> captions;
  auto* open = gates();
  if (!open || open->IsOpenSwallow()) captions.push_back(GetNameByMapppingIndex(kLevelUp));
  if (!open || open->IsOpenStrengthen()) captions.push_back(GetNameByMapppingIndex(kStrengthen));
  if (!open || open->IsOpenEmbed()) captions.push_back(GetNameByMapppingIndex(kGems));
  if (!open || open->IsOpenMount()) captions.push_back(GetNameByMapppingIndex(kStones));
  tabControl->SetToolBarNames(std::move(captions));
  tabControl->toolBar->visible = captionCount() >= 2;
  for (const auto& content : tabControl->Items) {
    content->SetVisible(false);
    if (auto* tab = dynamic_cast<ArmTabContent*>(content.get())) tab->SetOwner(this);
  }
}

std::size_t ArmMenu::captionCount() const { return tabControl->ToolBarNames().size(); }

void ArmMenu::SetDefaultLayout() {
  frameTop.rect.y = 146;
  frameTop.rect.height = 46;
  if (captionCount() < 2) {
    frameTop.rect.y = tabControl->rect.y;
    if (captionCount() == 1) tabNameWhenNotOpened->txt = tabControl->ToolBarNames().front();
    tabNameWhenNotOpened->SetVisible(true);
  } else {
    tabNameWhenNotOpened->SetVisible(false);
  }
}

void ArmMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // Each visit asks the realm for the sockets once, when the jewel tab first shows.
  JewelSocketsManager::Instance().ListOutdated();
  const Hash args = param.as<Hash>();
  const int currentarm = args ? args["currentarm"].toInt() : 0;
  const int uiIndex = args ? args["UIIndex"].toInt() : 0;
  auto& data = GearData::Instance();
  if (args && args.has("arms"))
    if (const auto* arms = args["arms"].value().find<std::vector<Shared<Arm>>>()) data.Arms(*arms);
  Shared<Arm> armItem;
  if (args && args.has("armItem")) {
    // The arm itself, or its unique id, as a deep link or a test names it.
    const Value& item = args["armItem"].value();
    armItem = item.isNumber() ? GearManager::Instance().GearWeaponry().GetArm(item.toInt()) : item.as<Shared<Arm>>();
  }
  if (armItem) {
    // The arm named is the one in front, wherever it stands in the sequence; one outside it is shown alone.
    if (const int at = data.Find(armItem); at >= 0) {
      data.CurrentArmIndex(at);
    } else {
      data.Arms({armItem});
    }
    data.OnArmChanged(nullptr, armItem);
  } else {
    data.CurrentArmIndex(currentarm);
  }

  tabControl->OnPush(param);
  SetDefaultLayout();
  currentArm = armItem ? armItem : data.CurrentArm();
  if (currentArm) SetTitle(Datas::getArString(fmt::format("gearName.g{}", currentArm->GDSID())));
  // The tabs that the arm in front may open are those of the arm that the stone tab moved to.
  data.RemoveArmListener(armListener);
  armListener = data.AddArmListener(guard([this](const Shared<Arm>&, const Shared<Arm>& now) {
    if (now) currentArm = now;
  }));

  const auto& captions = tabControl->ToolBarNames();
  int position = 0;
  for (std::size_t p = 0; p < captions.size(); ++p)
    if (GetItemMappingIndexByName(captions[p]) == uiIndex) position = int(p);
  tabControl->toolBar->SetSelectedIndex(position);
  // A tab that the arm may not open (strengthening for an arm without skills) is refused with its word, and the bar
  // stays where it stood: the menu opens on that tab, rather than on the refused content under another caption.
  position = tabControl->toolBar->selectedIndex();
  const int shown = position >= 0 && position < std::ssize(captions)
                        ? GetItemMappingIndexByName(captions[std::size_t(position)])
                        : uiIndex;
  tabControl->SetMappingIndex(shown);
  OnMenuTabChangedBySwitch(position);
  if (auto* shown = GetTopUIInStack(); shown && shown->visible) shown->OnSelect();
}

void ArmMenu::OnMenuTabChangedBySwitch(int position) {
  const auto& captions = tabControl->ToolBarNames();
  if (position < 0 || position >= std::ssize(captions)) return;
  const std::string caption = captions[std::size_t(position)];
  const int index = GetItemMappingIndexByName(caption);
  if (lastMappingIndex != -1)
    if (auto* last = Content(lastMappingIndex)) last->SetVisible(false);
  lastMappingIndex = index;
  auto* content = Content(index);
  CheckIsUnlocked(
      caption,
      [this, content, index] {
        lockedPrompt->SetVisible(false);
        if (!content) return;
        content->SetVisible(true);
        if (auto* tab = dynamic_cast<ArmTabContent*>(content)) tab->RefreshOnShow();
        tabControl->SetMappingIndex(index);
      },
      [this, content](const GearSysController::Conditions& conditions) {
        lockedPrompt->SetVisible(true);
        lockedPrompt->txt = LockedText(conditions);
        if (content) content->SetVisible(false);
      });
  if (tabControl->MappingIndex() == kGems)
    engine::preferences::setInt(fmt::format("JewelEmbedNewNotification{}", Datas::Instance().worldid()), 0);
}

std::string ArmMenu::LockedText(const GearSysController::Conditions& conditions) {
  std::vector<std::string> values;
  for (const auto& condition : conditions)
    if (condition.Type() == SystemCfgCondition::kBuildingLevel) {
      values.push_back(std::to_string(condition.Val()));
      values.push_back(Datas::getArString(fmt::format("buildingName.b{}", condition.Key())));
    }
  // A feature that waits on one building names that one alone, rather than a second building left blank.
  if (values.size() == 2) return Datas::getArString("Gear.BlacksmithUnlockOneDesc", {values[0], values[1]});
  if (values.size() != 4) Global::Log("Not match the Gear.BlacksmithUnlockDesc paramters!!!");
  // Otherwise the sentence takes the first two buildings; what is missing stays blank.
  values.resize(4);
  return Datas::getArString("Gear.BlacksmithUnlockDesc", {values[0], values[1], values[2], values[3]});
}

bool ArmMenu::CheckTabIndexValid(int position) {
  // The jewel tab is the one tab that an arm without skills may open. It is told by its caption, not by its place:
  // the bar holds only the tabs that are open, so the jewels stand second when level-up is switched off.
  const auto& captions = tabControl->ToolBarNames();
  const bool gems = position >= 0 && position < std::ssize(captions) &&
                    GetItemMappingIndexByName(captions[std::size_t(position)]) == kGems;
  if (!currentArm || gems || currentArm->SkillCount() >= 1) return true;
  // The same word, with the one button, as the equipment row that refuses such an arm its page of work.
  GearSysHelpUtils::PopupDefaultDialog("", Datas::getArString("Gear.NoSkill"), false, false);
  return false;
}

TabContentUIObject* ArmMenu::Content(int index) const {
  return index >= 0 && index < std::ssize(tabControl->Items) ? tabControl->Items[std::size_t(index)].get() : nullptr;
}

TabContentUIObject* ArmMenu::GetTopUIInStack() const { return Content(tabControl->MappingIndex()); }

std::string ArmMenu::GetNameByMapppingIndex(int index) {
  return index >= 0 && index < std::ssize(kCaptions) ? Datas::getArString(kCaptions[index]) : std::string();
}

int ArmMenu::GetItemMappingIndexByName(const std::string& caption) {
  if (caption == GetNameByMapppingIndex(kGems)) return kGems;
  if (caption == GetNameByMapppingIndex(kLevelUp)) return kLevelUp;
  if (caption == GetNameByMapppingIndex(kStrengthen)) return kStrengthen;
  if (caption == GetNameByMapppingIndex(kStones)) return kStones;
  return -1;
}

bool ArmMenu::CheckIsUnlocked(const std::string& caption, const GearSysController::YesFunc& yes,
                              const GearSysController::NoFunc& no) {
  auto* open = gates();
  if (!open) {
    if (yes) yes();
    return true;
  }
  switch (GetItemMappingIndexByName(caption)) {
    case kLevelUp:
      return open->CheckIsSwallowUnlocked(yes, no);
    case kStrengthen:
      return open->CheckIsStrengthenUnlocked(yes, no);
    case kGems:
      return open->CheckIsJewelUnlocked(yes, no);
    case kStones:
      return open->CheckIsMountUnlocked(yes, no);
    default:
      return true;
  }
}

void ArmMenu::SetTitle(const std::string& text) {
  if (menuHead) menuHead->setTitle(text);
}

void ArmMenu::SetEnableTabClick(bool enable) {
  enableTabClick = enable;
  tabControl->SetEnableBarClick(enable);
}

void ArmMenu::ReturnToBlacksmith(const Shared<Arm>& shown) {
  auto& menus = MenuMgr::Instance();
  menus.PopMenu();
  // An arm card of a knight's gear closed that menu to open this one: the player goes back to the same knight's gear.
  auto& data = GearData::Instance();
  const std::string cameFrom = data.GetArmPreMenu();
  data.SetArmPreMenu({});
  if (cameFrom == "GearMenu" && !menus.hasMenuByName("GearMenu"))
    if (const auto knight = data.CurrentKnight()) return menus.PushMenu("GearMenu", knight->KnightID());
  auto* open = gates();
  if (open && open->IsOpenGearSys() && !menus.hasMenuByName("GeneralMenu")) {
    auto& building = Building::instance();
    const int slot = building.getPositionForType(Constant::Building::BLACKSMITH);
    Hash table{{"index", 1}, {"info", building.buildingInfo(slot, Constant::Building::BLACKSMITH)}};
    if (shown) table.set("category", shown->Category());
    menus.PushMenu("BlackSmithMenu", table);
  }
}

ArmMenu* ArmMenu::Open() { return dynamic_cast<ArmMenu*>(MenuMgr::Instance().GetCurMenu().get()); }

ArmMenu* ArmMenu::Held() { return dynamic_cast<ArmMenu*>(MenuMgr::Instance().openMenu("ArmMenu").get()); }

bool ArmMenu::OnBackButton() {
  // A refused key is still taken, with nothing done: the menu stack would pop a menu that let the key through, and
  // the forge's blow must not lose its menu while the realm answers.
  if (NewFteMgr::Instance().IsDoingFte() || !isBack || disabled) return true;
  const auto shown = std::size_t(tabControl->MappingIndex());
  if (shown < tabControl->Items.size())
    if (auto* tab = dynamic_cast<ArmTabContent*>(tabControl->Items[shown].get()); tab && tab->OnBackButton())
      return true;
  menuLeftHandler();
  return true;
}

void ArmMenu::handleNotification(const std::string& type, const Value& body) {
  // Each tab content brings its own handling of the notifications meant for it.
  for (const auto& content : tabControl->Items)
    if (auto* tab = dynamic_cast<ArmTabContent*>(content.get())) tab->handleNotification(type, body);
}

void ArmMenu::Update() {
  // The base update steps the title bar already; a second step would run its gem sparkle at double speed.
  Super::Update();
  tabControl->Update();
}

void ArmMenu::DrawBackground() {
  Super::DrawBackground();
  if (captionCount() < 2 && IsPaint()) DrawMiddleBg(UIConstants::SCREEN_WIDTH, 0);
}

void ArmMenu::DrawItem() {
  if (captionCount() >= 2) tabControl->DrawToolBar();
  tabControl->DrawItems();
  if (tabNameWhenNotOpened->visible) tabNameWhenNotOpened->Draw();
  if (lockedPrompt->visible) lockedPrompt->Draw();
}

void ArmMenu::OnPop() {
  Super::OnPop();
  tabControl->OnPop();
}

void ArmMenu::OnPopOver() {
  GearData::Instance().RemoveArmListener(std::exchange(armListener, 0));
  Super::OnPopOver();
  tabControl->OnPopOver();
}

}  // namespace vellgard
