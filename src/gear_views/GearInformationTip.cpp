/*
 * Shows one arm in full over the current screen: values, jewels, skills, suit and the buttons for
 * what can be done with it. TheArm is the way in: it releases what belonged to the last arm,
 * stores the new one and runs OnArmChanged, which fills the sockets, texts, skill rows and
 * comparison arrows in turn. Those steps read the chosen knight from GearData and the open
 * features from the gear controller. Draw then scales the whole card around its centre by m_scale,
 * over a mask that darkens with it.
 */
#include "gear_views/GearInformationTip.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "engine/runtime/Templates.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearSkillItem.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelIconSchemeList.h"
#include "gear_views/JewelSocketsManager.h"
#include "gear_views/KnightItemIcon.h"
#include "knights/General.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Status values that SetText compares: the chosen knight needs the first to put an arm on, and
// either of the other two keeps a wearer from taking his off.
constexpr int kAtHome = 1, kOutOfCity = 10, kOutOfCityToo = 11;

// Can be null; the callers then treat each feature they ask about as open.
GearSysController* gates() { return ServiceLocator::GetGearSysController(); }

Picture gearTexture(const std::string& name) { return Picture::find(TexturePath::GEAR + name); }

// Types 8 and 9 share one icon. Type 0, which SetJewel passes for a jewel with no effect, falls
// through to the default.
std::string effectIcon(int type) {
  switch (type) {
    case 1:
      return "nature_icon_attack";
    case 2:
      return "nature_icon_blood";
    case 3:
      return "nature_icon_lead";
    case 4:
      return "nature_icon_hero";
    case 5:
      return "nature_icon_tactical";
    case 6:
      return "nature_icon_atkdebuff";
    case 7:
      return "nature_icon_lifdebuff";
    case 8:
    case 9:
      return "nature_icon_crit";
    default:
      return "skill_Attack_Light";
  }
}

// No knight gives 0, which matches none of the three values above: it does not count as at home,
// nor as out of the city.
int statusOf(const Shared<Knight>& knight) {
  return knight ? General::instance().getGeneralStatus(knight->CityID(), knight->KnightID()) : 0;
}

}  // namespace

VG_DESCRIBE(GearInformationTip) {
  VG_FIELDS(baseRect, visitSource, frameLabel, titleBg, descBg, decorateWingLeft, decorateWingRight, back, mask, image,
            armname, enhanceLevel, enhanceLvIcon, require, description, hero, heroText, star, attack, life, trooplimit,
            deAttack, deLife, attackText, lifeText, trooplimitText, deAttackText, deLifeText, armDirections, scrollView,
            scrollBg, skillItem, noSkills, t1Icon, t2Icon, bgLine, t1Name, t1Statues, t1Des, t2Name, t2Statues, t2Des,
            lblJewlInfoBack, lblJewlBack, lblJewl, lblJewlEffectIcon, lblJewlEffect, closeBtn, btnWear, btnUpgrade,
            btnEnhance, btnEnbed, btnPolish);
}
VG_ENUM(GearInformationTip::VisitSourceType, BlackSmith, GeneralHouse, Mount, Mail);

