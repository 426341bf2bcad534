/*
 * Builds the widgets that explain an arm's skill by cloning template widgets and filling in the
 * copies. GearManager supplies the ids of the troops that a skill serves; each id goes to a
 * TargetLabel, which shows the troop as a picture, a row of stars and, on request, a name.
 * ArmSkillTip sets such labels in lines beside the skill's picture, attribute and value, and
 * InformationItem keeps them for a list row. The copies belong to the widget that made them, which
 * calls their OnPopOver before it drops them or fills itself anew.
 */
#include "gear/screens/ArmSkillTips.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "troops/GDS_Troop.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kTroopLevel = 7, kTroopType = 11;
/// The skill tip: the margin about what it holds, its picture, and where each line puts the troop, the attribute and
/// its value, with the room kept before each.
constexpr float kPad = 12, kPicture = 100, kLineHeight = 32;
// The troop column starts at 12 + 100 + 14 = 126. The attribute has 520 - 8 - 405 = 107 pixels
// before the gap that precedes the value.
constexpr float kTroopX = kPad + kPicture + 14, kAttributeX = 405, kValueX = 520, kGap = 8;

/// A copy of a template widget, kept in `created` so that its owner can release it.
template <class T>
T& copyInto(std::vector<Ref<UIObject>>& created, const T& templ) {
  T& made = engine::clone(templ);
  made.SetVisible(true);
  created.emplace_back(&made);
  return made;
}

// OnPopOver has to run while the list still holds the widgets, so the list is cleared last.
void releaseAll(std::vector<Ref<UIObject>>& created) {
  for (const auto& widget : created)
    if (widget) widget->OnPopOver();
  created.clear();
}

std::string attributeName(const std::string& icon) {
  if (icon == "Atkdebuff") return Datas::getArString("Gear.EquipmentAttributeDeAttack");
  if (icon == "Lifdebuff") return Datas::getArString("Gear.EquipmentAttributeDeLife");
  // Any other kind, such as the critical ones, reads as its name on the arm's other pages; only a kind the strings
  // have no such name for reads by its own.
  return Datas::getArString("Gear.EquipmentAttribute" + icon, Datas::getArString(icon));
}

}  // namespace

VG_DESCRIBE(TargetLabel) { VG_FIELDS(starLabel, targetLabel, backLabel, starLabelRect, isActive); }
VG_DESCRIBE(InfoTipsBar) { VG_FIELDS(info, back); }
VG_DESCRIBE(ArmSkillTip) { VG_FIELDS(skillLabel, targetLabel, label); }
VG_DESCRIBE(InformationItem) { VG_FIELDS(line, skilllabel, attack, target); }
VG_DESCRIBE(ItemPropAddComposed) { VG_FIELDS(itemPropAdditives); }

// A troop of a skill

TargetLabel::StarRow TargetLabel::LayoutStars(int count, float clearOf) {
  StarRow row;
  if (count <= 0) return row;
  const float n = float(count);
  // The gap is 3 pixels on a label 115 wide. Three stars take 0.39 + 0.052 = 0.442 of the width,
  // in steps of 0.147. Five would take 0.754 and are held to 0.626, so the step falls to 0.125,
  // less than a star's 0.13, and neighbours overlap slightly.
  const float total = std::min(0.13f * n + maxInterval * (n - 1) / 115, 0.626f);
  const float step = total / n;
  // The row is centred on 0.383 unless that puts it left of the margin or of the picture: three
  // stars start at 0.162, five at 0.07.
  const float x0 = std::max({0.383f - total / 2, 0.067f, clearOf});
  for (int i = 0; i < count; ++i) row.x.push_back(x0 + float(i) * step);
  row.width = 0.13f;
  return row;
}

void TargetLabel::Init() {
  UIObject::Init();
  created.clear();
  if (starLabel)
    starLabel->mystyle.normal.background = isActive ? Picture::find(TexturePath::ICON + "icon_quest_recommend")
                                                    : Picture::find(TexturePath::GEAR + "Type_xingdi");
  if (backLabel) {
    GearManager::SetImage(backLabel.get(), isActive ? "Arms_ground" : "Arms_ground_2");
    backLabel->rect = {0, 0, rect.width, rect.height};
  }
  // Nothing is drawn until ID names a troop, and DrawName has to be called again after each Init.
  isValid = false;
  drawName = false;
}

