/*
 * Shows the arm being levelled up, turns its experience into open skill slots and a two-part bar,
 * and sends the chosen material off to raise it. A new arm rebuilds the table of experience
 * thresholds and the bar's share at each; the slots, bar, labels and level lookups read those
 * tables, so they must be filled first. The material group supplies the preview experience, which
 * lengthens the second bar, makes slots glow and fills in the added values. An upgrade asks first
 * when rare gear is chosen, and marks the page busy before the request leaves.
 */
#include "gear/screens/ArmPanel.h"

#include <algorithm>
#include <cmath>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/JewelSocketsManager.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "gear_views/KnightItemIcon.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kNull = Constant::Gear::NullSkillID;

/// The gold of the experience figures, in the shade that reads on the label's own ground: the panel is paper, where
/// the bright yellow of a dark panel is lost.
std::string goldOn(const Label& label) {
  const Color gold = FontMgr::GetColorFor(label.mystyle, FontColor::Yellow);
  // Clamps first, so a component outside 0 to 1 cannot leave the 0 to 255 that a hex pair holds,
  // then rounds: 0.5 gives 127.5 and so 128.
  const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return Constant::ColorValue::ToHTMLHexString(channel(gold.r), channel(gold.g), channel(gold.b));
}

}  // namespace

std::string ArmPanel::SkillValueText(int skillId, int level) {
  // At the arm's own strengthening level, as its tips, the polish menu and the jewel tab read it: a skill gives
  // nothing before the first strengthening, and each one raises it a level.
  const int value = GearSkillGDS::instance().GetLevelData(skillId, level);
  return GearManager::IsPercent(skillId) ? GearManager::ToPercentString(value) : std::to_string(value);
}

std::string ArmPanel::SkillLine(const Shared<Arm>& arm, const Shared<ArmSkill>& skill) {
  if (!arm || !skill) return {};
  const std::string name = GearManager::SkillAttributeName(skill->ID());
  if (name.empty()) return {};
  return name + " +" + SkillValueText(skill->ID(), arm->SkillLevel());
}

VG_DESCRIBE(ArmPanel) {
  VG_FIELDS(image, armname, itemOwner, enhanceLevel, stars, attackText, lifeText, trooplimitText, addAttack, addLife,
            addTroop, skills, skillBgs, incProps, exps, connectors, barBg, barFirst, barSecond, experenceLabel, needExp,
            lvUpDesc, selectionGroup, levels, lblGemBack, lblGem);
}

void ArmPanel::Init(GearArmLevelUpgrade* page) {
  UIObject::Init();
  parentPage = page;
  ResetPreviewNum();
  maxSkillNumber = kSkills;
  // SetExperenceLabel moves and rewraps this label for an arm without skills, so its laid-out
  // rectangle and wrapping are kept here, before an arm is shown, and put back each time the label
  // is set.
  experenceRect = experenceLabel->rect;
  experenceWraps = experenceLabel->mystyle.text.wrap;
  selectionGroup->Init(
      page, [this] { CheckUpgrade(); }, this);
  selectionGroup->ChangeBtnClickState(true);
  for (const auto& connector : connectors) GearManager::SetImage(connector.get(), "skill_point_full");
  for (const auto& gem : lblGem) {
    gem->Init(0);
    gem->SetVisible(true);
  }
}

// A null arm is ignored and the one shown stays. The member is set before refresh because
// showSkills reads it, not the argument.
void ArmPanel::TheArm(const Shared<Arm>& value) {
  if (!value) return;
  arm = value;
  refresh(value);
  UpdateExpPercent();
  selectionGroup->TheArm(value);
}

void ArmPanel::OnCurrentArmChanged(const Shared<Arm>&, const Shared<Arm>& newArm) {
  if (newArm) refresh(newArm);
}

