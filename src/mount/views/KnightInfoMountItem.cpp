/*
 * Turns a report's mount into a picture, a column of stars and lines of bonus text, and draws
 * them. SetUIData is the way in: it fills the block from the level, gear and star tables, or falls
 * back to the empty slot. Filling only sets texts, colours and visibility; Draw reads that state
 * later, and haveMount decides there whether the photo is drawn. The icon resolves a mount to a
 * tile name and a star count, and the star column turns that count into three counters that its
 * own Draw lays out.
 */
#include "mount/views/KnightInfoMountItem.h"

#include <cmath>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "engine/gui/Gui.h"
#include "gamedata/assets/TextureMgr.h"
#include "knights/GeneralHelper.h"
#include "mount/MountTables.h"
#include "mount/views/MountAttributes.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using Views::Mount::FloatText;
using Views::Mount::MountExtraValues;

VG_DESCRIBE(MountStar) {
  VG_FIELDS(starImage, spotImage, red_starImage, starWidth, starHeight, extraHeight, starX, starY);
}
VG_DESCRIBE(MountIcon) { VG_FIELDS(icon, frame, star); }
VG_DESCRIBE(KnightInfoMountItem) {
  VG_FIELDS(titleLab, titleBgLab, mountIconBgLab, mountSlotIconLab, fullDegreeLab, attackAddLab, lifeAddLab,
            speedAddLab, loadAddLab, troopLimitAddLab, criticalAddLab, attackIconLab, rewardAttackIconLab, lifeIconLab,
            rewardLifeIconLab, speedIconLab, loadIconLab, troopLimitIconLab, criticalIconLab, mountPhoto);
}

// The stars

void MountStar::InitData(int star, int total) {
  // Up to five stars, the places left over become spots: 3 stars give 3 filled and 2 spots. Past
  // five, each further star turns one place red: 7 of 10 give 2 red and 10 - 7 = 3 plain ones,
  // again five places. Spots and red stars therefore never appear together, which Draw relies on
  // when it picks its branch.
  if (star <= showStar) {
    m_star = star;
    m_spot = showStar - star;
    m_redStar = 0;
  } else {
    m_star = total - star;
    m_redStar = star - showStar;
    m_spot = 0;
  }
}

// Both runs of pictures share the counter place, so the second run goes on where the first one
// ended. Each place lies starHeight - extraHeight further on: with a height of 18 and an
// extraHeight of 4 the steps are 14 and neighbours overlap by 4. Red stars come after the plain
// ones, and filled stars after the spots.
void MountStar::Draw() {
  if (!visible || !IsPaint()) return;
  int place = 0;
  const auto put = [&](const Picture& picture, int count) {
    for (int i = 0; i < count; ++i, ++place)
      Gui::picture({rect.x + float(starX), rect.y + float(starY + place * (starHeight - extraHeight)), float(starWidth),
                    float(starHeight)},
                   picture);
  };
  if (m_redStar != 0) {
    put(starImage, m_star);
    put(red_starImage, m_redStar);
  } else {
    put(spotImage, m_spot);
    put(starImage, m_star);
  }
}

// The icon

void MountIcon::Init() {
  // The icon shows tiles of the mounts' sprite; the tile names set later by InitMountData pick the
  // picture within it.
  UIObject::Init();
  if (icon) {
    icon->SetSprite(TextureMgr::instance().MountsSpt());
    icon->useTile = true;
  }
}

void MountIcon::showStars(int starCount, bool advanced) {
  if (!star) return;
  // Stars that the advance table does not know are stars the mount cannot have: the column stays hidden.
  if (!advanced || starCount <= 0) return star->SetVisible(false);
  star->SetVisible(true);
  star->InitData(starCount, totalStar);
}

// Looks the owned mount up and passes its kind, level and star to the overload below. When the
// manager does not exist yet or does not know the id, mMountLv stays at -1 and the picture and
// stars keep what they showed before.
void MountIcon::InitMountData(int mountUid) {
  mMountLv = -1;
  mEquipMount = MountManager::HaveInstance() ? MountManager::Instance().GetMountByUniqueId(mountUid) : nullptr;
  if (!mEquipMount) return;
  mMountLv = mEquipMount->level;
  InitMountData(mEquipMount->mountId, mEquipMount->level, mEquipMount->star);
}