void TargetLabel::SetRect(const Rect& area) {
  rect = area;
  if (backLabel) backLabel->rect = {0, 0, area.width, area.height};
}

// The name is a copy of the star label without its picture, so it keeps that label's text style.
// ID writes the text, so names must be switched on before ID is called.
void TargetLabel::DrawName(bool draw) {
  drawName = draw;
  if (!draw || !starLabel) return;
  if (lname) lname->OnPopOver();
  Label& name = engine::clone(*starLabel);
  name.mystyle.normal.background = Picture();
  name.SetTextColor(Color::white());
  lname = &name;
  created.emplace_back(&name);
}

void TargetLabel::ID(int troopId) {
  id = troopId;
  const auto& troops = GDS_Troop::instance();
  const int type = troops.GetAttributeFromAttrType("u", troopId, kTroopType);
  level = troops.GetAttributeFromAttrType("u", troopId, kTroopLevel);
  if (troopId != kAllTroops && targetLabel) GearManager::SetImage(targetLabel.get(), fmt::format("troop_type{}", type));
  if (troopId == kAllTroops) {
    // The single empty place only stands in for a star row; Draw shows the words in starLabelRect
    // instead.
    stars.assign(1, Rect{});
    if (starLabel) {
      starLabel->mystyle.normal.background = Picture();
      starLabel->txt = Datas::getArString("Gear.EffectAllTroops");
      starLabel->SetTextColor(Color::white());
    }
  } else {
    if (starLabel) {
      // Draw tells stars from words by whether this text is empty, so it must be cleared when the
      // label changes from all troops to a single one.
      starLabel->txt.clear();
      GearManager::SetImage(starLabel.get(), "Type_xingdi");
    }
    if (level > 0) stars.assign(std::size_t(level), Rect{});
    if (drawName && lname) lname->txt = Datas::getArString(fmt::format("unitName.u{}", troopId));
  }
  // Must come before layout, which returns at once while the label is not valid.
  isValid = true;
  layout();
}

void TargetLabel::layout() {
  if (!IsValid()) return;
  const float w = rect.width, h = rect.height;
  // The stars stand to the right of the troop's picture, a few pixels clear of it.
  constexpr float kGap = 4;
  // The picture's end becomes a share of the width, and a width of zero skips the division. On a
  // label 115 wide with the picture ending at 35, the row may not start before 39 / 115 = 0.339,
  // which moves three stars right from 0.162.
  const float pictureEnd = targetLabel && w > 0 ? (targetLabel->rect.x + targetLabel->rect.width + kGap) / w : 0;
  const StarRow row = LayoutStars(int(stars.size()), pictureEnd);
  for (std::size_t i = 0; i < stars.size() && i < row.x.size(); ++i)
    stars[i] = {row.x[i] * w, 0.289f * h, row.width * w, 0.421f * h};
  if (drawName && lname) {
    lname->rect = {w + 5, 0, 2 * w, h};
    lname->mystyle.text.align = engine::Align::Left;
  }
  // The name begins beyond the label's own right edge, so the group that Draw opens for it is
  // three widths wide.
  drawNameRect = {rect.x, rect.y, rect.width * 3, rect.height};
}

void TargetLabel::Draw() {
  if (!IsValid()) return;
  const GuiGroup group(drawName ? drawNameRect : rect);
  drawAll(backLabel);
  if (starLabel) {
    if (starLabel->txt.empty()) {
      // One label serves for the whole row: it is moved to each place and drawn there.
      for (const Rect& place : stars) {
        starLabel->rect = place;
        starLabel->Draw();
      }
    } else {
      starLabel->rect = starLabelRect;
      starLabel->Draw();
    }
  }
  drawAll(targetLabel);
  // For all troops the words already stand in the star label, so no name is added.
  if (drawName && id != kAllTroops) drawAll(lname);
}

void TargetLabel::OnPopOver() {
  releaseAll(created);
  TryDestroy(this);
}