// With n skills there are n + 1 thresholds: index 0 is where the bar starts, and index k is the
// experience that opens slot k - 1.
void ArmPanel::refresh(const Shared<Arm>& value) {
  levelExperence.clear();
  const int n = int(value->ArmSkills().size());
  for (int k = 0; k <= n; ++k) levelExperence.push_back(GearManager::GetArmExperence(value->GDSID(), k));
  CalculateMaxSkillNumber(value);
  // The bar runs from the first threshold to that of the last real skill.
  levels.assign(levelExperence.size(), 1.f);
  // Three real skills and five thresholds give shares of 0, 0.33, 0.67, 1 and 1, so the bar is
  // full at the third skill. Without skills each share is 0, which also avoids dividing by zero.
  for (int k = 0; k < std::ssize(levels); ++k)
    levels[std::size_t(k)] = maxSkillNumber > 0 ? std::min(1.f, float(k) / float(maxSkillNumber)) : 0.f;
  showSkills(value->Experence());
  setExperence(value->Experence());
}

// Stops at the first empty slot, so real, real, empty, real counts as 2.
void ArmPanel::CalculateMaxSkillNumber(const Shared<Arm>& value) {
  maxLvIndex = maxSkillNumber = kSkills;
  for (int s = 0; s < kSkills; ++s) {
    const auto skill = value->SkillAt(s);
    if (!skill || skill->ID() == kNull) {
      maxLvIndex = maxSkillNumber = s;
      return;
    }
  }
}

// The experience is stored first because setExperence caps it; showSkills then works from the
// capped figure, not the raw argument.
void ArmPanel::OnExperenceChanged(int experience) {
  setExperence(experience);
  showSkills(experence);
}

void ArmPanel::showSkills(int e) {
  activeSkillCount = 0;
  if (!arm) return;
  for (int i = 0; i < kSkills && i < std::ssize(skills); ++i) {
    const auto skill = arm->SkillAt(i);
    const bool real = skill && skill->ID() != kNull;
    // Slot i opens at threshold i + 1: with thresholds 0, 100, 300, 600 and 1000, an experience of
    // 300 opens slots 0 and 1, and 299 only slot 0.
    const bool reached = real && i + 1 < std::ssize(levelExperence) && e >= levelExperence[std::size_t(i + 1)];
    if (reached) ++activeSkillCount;
    debuffFlags[std::size_t(i)] = real && GearManager::GetSkillType(skill) > 5;
    if (i < std::ssize(skillBgs)) {
      Label& board = *skillBgs[std::size_t(i)];
      board.SetVisible(real);
      // Being closed outranks the kind of skill: the purple board appears only once such a skill
      // is open, though its flag is set either way.
      GearManager::SetImage(&board, !reached                      ? "sill_board_gray"
                                    : debuffFlags[std::size_t(i)] ? "sill_board_purple"
                                                                  : "sill_board_gold");
    }
    auto& icon = *skills[std::size_t(i)];
    icon.image = real ? Picture::find(TexturePath::GEAR + GearManager::GetSkillNewImageName(skill, reached))
                      : Picture::find(TexturePath::GEAR + "skill_locked_slot");
    icon.SetColor(reached || !real ? Color::white() : Color{0.55f, 0.5f, 0.45f, 1});
    if (i < std::ssize(incProps)) {
      auto& value = *incProps[std::size_t(i)];
      value.txt = real ? SkillValueText(skill->ID(), arm->SkillLevel()) : std::string();
      value.SetVisible(real);
      value.SetTextColor(reached ? Color{1, 246 / 255.f, 97 / 255.f, 1}
                                 : Color{130 / 255.f, 117 / 255.f, 54 / 255.f, 1});
    }
    if (i < std::ssize(exps))
      exps[std::size_t(i)]->txt =
          real && i + 1 < std::ssize(levelExperence) ? Global::NumFormat(levelExperence[std::size_t(i + 1)]) : "";
    if (i < std::ssize(connectors)) {
      Label& point = *connectors[std::size_t(i)];
      point.SetVisible(real);
      GearManager::SetImage(&point, reached ? "skill_point_full" : "skill_point_empty");
    }
  }
  ShowJewelSockets(lblGem, JewelSocketsManager::Instance().GetJewelSockets(arm->PlayerID()));
  // The values of the arm at its star level.
  const int level = arm->StarLevel();
  attackText->txt = Global::NumFormat(GearManager::GetArmAttack(arm->GDSID(), level));
  lifeText->txt = Global::NumFormat(GearManager::GetArmLife(arm->GDSID(), level));
  trooplimitText->txt = Global::NumFormat(GearManager::GetArmTroop(arm->GDSID(), level));
  enhanceLevel->txt = arm->SkillLevel() > 0 ? fmt::format("+{}", arm->SkillLevel()) : std::string();
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm));
  armname->txt = GearManager::GetArmName(arm);
  armname->SetTextColor(GearManagerCommon::GetRareColorOnPaper(arm->Rare()));
  itemOwner->txt = gearOwnerText(arm);
}

