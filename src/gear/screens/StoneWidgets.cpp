/*
 * Shows stones as list entries and as pieces set into the skill slots of an arm, and supplies the
 * order of the stone list. A slot is filled by handing it a skill, which clears what it showed
 * before and mounts the stone that the skill already records; mounting and dropping by hand write
 * the stone's id back into that same skill. Stones and slots enter the gesture manager when
 * initialised and must leave it when popped. Their touch rectangles are worked out while drawing,
 * so they are as fresh as the last pass. The sorter keeps just a direction and picks a comparison
 * from it and from the bag's contents.
 */
#include "gear/screens/StoneWidgets.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Templates.h"
#include "gear/GearManager.h"
#include "gear_views/GearData.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kStoneCategory = 16, kNullSkill = Constant::Gear::NullSkillID;
constexpr char kMountTemplate[] = "Prefabs/Gear/MountStoneItem";

/// The order of two stones by grade, then by colour; 0 when they tie.
int byGradeThenColour(const InventoryInfo& a, const InventoryInfo& b) {
  // An id holds the grade in its last two digits and the colour in front of them. So 203 (grade 3,
  // colour 2) comes before 104 (grade 4, colour 1), and 104 before 204, where the grades tie and
  // the colour decides.
  if (a.id % 100 != b.id % 100) return a.id % 100 < b.id % 100 ? -1 : 1;
  if (a.id / 100 != b.id / 100) return a.id / 100 < b.id / 100 ? -1 : 1;
  return 0;
}

/// A record of a tutorial stone comes before one that is none, whichever way the list runs; 0 when neither rule holds.
int tutorialFirst(const InventoryInfo& a, const InventoryInfo& b) {
  // Two tutorial stones tie here, as does a record whose belongFteId is 0 with any other, and the
  // caller then falls back on grade and colour.
  if (a.belongFteId > 0 && b.belongFteId < 0) return -1;
  if (b.belongFteId > 0 && a.belongFteId < 0) return 1;
  return 0;
}

}  // namespace

VG_DESCRIBE(StoneItem) { VG_FIELDS(pic, num, back); }
VG_DESCRIBE(StonePanel) {
  VG_FIELDS(back, percentage, addition, benifit, circle, skillButton, skillback, target, hilight);
}

// A stone

void StoneItem::Init() {
  ListItem::Init();
  if (pic) pic->Init();
  tagItem.type = ItemType::Scroll;
  if (back) {
    back->Init();
    back->rect = {0, 0, rect.width, rect.height};
    back->mystyle.normal.background = Picture::find(TexturePath::BUTTON + "Equipment_bg");
  }
  if (num) num->Init();
  enrol(true);
}

// The flag makes repeated calls harmless: Init and each SetRowData ask for registration, but the
// gesture manager hears of it just when the state changes.
void StoneItem::enrol(bool on) {
  if (on == enrolled) return;
  enrolled = on;
  if (on)
    GestureManager::Instance().RegistTouchable(this);
  else
    GestureManager::Instance().RemoveTouchable(this);
}

void StoneItem::SetID(int stoneId, int owned) {
  id = stoneId;
  count = owned;
  level = stoneId % 100;
  if (pic) pic->SetId(stoneId);
  type = Global::GetStoneType(stoneId);
  if (const auto record = MyItems::instance().GetInventoryInfo(stoneId, kStoneCategory))
    belongFteId = record->belongFteId;
  // The same capital X as every later frame writes, so a row refilled while the list stands still reads alike.
  if (num) num->txt = timesCount("X{}", owned);
}

void StoneItem::SetRowData(const Value& data) {
  const auto record = data.as<Shared<InventoryInfo>>();
  // Data of another kind leaves the row as it was.
  if (!record) return;
  if (pic) pic->Init();
  SetID(record->id, record->quant);
  // A row may have shown the invalid stone before, so the number and the touch registration are
  // restored first, and taken away again below if this record is the invalid one.
  if (num) num->SetVisible(true);
  enrol(true);
  if (record->id == Constant::Gear::InValidStoneID) {
    if (num) num->SetVisible(false);
    enrol(false);
  }
}

