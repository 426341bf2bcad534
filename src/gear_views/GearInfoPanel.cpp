/*
 * Fills and draws the card of a single arm. SetArm leads the way: it stores the arm and its count,
 * writes the texts through SetText and the sockets through SetJewel, then ties the picture's
 * button to the preview. SetText also leaves behind the rarity colour and the legendary frame,
 * which DrawItem uses on each draw and DestroyResource lets go of. OnArmChanged is the shorter
 * path, for an arm whose texts alone need writing again.
 */
#include "gear_views/GearInfoPanel.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/TexturePath.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelIconSchemeList.h"
#include "gear_views/JewelSocketsManager.h"
#include "gear_views/KnightItemIcon.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearInfoPanel) {
  VG_FIELDS(descBg, titleBg, image, texLabel, armname, require, enhanceLevel, enhanceLvIcon, btnClickImage, star,
            attack, attackText, life, lifeText, trooplimit, trooplimitText, labelHero, labelHeroText, lblGemBack,
            lblGem, enableOpenPreview);
}

void GearInfoPanel::Init() {
  UIObject::Init();
  const auto icon = [](const Ref<Label>& label, int kind) {
    if (label) label->image = Picture::find(TexturePath::GEAR + ItemPropertyKind::GetTextureByKind(kind));
  };
  icon(attack, ItemPropertyKind::Attack);
  icon(life, ItemPropertyKind::Life);
  icon(trooplimit, ItemPropertyKind::TroopsLimit);
  // One scheme list is fetched and shared by the sockets. The loop stops at the shorter of the
  // layout's labels and MAX_JEWEL_NUM, so a layout with two sockets works too.
  const engine::templates::Held list = JewelIconSchemes();
  for (std::size_t i = 0; i < lblGem.size() && i < std::size_t(MAX_JEWEL_NUM); ++i)
    if (lblGem[i]) {
      lblGem[i]->Init(0);
      lblGem[i]->UseSchemes(list);
      lblGem[i]->SetVisible(true);
    }
}

void GearInfoPanel::SetArm(const Shared<Arm>& value, int shownCount) {
  arm = value;
  // The count has to be stored before SetText runs, since the name is built from it.
  count = shownCount;
  SetText(arm);
  // A null arm leaves the old texts and sockets in the widgets, but Draw shows nothing without an
  // arm.
  if (arm) SetJewel(arm->PlayerID());
  if (!btnClickImage) return;
  btnClickImage->SetDisabled(!enableOpenPreview);
  // The handler holds its own reference, so a tap previews the arm given in this call. It reads
  // enableOpenPreview again when tapped, as the flag is public and may have changed since the
  // button was set.
  const Shared<Arm> previewed = arm;
  btnClickImage->OnClick = guard([this, previewed] {
    if (enableOpenPreview) MenuMgr::Instance().PushMenuForTap("GearPreviewMenu", Value(previewed), "trans_pop");
  });
}

void GearInfoPanel::SetText(const Shared<Arm>& shown) {
  if (!shown) return;
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(shown));
  if (enhanceLevel) {
    const bool enhanced = shown->SkillLevel() != 0;
    enhanceLevel->SetVisible(enhanced);
    if (enhanceLvIcon) enhanceLvIcon->SetVisible(enhanced);
    if (enhanced) enhanceLevel->txt = std::to_string(shown->SkillLevel());
  }
  const std::string name = GearManager::GetArmName(shown);
  // Three of an arm named Sword read as Sword followed by "X 3" in its own colour; a count of one
  // or less gives the bare name.
  armname->txt = count > 1 ? fmt::format("{0} <color=#{2}>X {1}</color>", name, count, "a85f00ff") : name;
  // Two shades of the same rarity are used: this one tints texLabel in DrawItem, the paper one
  // colours the name.
  rareColor = GearManagerCommon::GetRareColor(shown->Rare());
  SetNameColor(GearManagerCommon::GetRareColorOnPaper(shown->Rare()));
  const std::string heroKey = GearGDS::instance().GetHeroGearInfo(shown->GDSID());
  attackText->txt = GearUiHelp::GetGearAttackValue(shown, "0", heroKey);
  lifeText->txt = GearUiHelp::GetGearLifeValue(shown, "0", heroKey);
  trooplimitText->txt = GearUiHelp::GetGearTroopValue(shown, "0", heroKey);
  if (star) {
    star->Init(GearManager::GetSkillCount(shown));
    star->Level(shown->StarLevel());
  }
  LegendaryLevel::Follow(legendaryFrame, shown, image->rect);
  require->txt = fmt::format("{}    {}", Datas::getArString("Gear.EquipmentRequireLevel"),
                             GearManager::Instance().GetArmReqLevel(shown));
  // The city order falls back to 0 when there is no GameMain, so the card can be filled without a
  // running game.
  const int cityOrder =
      GameMain::exists() ? GameMain::instance().getCityOrderWithCityId(GameMain::instance().getCurCityId()) : 0;
  const std::string hero = GearManagerCommon::GetEnhanceEquipmentHeroNameColor(heroKey, false, cityOrder, "0");
  if (labelHeroText) labelHeroText->txt = hero;
  // An arm that favours no hero gives an empty name, and its caption is hidden with it.
  if (labelHero) labelHero->SetVisible(!hero.empty());
  if (labelHero && labelHeroText) labelHeroText->FollowText(*labelHero);
}

void GearInfoPanel::SetJewel(int armId) {
  jewelList = JewelSocketsManager::Instance().GetJewelSockets(armId);
  // A label past the end of the arm's list is shown as value 0, so no gem of the previous arm
  // stays in it.
  for (std::size_t i = 0; i < lblGem.size() && i < std::size_t(MAX_JEWEL_NUM); ++i)
    if (lblGem[i]) ShowJewelSocket(*lblGem[i], i < jewelList.size() ? jewelList[i] : 0);
}

void GearInfoPanel::SetShowBg(bool shown) {
  if (descBg) descBg->SetVisible(shown);
}

void GearInfoPanel::SetNameColor(Color color) { armname->SetTextColor(color); }

void GearInfoPanel::OnArmChanged() {
  // Sockets and the preview button stay as the last SetArm left them; new jewels need SetJewel.
  if (!arm) return SetVisible(false);
  SetVisible(true);
  SetText(arm);
}

void GearInfoPanel::DestroyResource() {
  if (star) star->OnPopOver();
  if (legendaryFrame) legendaryFrame->OnPopOver();
  // The reference is dropped so that a later draw cannot use the released frame.
  legendaryFrame = nullptr;
}

void GearInfoPanel::Draw() {
  if (!visible || !arm) return;
  const WidgetGroup group(*this);
  DrawItem();
}

void GearInfoPanel::DrawItem() {
  drawAll(titleBg, descBg, image);
  if (texLabel && image && image->image) {
    // The tint is shared drawing state, so the colour from before is put back; otherwise the
    // widgets drawn next would take on the rarity colour.
    const auto before = Gui::color();
    Gui::setColor(rareColor);
    texLabel->Draw();
    Gui::setColor(Color::white());
    Gui::setColor(before);
  }
  drawAll(btnClickImage, legendaryFrame, star, armname, attack, attackText, life, lifeText, trooplimit, trooplimitText);
  if (labelHero && labelHero->visible) drawAll(labelHero);
  drawAll(labelHeroText, require, enhanceLevel, enhanceLvIcon, lblGemBack);
  for (const auto& gem : lblGem) drawAll(gem);
}

}  // namespace vellgard