// A one-line tip

void InfoTipsBar::Init() {
  TipBar::Init();
  rect = CreateRect();
  for (const Ref<Label>* part : {&info, &back})
    if (*part) (*part)->rect = {0, 0, rect.width, rect.height};
  if (back) GearManager::SetImage(back.get(), "black_Translucent");
  SetVisible(false);
}

void InfoTipsBar::setInfoContent(const std::string& text) {
  if (info) info->txt = text;
}

void InfoTipsBar::Show() { TipBar::Show(); }

void InfoTipsBar::Hide() {
  TipBar::Hide();
  // This bar disappears at once, while ArmSkillTip stays visible until OnOutFinish.
  SetVisible(false);
}

void InfoTipsBar::Draw() {
  if (!visible) return;
  DrawScaled([this] { drawAll(back, info); });
}

// A skill's explanation

void ArmSkillTip::Init() {
  TipBar::Init();
  rect = CreateRect();
  created.clear();
  SetVisible(false);
}

// Rebuilds the tip from nothing, unless it already holds this very skill. TheArm has to be set
// first, because the value is worked out here; without an arm it stays empty.
void ArmSkillTip::Skill(const Shared<ArmSkill>& shown) {
  if (!shown || shown == skill) return;
  release();
  // A skill without targets yields no lines, and the tip then shows just its backing and the
  // picture.
  const auto targets = GearManager::GetTargets(shown).value_or(std::vector<int>{});
  num = int(targets.size());
  const std::string attribute = attributeName(GearManager::GetIconSkill(shown));
  const std::string value = arm ? GearManager::GetSkillData(arm, shown, shown->Stone()) : std::string();
  // The tip is as tall as its picture or its lines, whichever is taller, and as wide as its values reach.
  const float linesHeight = kLineHeight * float(num);
  // The shorter of picture and lines is centred on the taller. Two troops need 64 pixels, so the
  // lines start at 30 beside a picture at 12, in a tip 124 high; four need 128, so the lines start
  // at 12, the picture at 26, and the tip is 152 high.
  const float firstLine = kPad + std::max(0.f, (kPicture - linesHeight) / 2);
  const float valueWidth = label && num > 0 ? label->GetWidth(value) : 0;
  // A value 63.4 wide gives 520 + 63.4 + 12, rounded up to 596, so the text does not lose a
  // fraction of a pixel.
  size = {std::ceil(kValueX + valueWidth + kPad), kPad * 2 + std::max(kPicture, linesHeight)};
  rect.width = size.x;
  rect.height = size.y;
  if (label) {
    // Draw follows the order of `created`, so the backing must be the first widget added.
    Label& backing = copyInto(created, *label);
    backing.rect = {0, 0, size.x, size.y};
    backing.mystyle.normal.background =
        TextureMgr::instance().LoadTexture("black_Translucent", TextureType::DECORATION);
    backing.mystyle.border = engine::Insets{8, 8, 8, 8};
  }
  if (skillLabel) {
    ArmSkillLabel& picture = copyInto(created, *skillLabel);
    // The rectangle is set before Skill, which may size the parts from it, and Init comes before
    // Skill because it wipes the image names.
    picture.rect = {kPad, kPad + std::max(0.f, (linesHeight - kPicture) / 2), kPicture, kPicture};
    picture.Init();
    picture.Skill(shown);
    picture.Active(true);
  }
  // Each troop gets its own line, though the attribute and the value belong to the skill and read
  // the same on all of them.
  for (int i = 0; i < num; ++i) {
    const float y = firstLine + kLineHeight * float(i);
    if (targetLabel) {
      TargetLabel& troop = copyInto(created, *targetLabel);
      troop.SetRect({kTroopX, y, 115, kLineHeight});
      // These calls cannot change places: Init switches the name off, DrawName creates its label,
      // and ID writes the text and lays it out.
      troop.Init();
      troop.DrawName(true);
      troop.ID(targets[std::size_t(i)]);
      // A long troop name shrinks into the room before the attribute rather than running under it.
      if (Label* name = troop.NameLabel()) {
        // The name's x counts from the troop label, so both are added: 126 + 120 = 246, which
        // leaves 151 of the 230 pixels that layout gave it.
        name->rect.width = std::min(name->rect.width, kAttributeX - kGap - (troop.rect.x + name->rect.x));
        name->mystyle.text.fit = engine::Fit::Shrink;
        name->mystyle.text.minSize = std::min(name->mystyle.text.minSize, 11.f);
      }
    }
    if (!label) continue;
    // Whatever the template's text style, the attribute and its value read from the left, level with the troop.
    const auto line = [&](float x, float width, std::string text, engine::Fit fit) {
      Label& made = copyInto(created, *label);
      made.mystyle.normal.background = Picture();
      made.mystyle.text.align = engine::Align::Left;
      made.mystyle.text.fit = fit;
      made.mystyle.text.minSize = std::min(made.mystyle.text.minSize, 11.f);
      made.SetTextColor(Color::white());
      made.rect = {x, y, width, kLineHeight};
      made.txt = std::move(text);
    };
    // The attribute has the room up to its value, and a long one, as in French, shrinks into it; the value runs on.
    line(kAttributeX, kValueX - kGap - kAttributeX, attribute, engine::Fit::Shrink);
    line(kValueX, std::max(valueWidth, 30.f), value, engine::Fit::Overflow);
  }
  // Set last, since release cleared it above; the check at the top then recognises a repeated
  // call.
  skill = shown;
}