void StoneItem::Update() {
  ListItem::Update();
  // Written from the count on every update, so a change made through Count(owned) shows without
  // another SetID.
  if (num) num->txt = timesCount("X{}", count);
}

void StoneItem::Draw() {
  if (!visible) return;
  // A guide that points at the stone follows where it was drawn.
  prot_calcScreenRect();
  const WidgetGroup group(*this);
  // The touch rectangle is taken from the picture inside the entry's own group, and before the
  // activator runs, which may ask for it.
  if (pic) absoluteRect = Gui::designRect(pic->rect);
  if (mActivated) mActivated(this);
  // The backing belongs to stones of the list; one that is mounted or being moved shows its
  // picture without it.
  if (tagItem.type == ItemType::Scroll && back && id > 0) back->Draw();
  drawAll(pic, num);
}

void StoneItem::OnPopOver() {
  // Registration ends before the object does, since the gesture manager was given a plain pointer
  // to it.
  enrol(false);
  if (!TryDestroy(this)) engine::destroyNodeOf(this);
}

// A slot for stones

void StonePanel::Init() {
  UIObject::Init();
  targetlabels.clear();
  if (skillButton) skillButton->Init();
  for (const Ref<Label>* part : {&back, &percentage, &addition, &benifit, &circle})
    if (*part) (*part)->Init();
  if (skillback) {
    skillback->Init();
    skillback->Active(false);
  }
  isActive = false;
  if (circle) {
    circle->SetVisible(false);
    GearManager::SetImage(circle.get(), "Round_CheckBox");
  }
  // The area reaches from the top of the panel down to the skill button: with a panel 200 wide and
  // a button at y 150 it is 200 by 150. Without a button its height is 0.
  ocupiedTouchable.rect = {0, 0, rect.width, skillButton ? skillButton->rect.y : 0};
  // The tag leads from the touched area back to this panel.
  ocupiedTouchable.tag = Value(this);
  ocupiedTouchable.SetZOrder(10);
  ocupiedTouchable.visible = true;
  GestureManager::Instance().RegistTouchable(&ocupiedTouchable);
  if (benifit) benifit->txt = Datas::getArString("Gear.EquipmentBenefitDesc");
  if (hilight) {
    hilight->Init();
    hilight->rect = {0, 0, rect.width, rect.height};
    GearManager::SetImageNull(hilight.get());
    hilight->mystyle.normal.background = Picture::find(TexturePath::DECORATION + "kuang");
    hilight->mystyle.border = engine::Insets{0, 8, 0, 8};
    hilight->SetVisible(false);
    hilight->from = hilight->to = 1;
    hilight->SetTimes(0);
  }
}

Shared<Arm> StonePanel::currentArm() const { return GearData::Instance().CurrentArm(); }

// Clears what the slot displays but leaves the skill's recorded stone alone, unlike Drop. That
// lets Skill call it first and then mount from the record.
void StonePanel::release() {
  if (mountItem) mountItem->OnPopOver();
  mountItem = {};
  for (const auto& label : targetlabels)
    if (label) label->OnPopOver();
  targetlabels.clear();
}

void StonePanel::colour() {
  if (back && skill) GearManager::SetImage(back.get(), GearManager::GetSkillColorImageName(skill, isActive));
}

