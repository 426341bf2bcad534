/*
 * Fills, sizes and draws a row for one skill of an arm, and sends the request that seals the
 * skill. Init records how the template looks; SetData then writes the texts, shows the seal's
 * state and calls SetTargets, which clones the troop icons and may grow the row. A tap on the seal
 * button leads through a confirm dialog to the request, and the answer goes to the polish menu as
 * a message, not to the row. Whether that menu is on top is asked both when filling and when
 * drawing.
 */
#include "gear_views/GearSkillItem.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearSkillItem) {
  VG_FIELDS(BG, titleBg, numBg, effectDesc, blackShadow, skillText, skillInfo, activeText, typeText, affectStrText,
            effectTip, targetUnit, typeText2, randomText, initY, initX, baseHeight, rectWidth, rectHeight, shineRight,
            btnLock, lockImage, lockText, lockOwn, lockNeed);
}

namespace {

constexpr char kPolishMenu[] = "ArmPolishMenu";
// A skill with this id gets the random caption, and Draw shows randomText for it in place of the
// type, state, effect and troop icons.
constexpr int kRandomSkill = 0;
constexpr int kEveryTroop = 99;
// Where the troops' caption stands over the icons, and where it stands alone for a skill that serves every troop.
constexpr float kAffectY = 36.4f, kAffectEveryTroopY = 89.3f;
constexpr float kUnmodifiableY = 100;
constexpr float kPolishColumn = 150, kColumn = 200;

std::int64_t sealsOwned() { return MyItems::instance().countForItem(GearSkillItem::kSealItem); }

}  // namespace

bool GearSkillItem::inPolishMenu() {
  const auto top = MenuMgr::Instance().GetCurMenu();
  return top && top->GetMenuName() == kPolishMenu;
}

int GearSkillItem::AddRows(ScrollView& list, const GearSkillItem& row, const Shared<Arm>& arm, IEventHandler* handler,
                           Label* noSkills) {
  int added = 0;
  const int slots = arm ? int(arm->ArmSkills().size()) : 0;
  for (int position = 0; position < slots; ++position) {
    const auto& skills = arm->ArmSkills();
    const auto found = skills.find(position);
    if (found == skills.end() || !found->second || found->second->ID() == Constant::Gear::NullSkillID) continue;
    auto& copy = engine::clone(row);
    copy.SetVisible(true);
    copy.handlerDelegate = handler;
    // Init has to run before SetData: it takes the copy's height and caption font as the
    // template's, and SetData may change both.
    copy.Init();
    // At star level 2 the rows for positions 0 and 1 are active, and those from position 2 on are
    // inactive.
    copy.SetData(position < arm->StarLevel(), position, found->second, arm);
    list.addUIObject(&copy);
    ++added;
  }
  if (noSkills) {
    // Narrower than the list, so that its two lines read evenly in the middle of the bare panel.
    constexpr float kIndent = 40;
    noSkills->SetVisible(arm && added == 0);
    noSkills->rect = {list.rect.x + kIndent, list.rect.y, list.rect.width - 2 * kIndent, list.rect.height};
  }
  return added;
}

void GearSkillItem::Init() {
  ListItem::Init();
  for (const auto* label :
       {&BG, &titleBg, &numBg, &effectDesc, &blackShadow, &skillText, &activeText, &typeText, &affectStrText,
        &effectTip, &typeText2, &randomText, &lockImage, &lockText, &lockOwn, &lockNeed})
    if (*label) (*label)->Init();
  if (skillInfo) skillInfo->Init();
  if (targetUnit) targetUnit->SetVisible(false);
  if (affectStrText) affectFont = affectStrText->font;
  // These heights are the base that SetTargets returns to before it measures. Running Init on a
  // row that has grown would take the grown height as the base.
  templateHeight = rect.height;
  templateBGHeight = BG ? BG->rect.height : 0;
  // The row is drawn on paper, where the pure colours of a dark row would not read: the theme's shades of them.
  const Style& ground = lockOwn ? lockOwn->mystyle : themeStyle("label");
  textRed = FontMgr::GetColorFor(ground, FontColor::Red);
  textWhite = FontMgr::GetColorFor(ground, FontColor::Button_White);
  if (shineRight) shineRight->SetVisible(false);
  if (btnLock) btnLock->OnClick = guard([this](const Value& param) { btnLockAttribute(param); });
}

// A value that holds no ArmSkill is read as a number and wrapped in a new skill with that id. As
// no arm is given, a tap on the seal button does nothing.
void GearSkillItem::SetRowData(const Value& data) {
  auto shown = data.as<Shared<ArmSkill>>();
  if (!shown) {
    shown = makeShared<ArmSkill>();
    shown->SetID(data.toInt());
  }
  SetData(true, 0, shown, nullptr);
}