void ArmPanel::setExperence(int value) {
  experence = value;
  // With three real skills and a third threshold of 600, an experience of 750 is held as 600. The
  // size test keeps a short table from being read past its end.
  if (maxSkillNumber < std::ssize(levelExperence) && value > levelExperence[std::size_t(maxSkillNumber)])
    experence = levelExperence[std::size_t(maxSkillNumber)];
  UpdateExpPercent();
}

// Finds the first threshold above x and steps back one, so a value equal to a threshold has
// reached it. In 0, 100, 300, 600, 1000, both 100 and 299 give 1, and 5000 gives 4. An empty table
// gives -1.
int ArmPanel::GetLevel(int x) const {
  if (levelExperence.empty() || x < levelExperence.front()) return -1;
  for (std::size_t k = 0; k < levelExperence.size(); ++k)
    if (levelExperence[k] > x) return int(k) - 1;
  return int(levelExperence.size()) - 1;
}

// Interpolates between the shares of the thresholds around x, since the slots are evenly spaced on
// the bar while their thresholds need not be. With 0, 100, 300, 600, 1000 and four skills, 200
// lies half-way from 100 to 300, so the result is 0.25 + 0.5 * 0.25 = 0.375.
float ArmPanel::Fraction(int x) const {
  const int level = GetLevel(x);
  if (level < 0 || levels.empty()) return 0;
  const auto at = [this](int k) { return levels[std::size_t(std::min<int>(k, int(levels.size()) - 1))]; };
  if (level == int(levelExperence.size()) - 1) return at(level);
  const float low = float(levelExperence[std::size_t(level)]), high = float(levelExperence[std::size_t(level + 1)]);
  const float share = high > low ? (float(x) - low) / (high - low) : 0.f;
  return at(level) + share * (at(level + 1) - at(level));
}

// Depends on the stored experience and on the group's current preview, so it has to run again
// whenever either changes. It ends with the labels because they show the same two numbers.
void ArmPanel::UpdateExpPercent() {
  const int preview = selectionGroup->GetPreviewExp();
  const float first = std::min(Fraction(experence), 1.f);
  const float cap = levels.empty() ? 1.f : levels[std::size_t(std::min<int>(maxLvIndex, int(levels.size()) - 1))];
  const float second = std::min(Fraction(experence + preview), cap);
  barFirst->rect.width = barBg->rect.width * first;
  // Draw puts the second bar beneath the first, so only its extra length shows: on a background
  // 400 wide, shares of 0.25 and 0.375 give 100 and 150. It is never made shorter than the first.
  barSecond->rect.width = barBg->rect.width * std::max(second, first);
  SetExperenceLabel();
}

