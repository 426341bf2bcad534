/*
 * Shows a knight's skill slots and the choice of a skill for an empty one, and passes what the
 * player taps to GeneralSkillManager. The menus keep no copy of the slots: each fill and each tap
 * reads them again from the manager, and the rows only report their slot or skill type through a
 * callback. A tap on an open slot of a knight at home either opens LearnSkillMenu with the knight
 * and slot, or raises the skill held there. LearnSkillMenu closes itself once the skill is learnt,
 * and SkillLearningMenu notices the new state in Update by comparing a text of it.
 */
#include "knights/views/SkillLearningViews.h"
#include "account/InGameHelpSetting.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "knights/KnightSkillGDS.h"
#include "knights/SkillInfoPop.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::KnightSkillLib {
namespace {

using Refusal = GeneralSkillManager::Refusal;
// Highest rarity with a frame of its own; it must match the number of colours in rarityFrame,
// which are indexed by rarity less 1.
constexpr int kRarities = 4;
// The one status in which a knight's slots can be changed; OnClickSlot answers any other with a
// message.
constexpr int kAtHome = 1;

GeneralSkillManager& skills() { return GeneralSkillManager::instance(); }

std::string skillName(int skillType) { return Datas::getArString(fmt::format("KSkill.SkillName_{}", skillType)); }

Shared<GeneralInfoVO> knightOf(int knightId) { return General::instance().knight(knightId); }

/// Takes the rows below `parent` away.
void clearRows(PaneWidget* parent) {
  // Both Fill methods call this before they check their grid, so a missing parent has to be let
  // through here.
  if (!parent) return;
  for (Node* child : parent->node().children()) engine::destroy(child);
}

// Makes a row from the template that Row::ResPath names and hangs it below `parent`. The result is
// null when the template gives no item or carries no Row, and callers then leave that row out.
template <class Row>
Row* addRow(PaneWidget& parent) {
  const auto item = Common::VistaItem::CreateVistaItem(&parent.node(), Row::ResPath);
  auto* row = item ? item->node().template get<Row>() : nullptr;
  if (row) row->node().setActive(true);
  return row;
}

}  // namespace

std::string skillPicture(int skillType) {
  return fmt::format("VistaAtalas/GeneralSkill/i{}", KnightSkillGDS::Instance().GetSkillIconID(skillType));
}

// Rarity 1 to 4 picks colour 0 to 3, so 3 gives "Book_Blue". The range check also guards the array
// index: 0 or 5 falls back to "Book_White".
std::string rarityFrame(int rare) {
  constexpr std::array kColours{"White", "Green", "Blue", "Purple"};
  return rare >= 1 && rare <= kRarities ? fmt::format("Book_{}", kColours[std::size_t(rare - 1)]) : "Book_White";
}

std::string refusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return {};
    case Refusal::NotUnlocked:
      return Datas::getArString("Error.err_9907");
    case Refusal::SameKind:
      return Datas::getArString("KSkill.SameKind");
    case Refusal::HeldByAnother:
      return Datas::getArString("KSkill.HeldByAnother");
    case Refusal::NoFreeSlot:
      return Datas::getArString("KSkill.NoFreeSlot");
    case Refusal::Away:
      return Datas::getArString("KSkill.KnightAway");
  }
  return {};
}

// A slot.

VG_DESCRIBE(ItemSkillSlot) {
  VG_FIELDS(iconSp, frameSp, nameLab, effectLab, booksLab, actionBtn);
  VG_MESSAGES(OnClickAction, OnClickIcon);
}

