/*
 * Shows one arm as an icon: plate, picture, stars, enhancement level, worn mark and gems, with an
 * extra frame for a legendary or starred arm. Init sets the blank state and Data fills it from an
 * arm, or empties it for null. Gem values come from JewelSocketsManager, or from the arm's own
 * skills in a war report, and the ShowJewelSocket helpers turn them into looks. The frame is made
 * in Draw rather than in Data, and releaseFrame drops it when the arm no longer calls for one.
 */
#include "gear_views/KnightItemIcon.h"

#include "core/TexturePath.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelIconSchemeList.h"
#include "gear_views/JewelSocketsManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

Picture gear(const std::string& name) { return Picture::find(TexturePath::GEAR + name); }

void plate(Button& button, const Picture& normal, const Picture& active) {
  button.mystyle.normal.background = normal;
  button.mystyle.active.background = active;
}

}  // namespace

engine::templates::Held JewelIconSchemes() {
  return TextureMgr::instance().LoadPrefab("Vista/Jewel/JewelIconSchemeList");
}

// One number holds three states. Locked is tested first, then empty, and only what is left is
// split into a category and a level.
void ShowJewelSocket(LabelWithColor& gem, int value) {
  gem.SetVisible(true);
  if (JewelCommonLogic::IsJewelSocketLocked(value)) {
    gem.SetLocked("Gemlock");
  } else if (JewelCommonLogic::IsJewelSocketEmpty(value)) {
    gem.SetEmpty("gem_empty");
  } else {
    int category = 0, level = 0;
    JewelCommonLogic::GetJewelIconValue(value, category, level);
    gem.InitColor(category, level);
  }
}

void ShowJewelSockets(const std::vector<Ref<LabelWithColor>>& gems, const std::vector<int>& values) {
  // Stands in for a socket without a value, so it must remain a number that IsJewelSocketLocked
  // accepts. With four gems and two values, the last two gems show the lock; values beyond the
  // last gem are ignored.
  constexpr int kLocked = 0;
  for (std::size_t i = 0; i < gems.size(); ++i)
    if (gems[i]) ShowJewelSocket(*gems[i], i < values.size() ? values[i] : kLocked);
}

VG_DESCRIBE(KnightItemIcon) {
  VG_FIELDS(itemBackgroundBtn, itemIcon, enhanceLevel, enhanceLvIcon, itemIsInKnight, lblGemBack, lblGemBack2, star,
            lblGem, hilight);
}

void KnightItemIcon::Init() {
  UIObject::Init();
  if (itemBackgroundBtn) {
    itemBackgroundBtn->rect.x = itemBackgroundBtn->rect.y = 0;
    plate(*itemBackgroundBtn, gear("Equipment_bg"), gear("Equipment_bg2"));
  }
  if (star) star->Init(0);
  if (hilight) {
    hilight->Init();
    // The highlight covers the plate, or the whole icon where the layout has no plate.
    hilight->rect = itemBackgroundBtn ? Rect{0, 0, itemBackgroundBtn->rect.width, itemBackgroundBtn->rect.height}
                                      : Rect{0, 0, rect.width, rect.height};
    hilight->mystyle.normal.background = gear("icon-frame_light");
    hilight->mystyle.border = engine::Insets{8, 8, 8, 8};
    hilight->SetVisible(false);
    hilight->from = hilight->to = 1;
    hilight->SetTimes(0);
  }
  // SetNullItemIcon and SetItemIconSpt replace this rect and Data does not restore it, so after
  // them a new arm is drawn at the size they left.
  itemIcon->rect = {6, 6, 68, 68};
  itemIsInKnight->txt.clear();
  jewelList.clear();
  // Fetched once and shared by the gems, instead of a load for each.
  const engine::templates::Held list = JewelIconSchemes();
  for (const auto& gem : lblGem)
    if (gem) {
      gem->Init(0);
      gem->UseSchemes(list);
      gem->SetVisible(true);
    }
  // Init clears the mark of a war report, so a report has to set it after Init and before Data,
  // which reads it through SetJewel.
  isWarReport = false;
  isNewArm(false);
}

void KnightItemIcon::Data(const Shared<Arm>& arm) {
  // Stored before the null test because Draw looks at data: once it is null, no new frame is made.
  data = arm;
  if (!arm) return NullItemIconData();
  itemIcon->useTile = false;
  itemIcon->image = gear(GearManager::GetImageName(arm));
  if (itemBackgroundBtn)
    plate(*itemBackgroundBtn, gear(GearManager::GetBackgroundName(arm)),
          gear(GearManager::GetBackgroundActiveName(arm)));
  if (star) {
    star->Init(GearManager::GetSkillCount(arm));
    star->Level(arm->StarLevel());
  }
  if (enhanceLevel) {
    // Level 0 hides both the number and its icon; level 3 shows them with "3".
    const bool enhanced = arm->SkillLevel() != 0;
    enhanceLevel->SetVisible(enhanced);
    if (enhanceLvIcon) enhanceLvIcon->SetVisible(enhanced);
    if (enhanced) enhanceLevel->txt = std::to_string(arm->SkillLevel());
  }
  // An arm nobody wears gets an empty picture, which also clears the mark of the arm shown before.
  itemIsInKnight->image = arm->IsArmed() ? gear("DressPrompt_icon") : Picture();
  if (star) star->SetVisible(true);
  if (legendaryFrame) legendaryFrame->SetVisible(true);
  // The sockets are looked up by the arm's PlayerID, not by its GDSID; SetJewel calls it armID.
  SetJewel(arm->PlayerID());
}