void StonePanel::Skill(const Shared<ArmSkill>& shown) {
  if (!shown) return;
  skill = shown;
  if (skillButton) {
    skillButton->Skill(shown);
    skillButton->IsNull(false);
    skillButton->IsDefault(false);
  }
  if (skillback) skillback->Skill(shown);
  release();
  // The null skill gets the default button and no stone, targets or percentage.
  if (shown->ID() == kNullSkill) {
    if (skillButton) skillButton->IsDefault(true);
    if (percentage) percentage->txt.clear();
    Active(false);
    isActive = false;
    colour();
    SetAdditionText(this);
    // Draw reads this flag to leave out the texts and the touch area, and it then does not call
    // the activator either.
    isnull = true;
    return;
  }
  isnull = false;
  if (percentage) percentage->txt = GearManager::GetSkillData(currentArm(), shown);
  if (target && benifit) {
    const auto targets = GearManager::GetTargets(shown).value_or(std::vector<int>{});
    for (std::size_t i = 0; i < targets.size(); ++i) {
      TargetLabel& troop = engine::clone(*target);
      troop.SetVisible(true);
      // Targets are stacked under the benefit text in steps of 32: with that text at y 40 and 20
      // high, they start at 60, 92 and 124.
      troop.SetRect({benifit->rect.x, benifit->rect.y + benifit->rect.height + 32 * float(i), 115, 38});
      troop.Init();
      troop.DrawName(false);
      troop.ID(targets[i]);
      targetlabels.emplace_back(&troop);
    }
  }
  // The stone is mounted on the arm that the skill itself names, which is looked up afresh. If no
  // arm is found, Mount returns at once and the slot stays empty after release().
  const Shared<Arm> owner =
      shown->TheArm() ? GearManager::Instance().GearWeaponry().GetArm(shown->TheArm()->PlayerID()) : nullptr;
  Mount(owner, shown->Stone(), 1);
  colour();
  SetAdditionText(this);
  Active(Active());
}

// This state is kept by skillback and decides the wording of the addition text. It is separate
// from isActive, which SkillActive sets and which chooses the background picture.
void StonePanel::Active(bool active) {
  if (skillback) skillback->Active(active);
  SetAdditionText(this);
}

void StonePanel::SkillActive(bool fits) {
  isActive = fits;
  colour();
  SetAdditionText(this);
}

void StonePanel::SetAdditionText(StonePanel* panel) {
  if (!panel || !panel->addition) return;
  const bool active = panel->Active();
  panel->addition->txt = Datas::getArString(active ? "Gear.EquipmentActiveDesc" : "Gear.EquipmentInactiveDesc");
  panel->addition->SetNormalTxtColor(active ? FontColor::Description_Dark : FontColor::Blue);
}

void StonePanel::Hilighten() {
  if (hilight) hilight->SetVisible(true);
}

void StonePanel::Darken() {
  if (hilight) hilight->SetVisible(false);
}

void StonePanel::Mount(int stoneId, int owned) { Mount(currentArm(), stoneId, owned); }

void StonePanel::Mount(const Shared<Arm>& arm, int stoneId, int owned) {
  // A refusal here or at the id check below leaves the stone already in the slot untouched,
  // because the old one is removed only after its successor has been made.
  if (!arm || !GearManager::CanMount(arm, skill, stoneId)) return;
  SoundMgr::instance().PlayRelativeToGear("SFX_7_GemDrop_v01");
  if (!GearManager::IsStoneIDLegal(stoneId)) return;
  auto& made = engine::templates::instantiate<StoneItem>(kMountTemplate);
  made.Init();
  made.TagItem().type = StoneItem::ItemType::Mount;
  made.SetID(stoneId, owned);
  if (made.num) made.num->SetVisible(false);
  if (mountItem) mountItem->OnPopOver();
  mountItem = &made;
  if (skillButton) {
    const Rect& slot = skillButton->rect;
    // The stone is inset by 6 percent of the slot: in a slot at x 100 that is 50 wide, it lies at
    // x 103.
    made.rect.x = slot.x + 0.06f * slot.width;
    made.rect.y = slot.y + 0.06f * slot.height;
    // It sits in the slot, and keeps its shape with it.
    if (const auto kept = skillButton->keptBox()) made.keepsShapeAbout = *kept;
  }
  made.TagItem().mountPanel = this;
  // The skill takes the stone before its text is asked for, so that the percentage is worked out
  // from the new state.
  skill->SetStone(stoneId);
  if (percentage) percentage->txt = GearManager::GetSkillData(arm, skill);
}

int StonePanel::Drop() {
  if (!mountItem) return -1;
  skill->SetStone(0);
  // The id is read before the pop, which destroys the stone.
  const int taken = mountItem->Id();
  mountItem->OnPopOver();
  mountItem = {};
  if (percentage) percentage->txt = GearManager::GetSkillData(currentArm(), skill);
  return taken;
}

void StonePanel::Update() {
  if (hilight) hilight->Update();
}

