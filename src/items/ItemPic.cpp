/*
 * Draws an item's picture from stacked labels, arranged by a layout that fits the kind of item.
 * ItemPic::SetId picks the layout from the id and hands it the labels, the id and the area; the
 * layout then sets sizes, visibility and tiles. One layout is owned at a time and replaced with
 * each new id, and without one nothing is drawn.
 */
#include "items/ItemPic.h"

#include "gear/GearGDSCS.h"
#include "gear_views/JewelItemLayout.h"
#include "items/MyItems.h"
#include "knights/KnightSkillGDS.h"

namespace vellgard {

// The labels must be in place before setSize and reset go through them, and the id before setData
// reads it.
void MyItemLayout::init(std::vector<Ref<Label>> labels, int itemId, const Rect& rect) {
  elements = std::move(labels);
  id = itemId;
  setSize(rect);
  reset();
  setData();
}

void MyItemLayout::reset() {
  // Shows the first visibleElementsNum labels and hides the rest: with 1, the picture shows and
  // the overlay does not.
  for (int index = 0; const auto& element : elements) element->visible = index++ < visibleElementsNum;
}

void MyItemLayout::setSize(const Rect& rect) {
  standardRect = rect;
  // Every label gets the same area, so later ones are painted over earlier ones.
  for (const auto& element : elements) element->rect = {0, 0, rect.width, rect.height};
}

void MyItemLayout::setData() {
  const bool isCrystal = MyItems::GetItemCategory(id) == Constant::ItemCategory::KnowledgeCrystal;
  elements[0]->m_bLabelWithColor = false;
  elements[0]->SetTileName(isCrystal ? "i4130" : MyItems::GetItemTileName(id));
}

void MyItemLayout::Draw() {
  for (const auto& element : elements) element->Draw();
}

void MyItemLayout::Draw(const Rect& destination, const Picture& texture, const Rect& textureRect) {
  for (const auto& element : elements) element->Draw(destination, texture, textureRect);
}

// Needs two labels, the background below and the mask above it.
void GemItemLayout::setData() {
  elements[0]->SetTileName(ShopData::getRuneItemBg(id));
  elements[1]->SetTileName(ShopData::getRuneItemMask(id));
}

void GearItemLayout::setData() { elements[0]->SetTileName(GearGDSCS::Instance().GetPic(id)); }

void SkillItemLayout::setData() {
  elements[0]->SetTileName(MyItems::GetItemTileName(id));
  if (GetIconRare() > 0) elements[1]->SetTileName(getItemMask());
}

int SkillItemLayout::GetIconRare() const { return KnightSkillGDS::Instance().rarityOfBook(id); }

std::string SkillItemLayout::getItemMask() const {
  constexpr std::array kColours{"White", "Green", "Blue", "Purple"};
  const int rarity = GetIconRare();
  // Rarity 1 is the first colour, hence the minus one: 3 gives "Book_Blue". Outside 1 to 4 the
  // name is just "Book_", which keeps the index within the array.
  return std::string("Book_") + (rarity >= 1 && rarity <= std::ssize(kColours) ? kColours[rarity - 1] : "");
}

VG_DESCRIBE(ItemPic) { VG_FIELDS(elements, lblJewel); }

void ItemPic::Init() {
  Super::Init();
  // The list only grows, which matters because setType calls Init again for each new id.
  if (elements.size() < 2) elements.resize(2);
  ensureChild(elements[0], "picture").Init();
  ensureChild(elements[1], "overlay").Init();
}

void ItemPic::SetId(int id) {
  itemId = id;
  // An id of zero or less drops the layout, which leaves the picture empty.
  if (id > 0)
    setType();
  else
    layout.reset();
}

void ItemPic::setType() {
  Init();
  // The first match wins, so a jewel's category counts before any range of ids.
  if (MyItems::GetItemCategory(itemId) == Constant::ItemCategory::Jewel) {
    type = JEWEL_ICON;
    layout = std::make_unique<JewelItemLayout>(ensureChild(lblJewel, "jewel"));
  } else if (ItemIds::kRunes.has(itemId)) {
    type = GEM_ICON;
    layout = std::make_unique<GemItemLayout>();
  } else if (GearGDSCS::Instance().IsGear(itemId)) {
    type = GEAR_ICON;
    layout = std::make_unique<GearItemLayout>();
  } else if (ItemIds::kSkillBooks.has(itemId)) {
    type = SKILLBOOK_ICON;
    layout = std::make_unique<SkillItemLayout>();
  } else {
    type = ELSE_ICON;
    layout = std::make_unique<MyItemLayout>();
  }
  layout->init(elements, itemId, rect);
}

void ItemPic::SetSize(const Rect& area) {
  // The area is kept even without a layout, so a size set before SetId still reaches the next
  // layout through init.
  rect = area;
  if (layout) layout->setSize(area);
}

void ItemPic::SetVisible(bool show) {
  visible = show;
  // This calls the layout's own reset, which restores the visible labels; layout.reset() in SetId
  // destroys the layout instead.
  if (show && layout) layout->reset();
}

void ItemPic::Draw() {
  if (!visible || !layout || !IsPaint()) return;
  // The group has to stay in scope until the layout has drawn its labels.
  const WidgetGroup group(*this);
  layout->Draw();
}

// Draws into the given rectangle, without the widget group and the IsPaint test of the plain Draw.
void ItemPic::Draw(const Rect& destination, const Picture& texture, const Rect& textureRect) {
  if (visible && layout) layout->Draw(destination, texture, textureRect);
}

}  // namespace vellgard