// Fills the card for one of three states. The closed and the empty state return early, so whatever
// only a held skill shows is switched off before them.
void ItemSkillSlot::Init(int slot, const GeneralSkillManager::Slot& held, int star, std::function<void(int)> onAction) {
  mSlot = slot;
  mSkillType = held.skillType;
  mLevel = held.level;
  mStar = star;
  mOnAction = std::move(onAction);
  node().name = fmt::format("Slot{}", slot);
  booksLab->node().setActive(false);
  PlaceName(held.empty());
  frameSp->node().setActive(!held.empty());
  iconSp->grey = false;
  // Closed is settled before empty, so a closed slot shows when it opens and offers no button,
  // whatever else it holds.
  if (!held.open) {
    iconSp->setPicture("kskill_slot_locked");
    nameLab->text = Datas::getArString("KSkill.SlotOpensAt", {held.opensAt});
    nameLab->setTextColor(GeneralSkillManager::InkOf(0));
    effectLab->text = {};
    actionBtn->node().setActive(false);
    return;
  }
  // An earlier Init of the same row may have switched the button off, for a closed slot or a skill
  // at its top level.
  actionBtn->node().setActive(true);
  if (held.empty()) {
    iconSp->setPicture("kskill_slot_empty");
    nameLab->text = Datas::getArString("KSkill.SlotEmpty");
    nameLab->setTextColor(GeneralSkillManager::InkOf(0));
    effectLab->text = {};
    actionBtn->text = Datas::getArString("KSkill.Learn");
    actionBtn->setIsEnabled(true);
    return;
  }
  const int rare = KnightSkillGDS::Instance().rarityOf(held.skillType);
  iconSp->setPicture(skillPicture(held.skillType));
  frameSp->setPicture(rarityFrame(rare));
  nameLab->text = withLevel(skillName(held.skillType), held.level);
  nameLab->setTextColor(GeneralSkillManager::InkOf(rare));
  effectLab->text = GeneralSkillManager::EffectText(held.skillType, held.level, star);
  actionBtn->text = Datas::getArString("KSkill.Raise");
  const KnightSkillGDS::Books books = KnightSkillGDS::Instance().booksToRaise(held.skillType, held.level);
  booksLab->node().setActive(true);
  // A book count below 1 means that there is no further level to raise to; the button goes, and
  // SkillLearningMenu::raise turns the same case down.
  if (books.count < 1) {
    booksLab->text = Datas::getArString("KSkill.TopLevel");
    actionBtn->node().setActive(false);
    return;
  }
  const std::int64_t owned = MyItems::instance().countForItem(books.item);
  booksLab->text = Datas::getArString(
      "KSkill.BooksNeeded", {items::nameOf(books.item), Global::NumFormat(books.count), Global::NumFormat(owned)});
  // Having exactly enough counts as enough: with 5 needed, 5 owned is green and 4 is red.
  booksLab->setTextColor(owned >= books.count ? Color::rgb(0x3f7d2a) : Color::rgb(0xa0342a));
  // The button stays usable even with too few books, because the tap then tells the player which
  // book is needed and how many.
  actionBtn->setIsEnabled(true);
}

void ItemSkillSlot::PlaceName(bool alone) {
  // The card is 98 high and the caption 28, laid out 3 from its top; alone, it drops to the middle.
  constexpr float kDropToMiddle = 32;
  Node& node = nameLab->node();
  Vec3 at = node.localPosition();
  // The template's height is taken once, on the first call. Later calls start from it and not from
  // the current position, so repeated fills do not push the caption further down.
  if (!mNameLaidY) mNameLaidY = at.y;
  // Centred, the caption would have (98 - 28) / 2 = 35 above it; it is laid out with 3, hence the
  // drop of 32.
  at.y = *mNameLaidY - (alone ? kDropToMiddle : 0);
  node.setLocalPosition(at);
}

void ItemSkillSlot::OnClickAction() {
  if (mOnAction) mOnAction(mSlot);
}

void ItemSkillSlot::OnClickIcon() {
  // Type 0 stands for no skill, so the icon of a closed or empty slot opens nothing.
  if (mSkillType == 0) return;
  const Ref<Node> pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::SkillInfoPop);
  if (auto* pop = pane ? pane->get<SkillInfoPop>() : nullptr)
    pop->InitWithObj(SkillLearningController::BuildeSkillInfoObject(mSkillType, mLevel, mStar));
}

// The knight's skills.

VG_DESCRIBE(SkillLearningMenu) {
  VG_FIELDS(titleLab, hintLab, slotGridTf, slotGrid, libraryBtn, closeBtn, helpBtn);
  VG_MESSAGES(OnClickLibrary, OnClickHelp, CloseMenu);
}

void SkillLearningMenu::OnClickHelp() {
  openInGameHelp("other", "skillLearn", Datas::getArString("IngameHelp.SkillLearn_Title"));
}