void GearInformationTip::Init() {
  TipBar::Init();
  rect = CreateRect();
  EquipID = -1;
  // The close and wear buttons take the owner's handlers as they stand now, so the owner has to
  // set CloseFinish and PutOnGear before Init. SetScrollData hides the wear button when it was
  // left without one.
  closeBtn->OnClick = CloseFinish;
  btnWear->OnClick = PutOnGear;
  btnUpgrade->OnClick = guard([this](const Value& param) { GotoUpgrade(param); });
  btnEnhance->OnClick = guard([this](const Value& param) { GotoEnhance(param); });
  btnEnbed->OnClick = guard([this](const Value& param) { GotoEnbed(param); });
  btnPolish->OnClick = guard([this](const Value& param) { GotoPolish(param); });
  created.clear();
  const auto icon = [](const Ref<Label>& label, int kind) {
    if (label) label->image = gearTexture(ItemPropertyKind::GetTextureByKind(kind));
  };
  icon(attack, ItemPropertyKind::Attack);
  icon(life, ItemPropertyKind::Life);
  icon(trooplimit, ItemPropertyKind::TroopsLimit);
  icon(deAttack, ItemPropertyKind::DeAttack);
  icon(deLife, ItemPropertyKind::DeLife);
  const engine::templates::Held list = JewelIconSchemes();
  for (const auto& jewel : lblJewl)
    if (jewel) {
      jewel->Init(1);
      jewel->UseSchemes(list);
    }
  for (const auto* labels : {&lblJewlEffectIcon, &lblJewlEffect})
    for (const auto& label : *labels)
      if (label) label->Init();
  if (scrollView) scrollView->Init();
  isShowCompare = true;
  closing = false;
  // The card starts at the smallest scale that Draw allows.
  m_scale = 0.05f;
  arm = nullptr;
  description->txt = Datas::getArString("Gear.AdditionalProp");
  if (noSkills) noSkills->txt = Datas::getArString("Gear.NoSkill");
  btnUpgrade->txt = Datas::getArString("Gear.Upgrade");
  btnEnhance->txt = Datas::getArString("Gear.Enhance");
  btnEnbed->txt = Datas::getArString("Gear.Embed");
  btnPolish->txt = Datas::getArString("Gear.PolishBtn");
  auto* open = gates();
  // The gates are asked again in SetScrollData for each arm, so a feature that opens later shows
  // its button without another Init.
  btnUpgrade->SetVisible(!open || open->IsOpenSwallow());
  btnEnhance->SetVisible(!open || open->IsOpenStrengthen());
  btnEnbed->SetVisible(!open || open->IsOpenEmbed());
  btnPolish->SetVisible(true);
  // A picture set by the layout is kept; the plain black square only fills in when there is none.
  if (mask && !mask->image) mask->image = Picture::find("Textures/UI/background/square_black");
}

void GearInformationTip::OnClear() {
  // The handlers set in Init point back to this tip or to its owner, so the buttons and the two
  // stored callbacks all let go of them.
  for (auto* button :
       {btnWear.get(), btnUpgrade.get(), btnEnhance.get(), btnEnbed.get(), btnPolish.get(), closeBtn.get()})
    if (button) button->OnClick = nullptr;
  PutOnGear = CloseFinish = nullptr;
  for (const auto& arrow : armDirections)
    if (arrow) arrow->image = Picture();
}

void GearInformationTip::TheArm(const Shared<Arm>& value) {
  // Release comes before the new arm is stored. Giving the same arm again skips it and only
  // refreshes the card, which SetIsShowCompare relies on.
  if (arm && value != arm) DestroyResource();
  arm = value;
  OnArmChanged();
}

// Does the releasing half of TheArm ahead of the change; the tip still holds the old arm
// afterwards.
void GearInformationTip::PreArmChanged(const Shared<Arm>& next) {
  if (arm && next != arm) DestroyResource();
}

void GearInformationTip::SetIsShowCompare(bool show) {
  // Without this return, repeating the same setting would fill the whole card again, skill rows
  // included, because TheArm refreshes even for an unchanged arm.
  if (show == isShowCompare) return;
  isShowCompare = show;
  TheArm(arm);
}

void GearInformationTip::OnArmChanged() {
  // Without an arm the tip is only hidden; its widgets keep the last arm's contents until another
  // is set.
  if (!arm) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  // The wear handler learns from this parameter which arm is meant: GearEquipment::EquipNow reads
  // it back as a Shared<Arm>.
  btnWear->clickParam = Value(arm);
  EquipID = arm->PlayerID();
  SetJewel(arm->PlayerID());
  SetText(arm);
  SetScrollData(arm);
  SetArmCompare();
}

void GearInformationTip::SetJewel(int armId) {
  jewelList = JewelSocketsManager::Instance().GetJewelSockets(armId);
  for (int i = 0; i < MAX_JEWEL_NUM; ++i) {
    // A label list that is too short gives an empty reference, so the null checks below also cover
    // a layout with fewer labels than sockets.
    const auto at = [i](const std::vector<Ref<Label>>& labels) {
      return std::size_t(i) < labels.size() ? labels[std::size_t(i)] : Ref<Label>();
    };
    const auto jewel = std::size_t(i) < lblJewl.size() ? lblJewl[std::size_t(i)] : nullptr;
    const auto icon = at(lblJewlEffectIcon), effect = at(lblJewlEffect), backing = at(lblJewlBack);
    if (!jewel) continue;
    jewel->SetVisible(true);
    const int value = std::size_t(i) < jewelList.size() ? jewelList[std::size_t(i)] : 0;
    // The first four sockets, indexes 0 to 3, are ordinary; from index 4 on they take the crit
    // backing and the crit lock.
    const bool crit = i >= 4, shows = JewelCommonLogic::IsJewelSocketEmbeded(value);
    if (icon) icon->SetVisible(shows);
    if (effect) effect->SetVisible(shows);
    if (backing) backing->image = gearTexture(crit ? "GemCrit_bg" : "Gem_bg");
    // Locked and empty are ruled out first, so that only the value of a real jewel is split into
    // category and level.
    if (JewelCommonLogic::IsJewelSocketLocked(value)) {
      jewel->SetLocked(crit ? "crit_lock" : "icon_lock");
    } else if (JewelCommonLogic::IsJewelSocketEmpty(value)) {
      jewel->SetEmpty("");
    } else {
      int category = 0, level = 0;
      JewelCommonLogic::GetJewelIconValue(value, category, level);
      jewel->InitColorAddZoom(category, level);
      // The same jewel can work differently by kind of arm, so the arm's category goes in too.
      // This is why TheArm stores the arm before the sockets are filled.
      const auto fx = JewelCommonLogic::GetJewelEffectByWeaponType(arm ? arm->Category() : 0, value);
      if (icon) icon->image = gearTexture(effectIcon(fx ? fx->effectType : 0));
      // As the jewel screens write it: ten-thousandths read "1.50 %", troops as a count.
      if (effect) effect->txt = fx ? JewelCommonLogic::GetJewelEffectValueString(*fx) : std::string();
    }
  }
}