void ArmPanel::SetExperenceLabel() {
  if (!arm) return;
  const int preview = selectionGroup->GetPreviewExp();
  const int s = std::min(arm->StarLevel(), maxSkillNumber);
  stars->txt = gearStarText(arm);
  LegendaryLevel::Follow(legendaryFrame, arm, image->rect);
  previewHL.fill(false);
  // An arm without skills has none to open, nor a bar to fill: it says so where the bar and its figures stand,
  // rather than that every one of them is open.
  const bool skilless = maxSkillNumber <= 0;
  for (Label* bar : {barBg.get(), barFirst.get(), barSecond.get()}) bar->SetVisible(!skilless);
  experenceLabel->rect = skilless ? Rect{barBg->rect.x, barBg->rect.y, needExp->rect.xMax() - barBg->rect.x,
                                         experenceRect.yMax() - barBg->rect.y}
                                  : experenceRect;
  experenceLabel->mystyle.text.wrap = experenceWraps;
  // The second test keeps the reads at s + 1 further down inside the table.
  if (s >= maxSkillNumber || s + 1 >= std::ssize(levelExperence)) {
    experenceLabel->txt = lvUpDesc->txt = Datas::getArString(skilless ? "Gear.NoSkill" : "Gear.EquipmentMaxAttribute");
    // On one line where it fits with its letters a little smaller, as in English; on two where it would shrink more.
    constexpr float kShrinkOnOneLine = 0.85f;
    if (skilless && experenceLabel->GetWidth() * kShrinkOnOneLine > experenceLabel->rect.width)
      experenceLabel->mystyle.text.wrap = true;
    needExp->txt.clear();
    ResetPreviewNum();
    return;
  }
  experenceLabel->txt =
      Global::NumFormat(experence) +
      (preview > 0 ? fmt::format("<color={}> +{}</color>", goldOn(*experenceLabel), Global::NumFormat(preview)) : "");
  needExp->txt = withColon(Datas::getArString("Gear.NeedExp")) +
                 fmt::format(" <color={}>{}</color>", goldOn(*needExp),
                             Global::NumFormat(levelExperence[std::size_t(s + 1)] - experence));
  lvUpDesc->txt = Datas::getArString("Gear.LevelUpDesc");
  // t becomes the star level that the experience and the preview reach together. With thresholds
  // 0, 100, 300, 600, 1000 a total of 650 gives 3; from the last real skill's threshold on it is
  // capped there, and below the first threshold it keeps its starting 1.
  const int total = experence + preview;
  int t = 1;
  if (total >= levelExperence[std::size_t(maxSkillNumber)])
    t = maxSkillNumber;
  else
    for (int k = 0; k < maxSkillNumber; ++k)
      if (levelExperence[std::size_t(k)] <= total && total < levelExperence[std::size_t(k + 1)]) {
        t = k;
        break;
      }
  // Without material nothing is previewed, whatever the first threshold.
  if (preview <= 0) t = s;
  if (s < t) {
    // Slots s to t - 1 are those that would open: going from star level 1 to 3 lights slots 1 and
    // 2, and the added figures are the values at 3 less those at 1.
    for (int k = s; k < t && k < kSkills; ++k) previewHL[std::size_t(k)] = true;
    const int id = arm->GDSID(), at = arm->StarLevel();
    addAttack->txt = "+" + Global::NumFormat(GearManager::GetArmAttack(id, t) - GearManager::GetArmAttack(id, at));
    addLife->txt = "+" + Global::NumFormat(GearManager::GetArmLife(id, t) - GearManager::GetArmLife(id, at));
    addTroop->txt = "+" + Global::NumFormat(GearManager::GetArmTroop(id, t) - GearManager::GetArmTroop(id, at));
  } else {
    ResetPreviewNum();
  }
}

void ArmPanel::UpdateSelectItems(const Shared<Arm>& material) { selectionGroup->UpdateSelectItems(material); }

void ArmPanel::ResetPreviewNum() { addAttack->txt = addLife->txt = addTroop->txt = ""; }

void ArmPanel::ChangeBtnClickState(bool live) { selectionGroup->ChangeBtnClickState(live); }

