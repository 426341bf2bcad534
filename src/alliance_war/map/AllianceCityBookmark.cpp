// The alliance castle pop-up's bookmark form: a name, the three tags, and Save.
#include <fmt/format.h>

#include "alliance_war/map/AllianceCityPopUp.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"

namespace vellgard {

// Both stacks get a page here, midNc the form and nc its Save button, so leaving has to pop both.
// The header shows the coordinates in place of the castle's name.
void AllianceCityPopUp::OnBookMarkBtnClick() {
  if (isBookmarking()) return;
  bookMardBtn->SetVisible(false);
  bMarkBackBtn->SetVisible(true);
  cityNameLab->txt = fmt::format("({}, {})", xCoord, yCoord);
  cityLevComp->SetVisible(false);
  midNc.push(bookMarkCompose.get());
  nc.push(bookMarkBottomUI.get());
  // A proposal longer than kLongestName is dropped whole, not cut, and the field opens empty.
  const std::string proposal =
      Text::length(originalBookMark) > Bookmark::kLongestName ? std::string() : originalBookMark;
  inputTextBookmarkName->txt = proposal;
  inputTextBookmarkName->SetLastStr(proposal);
  labelAllianceName->txt = captioned("Common.Alliance", engine::Markup::escape(mAllianceName));
  // The form opens with no tag set; the buttons are drawn from these flags, so the reset comes
  // before bookMarkTypeButtomsSetting.
  bookIsFavorite = bookIsFriendly = bookIsHostile = false;
  lblTypeTips->txt = Datas::getArString("bookmark.SelectType");
  bookMarkTypeButtomsSetting();
}

// Undoes OnBookMarkBtnClick step by step: header first, then one pop from each stack.
void AllianceCityPopUp::OnBMarkBackBtnClick() {
  bookMardBtn->SetVisible(true);
  bMarkBackBtn->SetVisible(false);
  cityNameLab->txt = engine::Markup::escape(mCityName);
  cityLevComp->SetVisible(true);
  menus::endTextInput();
  midNc.pop();
  nc.pop();
}

// A name that acceptName refuses is replaced by originalBookMark, in the field and in the returned
// text alike.
std::string AllianceCityPopUp::BookMarkInputFunc(const std::string& typed) {
  if (!Bookmark::acceptName(typed)) {
    inputTextBookmarkName->txt = originalBookMark;
    return originalBookMark;
  }
  if (typed != originalBookMark) inputTextBookmarkName->txt = typed;
  return typed;
}

// The tags are independent: a click flips its own flag and leaves the other two, so none or all
// three may be set.
void AllianceCityPopUp::toggleTag(Bookmark::Tag tag) {
  bool& flag = tag == Bookmark::Hostile ? bookIsHostile : tag == Bookmark::Friendly ? bookIsFriendly : bookIsFavorite;
  flag = !flag;
  bookMarkTypeButtomsSetting();
}

void AllianceCityPopUp::bookMarkTypeButtomsSetting() {
  const auto show = [](Button& button, Label& frame, Bookmark::Tag tag, bool isSet) {
    button.image = Picture::load(Bookmark::tagPicture(tag, isSet));
    frame.SetBackground(Picture::load(Bookmark::tagFramePicture(isSet)));
  };
  show(*buttonHostile, *lblbgHostile, Bookmark::Hostile, bookIsHostile);
  show(*buttonFriendly, *lblbgFrendly, Bookmark::Friendly, bookIsFriendly);
  show(*buttonFavorite, *lblbgFavorite, Bookmark::Favorite, bookIsFavorite);
}

void AllianceCityPopUp::onBookmarkSaveBtnClick() {
  Dismiss();
  const std::string name = inputTextBookmarkName->txt;
  if (name.empty() || Text::length(GetTileName()) > Bookmark::kLongestName) return showError("Error.NameNotAllowed");
  // The tags start cleared and are filled by name, so the enum's order does not matter here.
  Bookmark::Tags tags{};
  tags[Bookmark::Favorite] = bookIsFavorite;
  tags[Bookmark::Friendly] = bookIsFriendly;
  tags[Bookmark::Hostile] = bookIsHostile;
  // The callback captures nothing of the pop-up, which has been dismissed by the time the answer
  // comes.
  Bookmark::instance().setLocation(
      std::to_string(tileId()), name, std::to_string(xCoord), std::to_string(yCoord), tags,
      [] { MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.Bookmark_AddOk")); });
}

}  // namespace vellgard