void GearSkillItem::SetData(bool active, int, const Shared<ArmSkill>& shown, const Shared<Arm>& owner) {
  if (skillInfo) skillInfo->Init();
  skill = shown;
  arm = owner;
  if (skillInfo) {
    skillInfo->UseNewUI(true);
    if (skill) skillInfo->Skill(skill);
    skillInfo->Active(active);
  }
  if (activeText) {
    activeText->txt = Datas::getArString(active ? "Gear.EquipmentActiveDesc" : "Gear.EquipmentInactiveDesc");
    activeText->SetNormalTxtColor(active ? FontColor::Pure_Green : FontColor::Red);
  }
  if (skill) {
    if (skillInfo) skillInfo->Alpha(1);
    const std::string value = arm ? GearManager::GetSkillData(arm, skill) : GearManager::GetInitSkillPercent(skill);
    if (skillText) skillText->txt = "+" + value;
    const std::string icon = GearManager::GetIconSkill(skill);
    if (effectTip) {
      // The figure and its percent sign stay on one line.
      std::string figure = value;
      if (const auto space = figure.find(' '); space != std::string::npos) figure.replace(space, 1, "\u00a0");
      effectTip->txt = icon.empty() ? figure : Datas::getArString("Gear." + icon + "Effect") + " " + figure;
    }
    // An empty slot's skill, or one whose table has not come yet, is named by nothing rather than by a bare key.
    const std::string type = skill->ID() == kRandomSkill ? Datas::getArString("GearExchange.Random")
                             : icon.empty()              ? std::string()
                                                         : Datas::getArString("Gear.EquipmentAttribute" + icon);
    for (const auto* label : {&typeText, &typeText2})
      if (*label) (*label)->txt = type;
    // Everything of the seal is hidden first, and the branches below show what the state needs.
    // Without this a row refilled from state 0 to state 1 would keep its old counts.
    if (btnLock) btnLock->SetVisible(false);
    for (const auto* hidden : {&lockOwn, &lockNeed, &lockText, &lockImage})
      if (*hidden) (*hidden)->SetVisible(false);
    if (lockText) lockText->SetTextColor(textWhite);
    if (inPolishMenu()) {
      // State 0 can be sealed and offers the button with the counts, 1 is sealed already and shows
      // a grey button, 2 shows the red note that the skill can't be modified. For other values
      // nothing of the seal appears.
      const int state = skill->Lock();
      if (state == 1 && btnLock) {
        btnLock->txt = Datas::getArString("Common.Locked");
        btnLock->SetVisible(true);
        btnLock->changeToGrey();
      } else if (state == 2 && lockText) {
        lockText->txt = Datas::getArString("GearPolish.UnmodifiableSkill");
        lockText->SetTextColor(textRed);
        lockText->rect.y = kUnmodifiableY;
        lockText->SetVisible(true);
      } else if (state == 0) {
        const std::int64_t owned = sealsOwned();
        const int need = arm ? arm->UseToLock() : 0;
        if (btnLock) {
          btnLock->txt = Datas::getArString("Common.LockBtn");
          btnLock->SetVisible(true);
          if (owned < need)
            btnLock->changeToGrey();
          else
            btnLock->changeToBlue();
        }
        if (lockImage) {
          lockImage->SetBackground(Picture::find(TexturePath::GEAR + "Lock"));
          lockImage->SetVisible(true);
        }
        if (lockOwn) {
          lockOwn->txt = Global::NumFormat(owned);
          lockOwn->SetTextColor(owned < need ? textRed : textWhite);
          lockOwn->SetVisible(true);
        }
        if (lockNeed) {
          lockNeed->txt = fmt::format("/{}", need);
          lockNeed->rect.x = getLockNeedTextX(owned);
          lockNeed->SetVisible(true);
        }
      }
    }
    if (affectStrText) {
      affectStrText->txt = Datas::getArString("Gear.AffectTroops");
      // SetTargets may move the caption and change its font for a skill that serves every troop.
      // Both are put back here, before that call, so that a reused row doesn't keep them.
      affectStrText->rect.y = kAffectY;
      affectStrText->font = affectFont;
    }
  }
  SetTargets();
  if (shineRight) shineRight->SetVisible(false);
  if (randomText)
    randomText->txt =
        skill && skill->ID() == kRandomSkill ? Datas::getArString("GearExchange.RandomDesc") : std::string();
}