void ArmPanel::DeSelectRares() {
  for (const auto& rare : selectionGroup->GetItemDataArray()) rare->SetSelectState(1);
  selectionGroup->DeSelectRares();
  if (parentPage) parentPage->RefreshList(false);
}

// Goes further than DeSelectRares: the pieces standing in the material slots are put back to state
// 1 as well, and an empty slot is skipped.
void ArmPanel::DeSelectAll() {
  for (const auto& material : selectionGroup->GetItemDataArray()) material->SetSelectState(1);
  for (const auto& slot : selectionGroup->selectArms)
    if (slot->GetData()) slot->GetData()->SetSelectState(1);
  selectionGroup->DeSelectAll();
  if (parentPage) parentPage->RefreshList(false);
}

void ArmPanel::CheckUpgrade() {
  if (!arm || selectionGroup->GetSelectCount() == 0) return;
  if (!selectionGroup->CheckHasRareGear()) return DoUpgrade();
  std::vector<Shared<Arm>> rares = selectionGroup->GetItemDataArray();
  ClickAction ok = guard([this] { DoUpgrade(); });
  MenuMgr::Instance().PushMenu("ArmSelectionConfirmPage",
                               Hash{{"DataArray", Value::box(rares)}, {"OkFunc", Value::box(ok)}}, "trans_pop");
}

void ArmPanel::DoUpgrade() {
  // Checked again here because the confirmation may be answered later, when the arm is gone,
  // nothing is selected or a request is already out. The busy flag is raised before sending, so a
  // second press ends here.
  if (!arm || selectionGroup->GetSelectCount() == 0 || (parentPage && parentPage->Busy())) return;
  if (parentPage) parentPage->SetBusy(true);
  // The slots stop glowing while the realm answers; a refusal leaves them dark until the material changes.
  previewHL.fill(false);
  GearNet::Instance().knightGearUnlockSkill(arm->PlayerID(), selectionGroup->GetUpgradeIDsString());
}

void ArmPanel::Update() {
  pulse += engine::clock::deltaTime();
  selectionGroup->Update();
}

void ArmPanel::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(image, armname, itemOwner, enhanceLevel, stars, attackText, lifeText, trooplimitText, addAttack, addLife,
          addTroop, barBg, barSecond, barFirst, experenceLabel, needExp, lvUpDesc);
  if (legendaryFrame) legendaryFrame->Draw();
  for (int i = 0; i < std::ssize(skills); ++i) {
    if (i < std::ssize(skillBgs)) skillBgs[std::size_t(i)]->Draw();
    auto& icon = *skills[std::size_t(i)];
    icon.Draw();
    // A slot that the chosen material would open glows in and out: its skill's lit picture laid over it as light.
    const auto skill = arm && i < kSkills && previewHL[std::size_t(i)] ? arm->SkillAt(i) : nullptr;
    if (skill && skill->ID() != kNull) {
      const GuiKeepsShapeOf kept(icon);
      // The sine is brought from -1..1 to 0..1 and then to a strength of 0.15 to 0.5, so the glow
      // never goes out fully. One cycle takes 2 pi / 5, about 1.26, of pulse.
      const float strength = 0.15f + 0.35f * (0.5f + 0.5f * std::sin(pulse * 5));
      Gui::picture(icon.rect, Picture::find(TexturePath::GEAR + GearManager::GetSkillNewImageName(skill, true)),
                   {Color::white().withAlpha(strength), engine::Effect::Additive});
    }
  }
  for (const auto& list : {&incProps, &exps, &connectors})
    for (const auto& label : *list) label->Draw();
  drawAll(lblGemBack);
  for (const auto& gem : lblGem) gem->Draw();
  selectionGroup->Draw();
}

// With the arm null, showSkills, SetExperenceLabel and both upgrade calls return early, so a late
// call cannot work on the arm that was left.
void ArmPanel::OnPopOver() {
  if (legendaryFrame) legendaryFrame->OnPopOver();
  legendaryFrame = nullptr;
  arm = nullptr;
}

}  // namespace vellgard