void GearInformationTip::SetText(const Shared<Arm>& shown) {
  if (!shown) return;
  image->image = gearTexture(GearManager::GetImageName(shown));
  if (enhanceLevel) {
    const bool enhanced = shown->SkillLevel() != 0;
    enhanceLevel->SetVisible(enhanced);
    if (enhanceLvIcon) enhanceLvIcon->SetVisible(enhanced);
    if (enhanced) enhanceLevel->txt = std::to_string(shown->SkillLevel());
  }
  armname->txt = GearManager::GetArmName(shown);
  // Cleared first because it is written below only for an arm that favours a hero; otherwise the
  // last arm's hero would remain.
  heroText->txt.clear();
  rareColor = GearManagerCommon::GetRareColor(shown->Rare());
  armname->SetTextColor(GearManagerCommon::GetRareColorOnPaper(shown->Rare()));
  const std::string heroKey = GearGDS::instance().GetHeroGearInfo(shown->GDSID());
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(shown->KnightID());
  // An arm that nobody wears passes "0" as the knight's name, as GearInfoPanel does.
  const std::string knightName = wearer ? wearer->Name() : "0";
  attackText->txt = GearUiHelp::GetGearAttackValue(shown, knightName, heroKey);
  lifeText->txt = GearUiHelp::GetGearLifeValue(shown, knightName, heroKey);
  trooplimitText->txt = GearUiHelp::GetGearTroopValue(shown, knightName, heroKey);
  deAttackText->txt = deLifeText->txt = "0";
  const int cityOrder = GameMain::instance().getCityOrderWithCityId(GameMain::instance().getCurCityId());
  heroName = GearManagerCommon::GetEnhanceEquipmentHeroNameColor(heroKey, shown->IsArmed(), cityOrder, knightName);
  if (!heroName.empty()) heroText->txt = heroName;
  if (hero) heroText->FollowText(*hero);
  if (star) {
    star->Init(GearManager::GetSkillCount(shown));
    star->Level(shown->StarLevel());
  }
  LegendaryLevel::Follow(legendaryFrame, shown, image->rect);

  const auto selected = GearData::Instance().CurrentKnight();
  const int required = GearManager::Instance().GetArmReqLevel(shown);
  const std::string caption = Datas::getArString("Gear.EquipmentRequireLevel");
  // With comparison on, a knight of level 12 and an arm that asks for 20 read "12/20"; otherwise
  // just "20" follows the caption.
  require->txt = isCompareRequire ? fmt::format("{}    {}/{}", caption, GearManager::GetKnightLevel(selected), required)
                                  : fmt::format("{}    {}", caption, required);
  btnWear->txt = Datas::getArString(shown->IsArmed() ? "Gear.TakeOff" : "Gear.EquipNow");
  // For an arm that nobody wears, the chosen knight must exist, be allowed to put it on and be at
  // home.
  wearEnabled = selected && GearManager::Instance().CanPutArm(shown, selected) && statusOf(selected) == kAtHome;
  // For a worn arm the button takes it off, so the answer above is replaced: only the wearer's
  // whereabouts count, not the chosen knight or his level. A wearer with status 1 can take it off,
  // one with 10 or 11 cannot.
  if (wearer) {
    const int status = statusOf(wearer);
    wearEnabled = status != kOutOfCity && status != kOutOfCityToo;
  }
  // The result shows only in the style here; the button keeps its handler, and EquipNow makes its
  // own checks when tapped.
  btnWear->mystyle = themeStyle(wearEnabled ? "secondary" : "disabled");
  setSuit(shown, knightName, heroKey);
}