void KnightItemIcon::SetJewel(int armID) {
  // NullItemIconData hides these, so they are shown again for the next arm.
  for (const auto& back : {lblGemBack, lblGemBack2})
    if (back) back->SetVisible(true);
  jewelList.clear();
  if (isWarReport) {
    if (!data) return;
    // A null skill adds no value, so later stones move up: with the second of three skills null,
    // the third one's stone goes to the second gem.
    for (const auto& [position, skill] : data->ArmSkills())
      if (skill) jewelList.push_back(skill->Stone());
  } else {
    jewelList = JewelSocketsManager::Instance().GetJewelSockets(armID);
  }
  // A report's arm may have fewer skills than sockets: the rest read as locked.
  ShowJewelSockets(lblGem, jewelList);
}

// Empties the icon but keeps its normal plate, so a bare slot can still be seen. The active plate
// goes, as do the stars, the level and the gems.
void KnightItemIcon::NullItemIconData() {
  releaseFrame();
  itemIcon->image = Picture();
  itemIcon->useTile = false;
  itemIsInKnight->image = Picture();
  if (itemBackgroundBtn) itemBackgroundBtn->mystyle.active.background = Picture();
  for (const auto& label : {enhanceLevel, enhanceLvIcon, lblGemBack, lblGemBack2})
    if (label) label->SetVisible(false);
  if (star) star->SetVisible(false);
  for (const auto& gem : lblGem)
    if (gem) gem->SetVisible(false);
}

// Places the picture from the middle of the plate: on a plate 80 wide it starts at 40 - 32 = 8. An
// empty name clears the picture.
void KnightItemIcon::SetNullItemIcon(const std::string& imageName) {
  const float cx = itemBackgroundBtn ? itemBackgroundBtn->rect.width / 2 : rect.width / 2;
  const float cy = itemBackgroundBtn ? itemBackgroundBtn->rect.height / 2 : rect.height / 2;
  itemIcon->rect = {cx - 32, cy - 32, 68, 68};
  itemIcon->image = imageName.empty() ? Picture() : gear(imageName);
}

// Changes only the picture and its size, not the stored arm, stars or gems. A plate 80 wide gives
// a picture 70 wide with a margin of 5 on each side.
void KnightItemIcon::SetItemIconSpt(const Shared<Arm>& arm) {
  const std::string name = arm ? GearManager::GetImageName(arm) : std::string();
  itemIcon->image = name.empty() ? Picture() : gear(name);
  const float w = itemBackgroundBtn ? itemBackgroundBtn->rect.width : rect.width;
  const float h = itemBackgroundBtn ? itemBackgroundBtn->rect.height : rect.height;
  itemIcon->rect = {5, 5, w - 10, h - 10};
  // The frame was made with the picture's earlier rect, so it has to be given the new one.
  if (legendaryFrame) legendaryFrame->SetRect(itemIcon->rect);
}

void KnightItemIcon::SetOnClickDelegate(ClickAction action) {
  if (!itemBackgroundBtn) return;
  // The action receives the icon itself as its parameter, from which a handler can read the arm.
  itemBackgroundBtn->clickParam = Value(this);
  itemBackgroundBtn->OnClick = std::move(action);
}

// Changes only the plates: true takes both away, false puts the default pair back. Either replaces
// the plates that Data chose for the arm, so call it before Data to keep those.
void KnightItemIcon::isNewArm(bool isNew) {
  if (!itemBackgroundBtn) return;
  if (isNew)
    plate(*itemBackgroundBtn, Picture(), Picture());
  else
    plate(*itemBackgroundBtn, Picture::find("Textures/UI/gear/Equipment_bg"),
          Picture::find("Textures/UI/gear/Equipment_bg2"));
}

void KnightItemIcon::Hilighten() {
  if (!hilight) return;
  hilight->SetVisible(true);
  hilight->Begin();
}

void KnightItemIcon::Darken() {
  if (hilight) hilight->SetVisible(false);
}

void KnightItemIcon::Update() {
  if (hilight) hilight->Update();
  if (star) star->Update();
  if (legendaryFrame) legendaryFrame->Update();
}

void KnightItemIcon::releaseFrame() {
  // The frame is told to clear up while it is still held; after the reference is dropped it cannot
  // be reached from here.
  if (legendaryFrame) legendaryFrame->OnClear();
  legendaryFrame = nullptr;
}

void KnightItemIcon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(itemBackgroundBtn, hilight, itemIcon);
  const bool starred = data && (data->IsLegendary() || Arm::GetGearStar(data->GDSID()) > 0);
  if (starred && legendaryFrame) {
    // Read again at each draw.
    legendaryFrame->Level(Arm::GetGearStarLevel(data->GDSID()));
    legendaryFrame->Draw();
  } else if (starred) {
    // Made at the first draw that needs it, with the picture's rect of that moment, and first
    // drawn on the next one.
    legendaryFrame = LegendaryLevel::CreateInstance(data->GDSID(), itemIcon->rect, data);
  } else if (legendaryFrame) {
    // The arm was changed for one without stars, so the old frame has to go.
    releaseFrame();
  }
  drawAll(star, enhanceLevel, enhanceLvIcon, itemIsInKnight, lblGemBack, lblGemBack2);
  for (const auto& gem : lblGem) drawAll(gem);
}

void KnightItemIcon::OnClear() { releaseFrame(); }

void KnightItemIcon::OnPopOver() {
  if (itemBackgroundBtn) itemBackgroundBtn->mystyle.normal.background = Picture();
  if (hilight) hilight->mystyle.normal.background = Picture();
  itemIcon->image = Picture();
  itemIsInKnight->image = Picture();
  if (legendaryFrame) legendaryFrame->OnPopOver();
  legendaryFrame = nullptr;
  // Stays last: the icon may be gone after this call, so no member can be touched below it.
  TryDestroy(this);
}

}  // namespace vellgard
