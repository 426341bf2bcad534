/*
 * Shows one march with its troops, losses, loot and progress, and lets the player recall it. The
 * contents are drawn at once from the march at hand and again when the realm's details arrive,
 * while the status line keeps following the original march object. The page can also be opened
 * from a tile's troop, which it then holds to mark as leaving. Init must supply the navigator
 * first, since closing the page, by button, recall or the march's end, pops it from there.
 */
#include "march/screens/RallyMarchInfo.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "march/March.h"
#include "march/RallyPoint.h"
#include "march/screens/MarchPictures.h"
#include "troops/TroopRules.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

/// One troop type or resource of a march.
class MarchContentItem : public ListItem {
  VG_CLASS(MarchContentItem, ListItem)

  struct Line {
    Picture picture;
    std::string name;
    // For troops, count is the number still living and lost the number missing from those sent;
    // loot lines carry a lost of 0, which leaves the description blank.
    std::int64_t count, lost;
  };

  void SetRowData(const Value& data) override {
    const auto line = data.as<Line>();
    icon->image = line.picture;
    title->txt = line.name;
    description->txt = line.lost > 0 ? countPhrase("March.Losses", line.lost) : "";
    count->txt = Global::NumFormat(line.count);
  }

 private:
  Ref<Label> count;
};

VG_DESCRIBE(MarchContentItem) { VG_FIELDS(count); }

VG_DESCRIBE(RallyMarchInfo) { VG_FIELDS(portrait, heading, status, contentsTitle, contents, btnBack, btnRecall); }

void RallyMarchInfo::Init(NavigatorController* pages) {
  constexpr float kGap = 16;
  navigator = pages;
  // Buttons sit on the bottom edge and the list fills the space above them. With a height of 740
  // and buttons 60 high, they start at 680 and the list ends at 664. The height is set before
  // contents->Init().
  btnBack->rect.y = btnRecall->rect.y = rect.height - btnBack->rect.height;
  contents->rect.height = btnBack->rect.y - kGap - contents->rect.y;
  contents->Init();
  btnBack->OnClick = guard([this] { navigator->pop(this); });
  btnRecall->OnClick = guard([this] { recall(); });
}

void RallyMarchInfo::Update() {
  contents->Update();
  if (march) showProgress();
  // With a march, its own end closes the page. A tile troop without a march was not found among
  // the player's marches, so the page closes at the next update. With neither, the page is empty
  // and stays as it is.
  if (march ? march->isOver() : tileTroop != nullptr) leave();
}

/// The march has ended while it was listed or shown. Its row goes, and there is nothing left to recall.
void RallyMarchInfo::leave() {
  // The exchange sets the flag and tests its old value in one step, so the message appears once
  // even if leave() runs again, and not at all after a recall that already set it.
  if (tileTroop && !std::exchange(tileTroop->c_willBeRemoved, true))
    MenuMgr::Instance().PushMessage(Datas::getArString("March.LeftTile"));
  btnRecall->SetVisible(false);
  if (navigator) navigator->pop(this);
}

void RallyMarchInfo::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

// Setting shownId to 0 also makes a details answer still under way fail its id check, so it cannot
// refill the cleared page.
void RallyMarchInfo::Clear() {
  contents->Clear();
  march = nullptr;
  tileTroop = nullptr;
  shownId = 0;
}

void RallyMarchInfo::showMarchInfo(Shared<MarchVO> shown) {
  tileTroop = nullptr;
  march = std::move(shown);
  showContents(*march);
  showProgress();
  fetchDetails(march->marchId);
}

void RallyMarchInfo::showMarchInfo(Shared<Attack::TileTroopInfo> troop) {
  // The player's marches are all held here; one that is not has come home since the tile was viewed.
  if (const auto own = March::instance().getMarchInTotalCitites(Global::INT32(troop->marchId))) {
    showMarchInfo(own);
  } else {
    Clear();
    heading->txt = status->txt = "";
    btnRecall->SetVisible(false);
  }
  // Stored last, because both branches above reset tileTroop: the first through the other
  // showMarchInfo, the second through Clear().
  tileTroop = std::move(troop);
}

/// The seed has the times; only the realm knows the loot.
void RallyMarchInfo::fetchDetails(int marchId) {
  shownId = marchId;
  RallyPoint::instance().viewMarch(marchId, guard([this](const Shared<MarchVO>& details) {
                                     // Drops late answers: if march 7 was asked for and march 9
                                     // opened since, shownId is 9 and the answer for 7 is ignored.
                                     if (details->marchId == shownId) showContents(*details);
                                   }));
}

void RallyMarchInfo::showContents(const MarchVO& details) {
  portrait->image = Picture::find(pictureOfMarch(details));
  heading->txt = Datas::getArString("March.Title",
                                    {March::getMarchTypeString(details.marchType), details.toXCoord, details.toYCoord});
  std::vector<MarchContentItem::Line> lines;
  for (const auto [type, sent] : details.unitCounts) {
    const auto left = details.troopsLeft().find(type);
    // A type absent from troopsLeft() has no survivors. For example, 100 sent and 70 left gives a
    // count of 70 and 30 lost; with no entry it gives 0 and 100.
    const std::int64_t living = left == details.troopsLeft().end() ? 0 : left->second;
    lines.push_back({Picture::find(troops::pictureOf(type)), troops::nameOf("u", type), living, sent - living});
  }
  for (const auto [type, amount] : details.cargo)
    if (amount > 0) lines.push_back({Resource::getResourceTexure(type), Resource::nameOf(type), amount, 0});
  contents->SetData(lines);
  contents->ResetPos();
}

void RallyMarchInfo::showProgress() {
  status->txt = March::getMarchStatusString(march->marchStatus);
  if (march->showTime) status->txt += " " + Global::timeFormatStr(march->timeRemaining);
  // Recall is offered just while the march is encamped, so the button comes and goes as the status
  // changes.
  btnRecall->SetVisible(march->isEncamped());
}

void RallyMarchInfo::recall() {
  if (!march) return;
  // The callback holds its own copy of tileTroop, so the troop marked is the one shown when recall
  // was pressed, even if the page has since been cleared or opened on another.
  RallyPoint::instance().recall(march->marchId, march->marchType, march->cityId, guard([this, troop = tileTroop] {
                                  if (troop) troop->c_willBeRemoved = true;
                                  if (navigator) navigator->pop(this);
                                }));
}

}  // namespace vellgard