void GearInformationTip::SetScrollData(const Shared<Arm>& shown) {
  // An owner that gave the tip no wear action (the knight's card) would show a button that does nothing.
  btnWear->SetVisible(bool(btnWear->OnClick));
  btnPolish->SetVisible(true);
  const auto top = MenuMgr::Instance().GetCurMenu();
  // With no menu on top the name is empty, and the buttons follow the feature gates as on an
  // ordinary screen.
  const std::string topName = top ? top->GetMenuName() : "";
  auto* open = gates();
  // The arm menu offers none of these four actions, whatever the gates say.
  if (topName == "ArmMenu") {
    for (auto* button : {btnUpgrade.get(), btnEnhance.get(), btnEnbed.get(), btnWear.get()}) button->SetVisible(false);
  } else {
    btnUpgrade->SetVisible(!open || open->IsOpenSwallow());
    btnEnhance->SetVisible(!open || open->IsOpenStrengthen());
    btnEnbed->SetVisible(!open || open->IsOpenEmbed());
  }
  if (topName == "BlackSmithMenu") btnWear->SetVisible(false);
  // This has to follow all the changes of visibility above, since the row is measured from the
  // buttons that are visible now.
  centreButtonRow();
  if (!scrollView || !skillItem) return;
  // The rows of the last filling go first; a refresh for the same arm does not pass through
  // DestroyResource and would otherwise add its rows to them.
  scrollView->Clear();
  GearSkillItem::AddRows(*scrollView, *skillItem, shown, this, noSkills.get());
  scrollView->AutoLayout();
  // Each arm's skills are read from the first, however far the last arm's were scrolled.
  scrollView->SetScrollState(ScrollView::PANEL_IDL);
  scrollView->MoveToTop();
}

void GearInformationTip::centreButtonRow() {
  // The buttons that this screen offers stand together in the middle of the card's foot, with no gap where a
  // hidden one would be.
  std::vector<Button*> shown;
  float width = 0, gap = 0;
  Button* previous = nullptr;
  for (auto* button : {btnWear.get(), btnUpgrade.get(), btnEnhance.get(), btnEnbed.get()}) {
    if (!button) continue;
    // The spacing comes from the buttons' own places, hidden ones included: one at x 20 and 100
    // wide with the next at x 130 gives 10. The widest gap wins, and overlapping buttons cannot
    // make it negative because it starts at 0.
    if (previous) gap = std::max(gap, button->rect.x - (previous->rect.x + previous->rect.width));
    previous = button;
    if (!button->visible) continue;
    shown.push_back(button);
    width += button->rect.width;
  }
  if (shown.empty()) {
    // With no buttons at its foot the skill list runs down to the card's edge, rather than stopping short of it
    // over blank paper.
    const float foot = baseRect.height - 20;
    // In a card 600 high the foot is at 580, so a backing at y 300 becomes at least 280 high, and
    // the list ends 5 above the backing's foot. std::max keeps one that already reaches further
    // from being cut short.
    if (scrollBg) scrollBg->rect.height = std::max(scrollBg->rect.height, foot - scrollBg->rect.y);
    if (scrollView) scrollView->rect.height = std::max(scrollView->rect.height, foot - 5 - scrollView->rect.y);
    return;
  }
  // Two visible buttons, each 100 wide, with a gap of 10 make a row of 210; in a card 400 wide
  // they start at x 95 and 205. The early return above keeps the count at one or more here.
  width += gap * float(shown.size() - 1);
  float x = (baseRect.width - width) / 2;
  for (auto* button : shown) {
    button->rect.x = x;
    x += button->rect.width + gap;
  }
}

void GearInformationTip::SetArmCompare() {
  if (!isShowCompare) {
    // Arrows from an earlier comparison are wiped, as Draw shows any arrow that still has a
    // picture.
    for (const auto& arrow : armDirections)
      if (arrow) arrow->image = Picture();
    return;
  }
  const auto knight = GearData::Instance().CurrentKnight();
  // The arm is held against the one the chosen knight wears in the same category, not against the
  // wearer's.
  const auto worn = knight && arm ? knight->GetArm(arm->Category()) : nullptr;
  const auto diff = GearManager::CompareArm(worn, arm);
  // Arrows and differences are paired by index, so the layout's arrows must keep the order of
  // CompareArm's values. An equal value clears its arrow.
  for (std::size_t i = 0; i < armDirections.size() && i < diff.size(); ++i)
    if (armDirections[i])
      armDirections[i]->image = diff[i] > 0 ? gearTexture("Rise") : diff[i] < 0 ? gearTexture("Decline") : Picture();
}

