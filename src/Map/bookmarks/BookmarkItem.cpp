/*
 * Binds a row to a shared bookmark entry and, on each Update, slides and shows its widgets to
 * match the edit mode that the menu and the rows have in common. Ticks, tags and new names are
 * written straight into the entry, so whoever else holds it sees them without being told. Picking
 * a row or starting a rename also goes to handlerDelegate. Until SetRowData has supplied an entry,
 * Update does nothing.
 */
#include "Map/bookmarks/BookmarkItem.h"

#include "engine/device/Preferences.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr char kPickedId[] = "bookmark", kPickedCity[] = "bookmark_city";
constexpr float kSlideLength = 64, kSlideStep = 12;

}  // namespace

VG_DESCRIBE(BookmarkItem) { VG_FIELDS(toggle, bgButton, btnEdit, tagButtons, lblAttachInfo, bgClick, inputTextTitle); }

bool BookmarkItem::wasPicked(const Bookmark::BookmarkItemInfo& entry) {
  // Cities share the id 0, so for them the stored name decides as well; other entries match by id
  // alone and stay picked after a rename.
  return entry.id == engine::preferences::getInt(kPickedId) &&
         (entry.id != 0 || entry.name == engine::preferences::getString(kPickedCity));
}

void BookmarkItem::SetRowData(const Value& data) {
  itemData = data.as<Shared<Bookmark::BookmarkItemInfo>>();
  inputTextTitle->txt = itemData->name;
  // Hands back the entry's name after the attempt, which is still the old one if the new one was
  // refused.
  inputTextTitle->inputDoneFunc = [self = Ref(this)](const std::string& name) {
    return self ? self->rename(name) : name;
  };
  description->txt = fmt::format("({},{})", itemData->x, itemData->y);
  lblAttachInfo->txt = itemData->attachInfo;
  bgClick->SetVisible(wasPicked(*itemData));
  toggle->valueChangedFunc = guard([this](bool ticked) { itemData->selectedFlag = ticked; });
  bgButton->OnClick = guard([this] { pick(); });
  btnEdit->OnClick = guard([this] {
    inputTextTitle->openKeyboard();
    handlerDelegate->HandleItemAction(kEdit, itemData);
  });
  for (int tag = 0; tag < Bookmark::TagCount; ++tag)
    tagButtons.at(tag)->OnClick = guard([this, tag] { itemData->ChangeTag(Bookmark::Tag(tag), !itemData->tags[tag]); });
  // Jumps to the end position, as the row may still be shifted for the entry it showed before.
  slideTo(editMode ? 1 : 0);
  refresh();
}

void BookmarkItem::Update() {
  if (!itemData) return;
  // One call covers 12/64 = 0.1875 of the way, so a full slide takes six calls, the last one
  // clamped.
  slideTo(std::clamp(slid + (editMode ? kSlideStep : -kSlideStep) / kSlideLength, 0.f, 1.f));
  refresh();
}

void BookmarkItem::slideTo(float share) {
  // Positions are moved by the difference only: going from 1 to 0 shifts the parts by -64, and
  // repeating the same share shifts them by 0.
  const float shift = (share - std::exchange(slid, share)) * kSlideLength;
  for (UIObject* part : std::initializer_list<UIObject*>{toggle.get(), title.get(), description.get(),
                                                         lblAttachInfo.get(), inputTextTitle.get()})
    part->rect.x += shift;
}

void BookmarkItem::refresh() {
  const bool canEdit = itemData->permitDel, isRenaming = editMode && itemData->editing;
  title->txt = itemData->name;
  title->SetVisible(!isRenaming);
  description->SetVisible(!isRenaming);
  inputTextTitle->SetVisible(isRenaming);
  // Stays visible while sliding out, until the share reaches 0.
  toggle->SetVisible(canEdit && slid > 0);
  toggle->SetSelected(itemData->selectedFlag);
  btnEdit->SetVisible(canEdit && editMode);
  bgButton->SetVisible(!editMode);
  for (int tag = 0; tag < Bookmark::TagCount; ++tag) {
    tagButtons[tag]->SetVisible(canEdit && !editMode);
    tagButtons[tag]->image = Picture::load(Bookmark::tagPicture(Bookmark::Tag(tag), itemData->tags[tag]));
  }
}

void BookmarkItem::pick() {
  if (itemData->id == 0) engine::preferences::setString(kPickedCity, itemData->name);
  engine::preferences::setInt(kPickedId, itemData->id);
  handlerDelegate->HandleItemAction(kSelect, itemData);
}

std::string BookmarkItem::rename(const std::string& name) {
  if (Bookmark::acceptName(name)) itemData->ChangeName(name);
  return itemData->name;
}

}  // namespace vellgard