void StonePanel::Draw() {
  if (!visible || !skill) return;
  prot_calcScreenRect();
  const WidgetGroup group(*this);
  if (!isnull) {
    drawAll(back, percentage, addition, benifit);
    // Drawn inside the panel's group, because the area's rectangle is relative to the panel.
    ocupiedTouchable.Draw();
    absoluteRect = {Gui::groupOrigin().x, Gui::groupOrigin().y, rect.width, rect.height};
    if (mActivated) mActivated(this);
  }
  // Later parts cover earlier ones, so the stone lies over its button and the highlight, drawn
  // last, over everything.
  drawAll(skillButton, mountItem, skillback, circle);
  if (!isnull)
    for (const auto& label : targetlabels) label->Draw();
  drawAll(hilight);
}

void StonePanel::OnPopOver() {
  release();
  GestureManager::Instance().RemoveTouchable(&ocupiedTouchable);
  GestureManager::Instance().RemoveTouchable(this);
  for (const Ref<UIObject>& part : {Ref<UIObject>(skillButton), Ref<UIObject>(skillback), Ref<UIObject>(percentage),
                                    Ref<UIObject>(addition), Ref<UIObject>(benifit)})
    if (part) part->OnPopOver();
  if (!TryDestroy(this)) engine::destroyNodeOf(this);
}

// The order of the stone list

void StoneSort::Init() {
  // Without a button the constructor's ascending order stands.
  if (!sequenceButton) return;
  sequenceButton->Init();
  sequenceButton->setNorAndActBG("Sequence_button_high", "Sequence_button_high_down");
  mCurrentSortFunction = Ascending;
  sequenceButton->SetZOrder(2000);
  sequenceButton->SetName("seq");
  GestureManager::Instance().RegistTouchable(sequenceButton.get());
  // The handler holds a plain pointer, so the sorter must stay in place for as long as its button
  // can be clicked.
  sequenceButton->OnClick = [this] { OnSequenceClick(); };
  mIsAcc = true;
}

void StoneSort::OnSequenceClick() {
  mIsAcc = !mIsAcc;
  if (sequenceButton)
    sequenceButton->setNorAndActBG(mIsAcc ? "Sequence_button_high" : "Sequence_button_Low",
                                   mIsAcc ? "Sequence_button_high_down" : "Sequence_button_Low_down");
  mCurrentSortFunction = mIsAcc ? Compare(Ascending) : Compare(Descending);
  // Called last, so that a listener asking for the order already gets the new direction.
  if (OnSortChanged) OnSortChanged();
}

StoneSort::Compare StoneSort::SortFunction() {
  bool tutorial = false;
  // The bag is searched on every call, since tutorial stones can come and go between two sorts.
  for (const auto& record : MyItems::instance().GetList(kStoneCategory)) tutorial |= record && record->belongFteId > 0;
  if (tutorial)
    mCurrentSortFunction = mIsAcc ? Compare(TutorialAscending) : Compare(TutorialDescending);
  else
    mCurrentSortFunction = mIsAcc ? Compare(Ascending) : Compare(Descending);
  return mCurrentSortFunction;
}

void StoneSort::Draw() { drawAll(sequenceButton); }

int StoneSort::Ascending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b) {
  // Missing records come first here and last in Descending, so the two orders are exact mirrors.
  if (!a || !b) return !a && !b ? 0 : !a ? -1 : 1;
  return byGradeThenColour(*a, *b);
}

int StoneSort::Descending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b) {
  if (!a || !b) return !a && !b ? 0 : !a ? 1 : -1;
  return -byGradeThenColour(*a, *b);
}

int StoneSort::TutorialAscending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b) {
  if (!a || !b) return Ascending(a, b);
  if (const int first = tutorialFirst(*a, *b)) return first;
  return byGradeThenColour(*a, *b);
}

int StoneSort::TutorialDescending(const Shared<InventoryInfo>& a, const Shared<InventoryInfo>& b) {
  if (!a || !b) return Descending(a, b);
  // Only the comparison by grade and colour is negated: a tutorial stone 101 still precedes an
  // ordinary 305 in the descending list.
  if (const int first = tutorialFirst(*a, *b)) return first;
  return -byGradeThenColour(*a, *b);
}

}  // namespace vellgard