void GearInformationTip::Update() {
  TipBar::Update();
  if (scrollView) scrollView->Update();
}

void GearInformationTip::DrawMask(float rate) {
  if (!mask) return;
  const auto before = Gui::color();
  // The darkness follows the card's size: a quarter at scale 0.5, a half at full size. The old
  // colour is restored so the card is not drawn black.
  Gui::setColor({0, 0, 0, rate * 0.5f});
  mask->Draw();
  Gui::setColor(before);
}

// Lets go of what was built for one arm but keeps the arm itself. The frame reference and the
// created list are emptied, so a second call in a row finds nothing left to destroy there.
void GearInformationTip::DestroyResource() {
  if (star) star->OnPopOver();
  if (legendaryFrame) legendaryFrame->OnPopOver();
  legendaryFrame = nullptr;
  if (scrollView) scrollView->Clear();
  for (const auto& widget : created)
    if (widget) {
      // Each widget gets to release its own resources before it is destroyed.
      widget->OnPopOver();
      UIObject::TryDestroy(widget.get());
    }
  created.clear();
}

void GearInformationTip::Draw() {
  if (!visible || !arm) return;
  // The lower limit also protects the divisions by scale below from zero.
  const float scale = std::max(m_scale, 0.05f);
  // Drawn before the transform, so the mask keeps its full size while the card grows.
  DrawMask(scale);
  GuiScope scope;
  Gui::transformAround({0, 0}, 0, {scale, scale});
  // Dividing by the scale makes up for the transform, which also scales positions, and keeps the
  // card's centre still. With x 100, width 400 and scale 0.5 this gives 400, which is drawn at 200
  // with a width of 200: the centre is 300, just as at full size.
  rect.x = (baseRect.x + (1 - scale) * baseRect.width * 0.5f) / scale;
  rect.y = (baseRect.y + (1 - scale) * baseRect.height * 0.5f) / scale;
  rect.width = baseRect.width;
  rect.height = baseRect.height;
  // The scope puts the enabled flag back too.
  if (closing) Gui::setEnabled(false);
  // The group takes its place from rect, so it opens only after rect is set for this frame.
  const WidgetGroup group(*this);
  drawAll(titleBg, descBg, frameLabel, decorateWingLeft, decorateWingRight, btnWear, image);
  if (image && image->image)
    Gui::picture(image->rect, image->image, {rareColor * Color{1, 1, 1, 0.15f}, engine::Effect::Additive});
  // Each socket is painted from back to front: the two backings, the jewel, then its effect's icon
  // and text.
  for (std::size_t i = 0; i < std::size_t(MAX_JEWEL_NUM); ++i) {
    for (const auto* labels : {&lblJewlInfoBack, &lblJewlBack})
      if (i < labels->size()) drawAll((*labels)[i]);
    if (i < lblJewl.size()) drawAll(lblJewl[i]);
    for (const auto* labels : {&lblJewlEffectIcon, &lblJewlEffect})
      if (i < labels->size()) drawAll((*labels)[i]);
  }
  {
    // The skill points and the strengthen level sit at the picture's edges, which keeps its shape on any screen.
    const GuiKeepsShape kept(image ? image->rect : Rect{});
    drawAll(legendaryFrame, star);
  }
  drawAll(armname, attack, attackText, deAttack, deAttackText, life, lifeText, deLife, deLifeText, trooplimit,
          trooplimitText);
  // The caption would stand alone for an arm that favours no hero, so it is drawn only with a
  // name.
  if (!heroName.empty()) drawAll(hero);
  drawAll(heroText, description, require);
  {
    const GuiKeepsShape kept(image ? image->rect : Rect{});
    drawAll(enhanceLevel, enhanceLvIcon);
  }
  drawAll(scrollBg, scrollView, noSkills, btnUpgrade, btnEnhance, btnEnbed, btnPolish);
  for (const auto& widget : suitWidgets()) drawAll(widget);
  for (const auto& arrow : armDirections)
    if (arrow && arrow->image) arrow->Draw();
  // The created widgets and the close button come last, so they lie over the rest of the card.
  for (const auto& widget : created) drawAll(widget);
  drawAll(closeBtn);
}

}  // namespace vellgard