// The picture needs a row for the level, the stars need one for the star, and either can be
// missing without the other. totalStar changes only when the star's row exists; otherwise it keeps
// its old value, which does no harm because showStars then hides the column.
void MountIcon::InitMountData(int mountId, int level, int starCount) {
  if (const auto row = MountGDS::Instance().GetMountGDS(mountId, level); row && icon) icon->SetTileName(row->iconPic);
  const bool advanced = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, starCount) != nullptr;
  if (advanced) totalStar = MountAdvanceGDS::Instance().GetMountAdvanceGDSMaxStar(mountId);
  showStars(starCount, advanced);
}

void MountIcon::DrawTileByGraphics(bool byGraphics) {
  if (star) star->drawTileByGraphics = byGraphics;
}

// The golden frame leaves a border of 5 on each side, so a 60 by 60 frame holds a 50 by 50
// picture. With the knight's frame the picture takes the frame's whole rectangle. The icon's place
// is derived from the frame's, so the frame must have its rectangle before this is called.
void MountIcon::GenFrame(bool golden) {
  if (!frame || !icon) return;
  frame->mystyle.normal.background = Picture::find(golden ? "frame_golden_square" : "frame_knight");
  const Rect& around = frame->rect;
  icon->rect = golden ? Rect{around.x + 5, around.y + 5, around.width - 10, around.height - 10} : around;
}

void MountIcon::GenIconPath(const std::string& knightName, int cityOrder) {
  if (!icon) return;
  icon->SetTileName(TextureMgr::instance().LoadTileNameFromSetting(
      GeneralHelper::getGeneralTextureName(knightName, cityOrder), TextureType::ICON_GENERAL));
}

void MountIcon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The picture is passed before the frame and the stars last, so that the frame can lie over the
  // picture's edge and the stars over both.
  drawAll(icon, frame, star);
}

// The parts are told first, while the icon still holds them; destroying the icon itself has to
// stay the last step.
void MountIcon::OnPopOver() {
  for (UIObject* part :
       {static_cast<UIObject*>(star.get()), static_cast<UIObject*>(frame.get()), static_cast<UIObject*>(icon.get())})
    if (part) part->OnPopOver();
  TryDestroy(this);
}

// The report's mount

std::vector<Label*> KnightInfoMountItem::valueLabels() const {
  // The hiding, tinting and drawing loops all run over this list, so a new value line must be
  // added here as well. The loops use each entry without a null check: all six labels have to be
  // bound.
  return {attackAddLab.get(), lifeAddLab.get(),       speedAddLab.get(),
          loadAddLab.get(),   troopLimitAddLab.get(), criticalAddLab.get()};
}

std::vector<Label*> KnightInfoMountItem::iconLabels() const {
  return {attackIconLab.get(), rewardAttackIconLab.get(), lifeIconLab.get(),       rewardLifeIconLab.get(),
          speedIconLab.get(),  loadIconLab.get(),         troopLimitIconLab.get(), criticalIconLab.get()};
}

void KnightInfoMountItem::Init() {
  UIObject::Init();
  if (mountPhoto) mountPhoto->Init();
  // A fresh block shows the empty slot until SetUIData brings a mount.
  InitNullUI();
}

void KnightInfoMountItem::SetUIData(const MountBatReport* data) {
  if (data && data->mountId > 0)
    InitUI(*data);
  else
    InitNullUI();
}