void GearSkillItem::SetTargets() {
  // A row filled again without being cleared first drops the icons of its last skill.
  OnClear();
  // Growth is measured from the template's heights; without this reset a row filled again with
  // fewer troops would stay as tall as before.
  rect.height = templateHeight;
  if (BG) BG->rect.height = templateBGHeight;
  const auto targets = GearManager::GetTargets(skill);
  if (!targets || !targetUnit) return;
  baseWidth = inPolishMenu() ? kPolishColumn : kColumn;
  for (std::size_t i = 0; i < targets->size(); ++i) {
    auto& icon = engine::clone(*targetUnit, &node());
    created.emplace_back(&icon);
    icon.SetVisible(true);
    // Icons fill the two columns line by line: with initX and initY 0, a column of 200 and a line
    // of 44, icon 3 stands at x 200, y 44.
    icon.rect = {initX + float(i % 2) * baseWidth, initY + float(i / 2) * baseHeight, rectWidth, rectHeight};
    const int id = (*targets)[i];
    icon.SetData(id);
    if (id == kEveryTroop && affectStrText) {
      affectStrText->txt = Datas::getArString("unitName.u99");
      affectStrText->rect.y = kAffectEveryTroopY;
      affectStrText->font = FontType::Font_Min;
    }
  }
  // More troops than the template has lines for: the row grows to hold them.
  const float lines = float((targets->size() + 1) / 2);
  // The template has room for three lines, and what lies below the third is kept as a margin.
  // Seven troops make (7 + 1) / 2 = 4 lines, so the row needs one baseHeight more than the
  // template; six make 3 and leave it as it was.
  const float needed = initY + lines * baseHeight + (templateHeight - initY - 3 * baseHeight);
  if (needed > rect.height) {
    if (BG) BG->rect.height += needed - rect.height;
    rect.height = needed;
  }
}

// With lockOwn at x 100, a measured width of 50, a right padding of 4 and a left padding of 6, the
// result is 100 + 50 - 4 - 6 = 140. If lockOwn is missing, lockNeed stays where it is.
float GearSkillItem::getLockNeedTextX(std::int64_t number) const {
  if (!lockOwn || !lockNeed) return lockNeed ? lockNeed->rect.x : 0;
  // Each label keeps its padding off its figures: the owned count's after them, the needed count's before.
  return lockOwn->rect.x + lockOwn->mystyle.widthOf({Global::NumFormat(number)}) - lockOwn->mystyle.padding.right -
         lockNeed->mystyle.padding.left;
}

void GearSkillItem::OnClear() {
  for (const auto& icon : created)
    if (icon) {
      icon->OnPopOver();
      TryDestroy(icon.get());
    }
  created.clear();
}

void GearSkillItem::btnLockAttribute(const Value&) {
  if (!arm || !skill || skill->Lock() != 0) return;
  auto& menus = MenuMgr::Instance();
  if (const auto dialog = menus.getConfirmDialog()) {
    dialog->setShortLayout();
    dialog->setDefaultButtonText();
  }
  // Too few seals: the realm would refuse the seal, so the question's OK only closes it.
  if (sealsOwned() < arm->UseToLock())
    return menus.PushConfirmDialog(Datas::getArString("GearPolish.InsufficientLock"), "", nullptr, nullptr, true);
  menus.PushConfirmDialog(Datas::getArString("GearPolish.LockConfirm", {arm->UseToLock()}), "",
                          guard([this] { lockAttribute(); }), nullptr, true);
}

void GearSkillItem::lockAttribute() {
  // The checks are made again, because this runs when the question is answered, and the row may
  // have been refilled or the skill sealed by then.
  if (!arm || !skill || skill->Lock() != 0) return;
  // The position is copied for the answer. The request counts slots from 1, so position 0 is sent
  // as 1, while the menu's message carries the position counted from 0.
  const int at = skill->Position();
  // Not bound to the row: the seals that the realm took are taken here too, even when the polish menu has been
  // left, or its list made anew, before the answer came.
  LoomNet::reqGearSkillsLock({arm->PlayerID(), at + 1, kSealItem}, [at, sealed = arm](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    General::instance().usePolishItems(kSealItem, sealed->UseToLock());
    auto& menus = MenuMgr::Instance();
    if (const auto menu = menus.openMenu(kPolishMenu))
      menu->SendMenuMessage("updatePolishMenu", Value::box(std::vector<Value>{at, answer}));
  });
}

// Init and SetData both hide the shine, so this has to come after the row is filled.
void GearSkillItem::BeginRotation() {
  if (!shineRight) return;
  shineRight->InitSpeed(20, 1);
  shineRight->SetVisible(true);
  shineRight->Begin();
}

void GearSkillItem::Update() {
  ListItem::Update();
  if (shineRight) shineRight->Update();
}

void GearSkillItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(blackShadow, BG, titleBg, numBg, effectDesc, skillInfo, skillText, typeText2);
  // SetData hides these widgets when it runs outside the polish menu; the check here also keeps
  // them out when a row filled there is drawn under another menu.
  if (inPolishMenu()) drawAll(btnLock, lockImage, lockText, lockOwn, lockNeed);
  if (skill && skill->ID() == kRandomSkill) return drawAll(randomText);
  drawAll(typeText, activeText, effectTip, affectStrText);
  for (const auto& icon : created) drawAll(icon);
}

}  // namespace vellgard