void SkillLearningMenu::OnInitWithData(const Value& obj) {
  mKnightId = obj.as<int>();
  Fill();
}

// Puts the slots into one text that can be compared with the last one shown. Skill 12 at level 3
// with 40 of its books owned ends its part with ":12:3:40;". The owned books are included so that
// gaining or spending them redraws the card; anything else that should cause a redraw has to be
// added here.
std::string SkillLearningMenu::shownState() const {
  std::string state;
  for (const auto& slot : skills().SlotsOf(mKnightId)) {
    const auto books = KnightSkillGDS::Instance().booksToRaise(slot.skillType, slot.level);
    state += fmt::format("{}:{}:{}:{};", slot.open, slot.skillType, slot.level,
                         books.item ? MyItems::instance().countForItem(books.item) : 0);
  }
  return state;
}

// Rows are rebuilt only when the text differs, not on every call. Without a knight id nothing is
// compared.
void SkillLearningMenu::Update() {
  if (mKnightId > 0 && shownState() != mShown) Fill();
}

void SkillLearningMenu::Fill() {
  // Taken before the early return below, so a knight who cannot be found does not make Update fill
  // again each time.
  mShown = shownState();
  const auto knight = knightOf(mKnightId);
  titleLab->text = Datas::getArString("KSkill.SkillsTitle", {knight ? knight->showName() : std::string()});
  // The old rows go first, so that none of them stay behind when the knight is not found.
  clearRows(slotGridTf.get());
  if (!knight || !slotGridTf) return;
  const auto slots = skills().SlotsOf(mKnightId);
  for (int slot = 0; slot < GeneralSkillManager::kSlots; ++slot)
    if (auto* row = addRow<ItemSkillSlot>(*slotGridTf))
      row->Init(slot, slots[std::size_t(slot)], knight->degree(), guard([this](int chosen) { OnClickSlot(chosen); }));
  // The grid is laid out once, after all rows are in it.
  if (slotGrid) slotGrid->reposition();
}

void SkillLearningMenu::OnClickSlot(int slot) {
  const auto held = skills().SlotsOf(mKnightId)[std::size_t(std::clamp(slot, 0, GeneralSkillManager::kSlots - 1))];
  // The slot was read anew above, as the tapped row may show an older state.
  if (!held.open) return;
  // Stands before both branches, so an absent knight can neither learn nor raise.
  if (General::instance().getGeneralStatus(0, mKnightId) != kAtHome)
    return MenuMgr::Instance().PushMessage(Datas::getArString("KSkill.KnightAway"));
  if (held.empty()) {
    // LearnSkillMenu::OnInitWithData reads these two keys by name; change them only together.
    MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::LearnSkillMenu,
                                          Hash{{"kid", mKnightId}, {"slot", slot}}.toValue());
    return;
  }
  raise(slot);
}

void SkillLearningMenu::raise(int slot) {
  const auto held = skills().SlotsOf(mKnightId)[std::size_t(slot)];
  const auto books = KnightSkillGDS::Instance().booksToRaise(held.skillType, held.level);
  if (books.count < 1) return;
  // Checked before anything is sent, so a shortage ends in a message and no request.
  if (MyItems::instance().countForItem(books.item) < books.count)
    return MenuMgr::Instance().PushMessage(
        Datas::getArString("KSkill.NotEnoughBooks", {books.count, items::nameOf(books.item)}));
  // The request holds the screen until its answer, so a second tap sends nothing.
  skills().Upgrade(mKnightId, slot, guard([this, slot] {
                     // Read again because `held` still has the level from before the request.
                     const auto raised = skills().SlotsOf(mKnightId)[std::size_t(slot)];
                     MenuMgr::Instance().PushMessage(
                         Datas::getArString("KSkill.RaiseSuccess", {skillName(raised.skillType), raised.level}));
                     // The pane may have been hidden while the answer was on its way; the message
                     // is shown either way.
                     if (IsActive()) Fill();
                   }));
}