// Sums level row, gear and star for each attribute and shows a line only where there is something
// to tell. A report without a matching level row still shows its full degree, but no name, photo
// or bonuses.
void KnightInfoMountItem::InitUI(const MountBatReport& data) {
  const auto row = MountGDS::Instance().GetMountGDS(data.mountId, data.level);
  MountExtraValues extra;
  // Gear counts only for kinds that the gear table knows; extra starts at zero, so the sum needs
  // no reset.
  if (MountGearGDS::Instance().GetMountInfo(data.mountId))
    for (const auto& gear : data.mountGearReport) extra.AddGear(data.mountId, gear.mountGearTypeId, gear.level);
  extra.SetAdvance(MountAdvanceGDS::Instance().GetMountAdvanceGDS(data.mountId, data.star));
  haveMount = row != nullptr;
  // Every line is hidden first and shown again only when its total calls for it. Without this,
  // lines of the report shown before would stay on.
  for (Label* label : valueLabels()) label->SetVisible(false);
  for (Label* label : iconLabels()) label->SetVisible(false);
  if (row) {
    if (mountPhoto) mountPhoto->InitMountData(data.mountId, data.level, data.star);
    titleLab->txt = MountContants::MountName(data.mountId);
    titleLab->SetTextColor(MountContants::GetRareLvColor(row->rare));
    // A loss shows its size beside the icon of loss; a gain beside the plain icon.
    const auto signedLine = [](float total, Label* value, Label* plain, Label* loss) {
      if (total == 0) return;
      value->txt = withPercent(FloatText(std::fabs(total)));
      value->SetVisible(true);
      (total < 0 ? loss : plain)->SetVisible(true);
    };
    // The sign is that of the whole sum: a row of 2, gear of 1.5 and a star of -5 make -1.5, shown
    // as 1.5 percent beside rewardAttackIconLab.
    signedLine(extra.advanceAttack + extra.gearAttack + row->attack, attackAddLab.get(), attackIconLab.get(),
               rewardAttackIconLab.get());
    signedLine(extra.advanceLife + extra.gearLife + row->life, lifeAddLab.get(), lifeIconLab.get(),
               rewardLifeIconLab.get());
    const auto risingLine = [](float total, Label* value, Label* icon, bool percent) {
      if (total <= 0) return;
      value->txt = percent ? withPercent(FloatText(total)) : FloatText(total);
      value->SetVisible(true);
      icon->SetVisible(true);
    };
    risingLine(extra.advanceSpeed + extra.gearSpeed + row->speed, speedAddLab.get(), speedIconLab.get(), true);
    risingLine(extra.advanceLoad + extra.gearLoad + row->load, loadAddLab.get(), loadIconLab.get(), true);
    // The troop limit is a number of troops, hence the only line here without a percent sign.
    risingLine(extra.advanceTroopLimit + extra.gearTroopLimit + float(row->limit), troopLimitAddLab.get(),
               troopLimitIconLab.get(), false);
    // The level's own odds open this line; what the star adds is shown only along with them.
    // Damage comes first, then odds: 15000 and 250 in the row read 1.5 and 2.5 percent before the
    // star's share.
    if (row->cricital_odds >= 1) {
      criticalAddLab->txt =
          FloatText(extra.advanceCriticalDamage + Views::Mount::CriticalDamage(row->critical_damage)) + "/" +
          withPercent(FloatText(extra.advanceCriticalOdds + Views::Mount::CriticalOdds(row->cricital_odds)));
      criticalAddLab->SetVisible(true);
      criticalIconLab->SetVisible(true);
    }
  } else {
    // These texts are neutral values for labels that remain hidden, so nothing of an earlier mount
    // lingers in them.
    titleLab->txt.clear();
    titleLab->SetTextColor(Color::white());
    for (Label* label : {attackAddLab.get(), lifeAddLab.get(), speedAddLab.get(), loadAddLab.get()})
      label->txt = withPercent("0");
    troopLimitAddLab->txt = "0";
    criticalAddLab->txt = "0/" + withPercent("0");
  }
  SetFullDegree(data.fullDegree);
  fullDegreeLab->SetVisible(true);
  // Visibility alone does not bring the photo up: Draw also asks haveMount, which is false when
  // the row was missing and the photo still holds an earlier picture.
  if (mountPhoto) mountPhoto->SetVisible(true);
  mountIconBgLab->SetVisible(false);
  mountSlotIconLab->SetVisible(false);
}

void KnightInfoMountItem::InitNullUI() {
  haveMount = false;
  titleLab->txt = Datas::getArString("Mount.NoMountDesc");
  titleLab->SetTextColor(Color::white());
  mountIconBgLab->SetVisible(true);
  mountSlotIconLab->SetVisible(true);
  fullDegreeLab->SetVisible(false);
  for (Label* label : valueLabels()) label->SetVisible(false);
  for (Label* label : iconLabels()) label->SetVisible(false);
  if (mountPhoto) mountPhoto->SetVisible(false);
}

// The degree changes only the colour of the bonuses, not their amounts: they turn grey while the
// mount's buff is inactive. Hidden labels are tinted too, so the colour is right whenever they are
// shown.
void KnightInfoMountItem::SetFullDegree(int fullDegree) {
  fullDegreeLab->txt = captioned("Mount.MountFullBar", withPercent(std::to_string(fullDegree)));
  const Color color =
      MountContants::IsMountBuffActive(fullDegree) ? Constant::FontColor_Default::Content : Color{0.5f, 0.5f, 0.5f, 1};
  for (Label* label : valueLabels()) label->SetTextColor(color);
}

void KnightInfoMountItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(titleBgLab, titleLab, mountIconBgLab, mountSlotIconLab);
  if (haveMount && mountPhoto) mountPhoto->Draw();
  fullDegreeLab->Draw();
  for (Label* label : valueLabels()) label->Draw();
  for (Label* label : iconLabels()) label->Draw();
}

}  // namespace vellgard