// Uses the size that Skill worked out, so Skill has to be called before the tip is placed.
void ArmSkillTip::PlaceBy(const Rect& card, const Rect& room) { rect = TipBar::PlaceBy(card, size, room); }

// The widgets are kept until the tip has finished leaving, so that it still has something to draw
// on the way. Releasing them also forgets the skill, and the same one can be built again next
// time.
void ArmSkillTip::OnOutFinish() {
  SetVisible(false);
  release();
}

void ArmSkillTip::release() {
  releaseAll(created);
  skill = nullptr;
}

void ArmSkillTip::OnPopOver() { release(); }

void ArmSkillTip::Draw() {
  if (!visible) return;
  DrawScaled([this] {
    for (const auto& widget : created)
      if (widget) widget->Draw();
  });
}

// A row with a skill

void InformationItem::Init() {
  ListItem::Init();
  if (line) line->rect = {0, rect.height - 5, rect.width, 5};
  targetlabels.clear();
}

void InformationItem::Skill(const Shared<ArmSkill>& shown) {
  skill = shown;
  // Runs before the null check, so passing no skill empties the row.
  release();
  if (!target || !shown) return;
  const auto targets = GearManager::GetTargets(shown).value_or(std::vector<int>{});
  for (std::size_t i = 0; i < targets.size(); ++i) {
    TargetLabel& troop = engine::clone(*target);
    // Troops stand 32 pixels apart, at 20, 52, 84 and so on.
    troop.SetRect({150, 20 + 32 * float(i), 115, 38});
    troop.Init();
    troop.DrawName(true);
    troop.ID(targets[i]);
    targetlabels.emplace_back(&troop);
  }
}

void InformationItem::release() {
  for (const auto& troop : targetlabels)
    if (troop) troop->OnPopOver();
  targetlabels.clear();
}

void InformationItem::Draw() { drawAll(line); }

void InformationItem::OnPopOver() { release(); }

// Property labels

void ItemPropAddComposed::Data(const Shared<Arm>& arm) {
  data = arm;
  if (!arm) {
    for (const auto& label : itemPropAdditives) GearSysHelpUtils::SetKnightProp(label.get(), ItemPropertyKind::Null, 0);
    return;
  }
  // Skills and labels are walked together and the shorter ends the loop, so an arm with more
  // skills than labels cannot run past the last label.
  std::size_t i = 0;
  for (auto entry = arm->ArmSkills().begin(); entry != arm->ArmSkills().end() && i < itemPropAdditives.size();
       ++entry, ++i)
    GearSysHelpUtils::SetKnightProp(itemPropAdditives[i].get(), ItemPropertyKind::Life, 0);
}

void ItemPropAddComposed::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  for (const auto& label : itemPropAdditives) label->Draw();
}

}  // namespace vellgard