void SkillLearningMenu::OnClickLibrary() {
  constexpr int kAcademy = Constant::Building::ACADEMY;
  const int slot = Building::instance().getPositionForType(kAcademy);
  // A negative position means that the city has no academy, and this menu then stays open.
  if (slot < 0) return ErrorMgr::instance().PushError("", Datas::getArString("Scout.NoUniversityDesc"));
  // Fetched now and captured by value, so the handler below needs nothing from this pane once it
  // has gone.
  const Value academy = Building::instance().buildingInfo(slot, kAcademy);
  // A host that loses its last pane leaves and takes every menu above it along, so the academy opens once this pane has
  // gone.
  RegistHideEndEvt([academy](VistaPaneBase&) {
    MenuMgr::Instance().PushMenu("AcademyBuilding", Hash{{"ShowSkillLib", true}, {"infor", academy}}.toValue());
  });
  // Must come after the handler is registered, or the hiding could end without opening the
  // academy.
  CloseMenu();
}

// A skill to learn.

VG_DESCRIBE(ItemLearnSkill) {
  VG_FIELDS(iconSp, frameSp, nameLab, effectLab, reasonLab, learnBtn);
  VG_MESSAGES(OnClickLearn);
}

// The refusal decides the whole look: with one, the icon is grey and the reason takes the place of
// the button; without one, only the button shows. The effect is worded for level 1.
void ItemLearnSkill::Init(int skillType, int star, Refusal refusal, std::function<void(int)> onLearn) {
  mSkillType = skillType;
  mOnLearn = std::move(onLearn);
  node().name = fmt::format("Skill{}", skillType);
  const int rare = KnightSkillGDS::Instance().rarityOf(skillType);
  iconSp->setPicture(skillPicture(skillType));
  iconSp->grey = refusal != Refusal::None;
  frameSp->setPicture(rarityFrame(rare));
  nameLab->text = skillName(skillType);
  nameLab->setTextColor(GeneralSkillManager::InkOf(rare));
  effectLab->text = GeneralSkillManager::EffectText(skillType, 1, star);
  reasonLab->text = refusalText(refusal);
  reasonLab->node().setActive(refusal != Refusal::None);
  learnBtn->node().setActive(refusal == Refusal::None);
}

void ItemLearnSkill::OnClickLearn() {
  if (mOnLearn) mOnLearn(mSkillType);
}

// The choice of a skill.

VG_DESCRIBE(LearnSkillMenu) {
  VG_FIELDS(titleLab, noneLab, skillGridTf, skillGrid, closeBtn);
  VG_MESSAGES(CloseMenu);
}

void LearnSkillMenu::OnInitWithData(const Value& obj) {
  const Hash param = obj.as<Hash>();
  mKnightId = param["kid"].toInt();
  mSlot = param["slot"].toInt();
  Fill();
  // The library may not have been opened yet in this session.
  if (!skills().IsLoaded())
    skills().ReqLibraryData(guard([this] {
      if (IsActive()) Fill();
    }));
}

void LearnSkillMenu::Fill() {
  clearRows(skillGridTf.get());
  const auto knight = knightOf(mKnightId);
  const auto learnable = skills().LearnableFor(mKnightId);
  // An empty list means "none" only once the library is loaded; until then the label stays hidden.
  noneLab->node().setActive(learnable.empty() && skills().IsLoaded());
  if (!knight || !skillGridTf) return;
  // A listed skill may still be refused; it then gets a grey row with the reason and is not left
  // out.
  for (const int skillType : learnable)
    if (auto* row = addRow<ItemLearnSkill>(*skillGridTf))
      row->Init(skillType, knight->degree(), skills().LearnRefusal(mKnightId, skillType),
                guard([this](int chosen) { OnClickLearn(chosen); }));
  if (skillGrid) skillGrid->reposition();
}

void LearnSkillMenu::OnClickLearn(int skillType) {
  // Asked again at the tap, since the answer may have changed after the row was drawn.
  if (const Refusal refusal = skills().LearnRefusal(mKnightId, skillType); refusal != Refusal::None)
    return MenuMgr::Instance().PushMessage(refusalText(refusal));
  skills().Learn(mKnightId, skillType, mSlot, guard([this, skillType] {
                   const auto knight = knightOf(mKnightId);
                   MenuMgr::Instance().PushMessage(Datas::getArString(
                       "KSkill.LearnSuccess", {knight ? knight->showName() : std::string(), skillName(skillType)}));
                   CloseMenu();
                 }));
}

}  // namespace vellgard::Views::KnightSkillLib
