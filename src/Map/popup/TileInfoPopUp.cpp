/*
 * Shows a tile of the world map: its holder, its terrain or mine, and the buttons for what the
 * player can do there. DisplayOldData loads the record, resets the frame and hands over to one
 * routine for the kind of tile, which fills the lines and binds the shared buttons. Those buttons,
 * labels and rectangles are reused from tile to tile, so whatever a routine changes has to be put
 * back by resetFrame. The nc stack holds the pages, with the main one at its root and the
 * description above it. While visible, FixedUpdate keeps the mine's figures current.
 */
#include "Map/popup/TileInfoPopUp.h"

#include <algorithm>

#include "Map/data/MapView.h"
#include "Map/mines/MineMgr.h"
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/MyItems.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kBog = 0, kPlain = 50, kCity = 51;
// The widths allowed for a holder's name: alone on its line, beside the invite button, and beside
// the count of picks.
constexpr float kNameWidth = 360, kNameBesideButton = 290, kNameBesidePicks = 170;
/// The line of the two glories: from the player's, at its least this wide, to the alliance's end.
constexpr float kGloryLeft = 80, kGloryWidth = 150, kGloryLineEnd = 440, kGloryGap = 6;

/// The description of a terrain; its name is the world map's (`MapView::TileKindName`).
struct Terrain {
  int kind;
  const char* description;
  bool hasBonus;
};
constexpr Terrain kTerrains[] = {{kBog, "MapView.BogDesc", false},    {10, "MapView.GrassDesc", true},
                                 {11, "MapView.LakeDesc", true},      {20, "MapView.WoodsDesc", true},
                                 {30, "MapView.HillsDesc", true},     {40, "MapView.MountainDesc", true},
                                 {kPlain, "MapView.PlainDesc", false}};

std::string levelSuffix(std::string_view level) {
  return fmt::format("({}{})", Datas::getArString("Common.Lv"), level);
}

}  // namespace

VG_DESCRIBE(TileInfoPopUp) {
  VG_FIELDS(bgLabel, title, topLine, bootomLine, topRightBtn, inviteBtn, bookmarkBtn, bMarkBackBtn);
  VG_FIELDS(bottomBtn1, bottomBtn2, bottomBtn3, gloryBadges, comUIObj1, comUIObj2, comUIObj3, comUIObjMining);
  VG_FIELDS(labelRace, label1, label2, label3, label4, label5, bogDescLabel, mineEnergy, glory, allianceGlory);
  VG_FIELDS(label1Btn, nextBtn, btnAddEnergy, descLabel, loadLabel, arrow2Down, gainedLabel, mineTimeRemaining);
  VG_FIELDS(mineRemaining, noUserTip, rewardLables, successRateBar, preBtn);
  VG_FIELDS(bookmarkTitle, labelPlayName, lblTypeTips, inputTextBookmarkName, tagFrames, tagButtons);
}

// Unlike other widgets it stays enabled, since nobody else steps it.
void TileInfoPopUp::OnCreate() {
  comUIObj1->component = {labelRace,    label1Btn, label1,     label2,       label3, label4,       label5,
                          bogDescLabel, nextBtn,   mineEnergy, btnAddEnergy, glory,  allianceGlory};
  comUIObj2->component = {descLabel, preBtn, comUIObjMining};
  // This group is itself a member of comUIObj2, so the whole mining panel can be hidden with one
  // call.
  comUIObjMining->component = {successRateBar,    loadLabel,     arrow2Down, gainedLabel,
                               mineTimeRemaining, mineRemaining, noUserTip};
  comUIObj3->component = {labelPlayName, inputTextBookmarkName, lblTypeTips};
  // The rows of like widgets are appended after the assignments above, which would otherwise
  // replace them.
  std::ranges::copy(gloryBadges, std::back_inserter(comUIObj1->component));
  std::ranges::copy(rewardLables, std::back_inserter(comUIObjMining->component));
  std::ranges::copy(tagFrames, std::back_inserter(comUIObj3->component));
  std::ranges::copy(tagButtons, std::back_inserter(comUIObj3->component));

  bind(*label1Btn, &TileInfoPopUp::onLabel1BtnClick);
  bind(*inviteBtn, &TileInfoPopUp::OnInviteBtn);
  bind(*nextBtn, &TileInfoPopUp::onNextBtnClick);
  bind(*preBtn, &TileInfoPopUp::onPreBtnClick);
  bind(*bookmarkBtn, &TileInfoPopUp::onBookmarkBtnClick);
  bind(*bMarkBackBtn, &TileInfoPopUp::onPreBtnClick);
  bind(*bottomBtn3, &TileInfoPopUp::onBookmarkSaveBtnClick);
  btnAddEnergy->OnClick = [] { MineMgr::Instance().CheckAddMineEnergy(); };
  for (std::size_t tag = 0; tag < tags.size(); ++tag) {
    tagButtons.at(tag)->OnClick = guard([this, tag] {
      tags[tag] = !tags[tag];
      bookMarkTypeButtomsSetting();
    });
  }
  inputTextBookmarkName->maxChar = Bookmark::kLongestName;
  // A refused name falls back to the one that the tile came with. Once the pop-up is gone, the
  // text is returned as typed.
  inputTextBookmarkName->inputDoneFunc = [self = Ref(this)](const std::string& text) {
    return !self || Bookmark::acceptName(text) ? text : self->originalBookMark;
  };

  nc.soundOn = false;
  // The main page stays at the bottom of the stack; OnBackBtn and resetFrame both count on it.
  nc.push(comUIObj1.get());
  // Kept because wild() may centre this button and bog() may shorten the frame; resetFrame
  // restores both from here.
  bottomBtn2OrgX = bottomBtn2->rect.x;
  frameHeight = rect.height;
  visible = false;
}

void TileInfoPopUp::bind(Button& button, Handler handler) {
  button.OnClick = guard([this, handler] { (this->*handler)(); });
}

void TileInfoPopUp::FixedUpdate() {
  // Only the mine's figures depend on visibility; the page stack is stepped even while the pop-up
  // is hidden.
  if (visible) UpdateMineTime();
  nc.u_FixedUpdate();
}

void TileInfoPopUp::Draw(bool forceDraw) {
  // During the tutorial nothing is drawn unless the caller forces it.
  if (!visible || (!forceDraw && NewFteMgr::Instance().IsDoingFte())) return;
  Super::Draw(forceDraw);
  const WidgetGroup group(*this);
  drawAll(bgLabel, topLine, bootomLine);
  // The form has a frame of its own, so that leaving it finds the view's as it was.
  if (isBookmarking())
    drawAll(bookmarkTitle, bMarkBackBtn, topRightBtn, bottomBtn3);
  else
    drawAll(title, bookmarkBtn, topRightBtn, inviteBtn, bottomBtn1, bottomBtn2);
  // The pages are laid out relative to the top line, which is why bog() adds topLine's y when it
  // measures its text.
  const GuiGroup pages({topLine->rect.x, topLine->rect.y, comUIObj1->rect.width, comUIObj1->rect.height});
  nc.DrawItems();
}

void TileInfoPopUp::Dismiss() {
  Super::Dismiss();
  menus::endTextInput();
}

bool TileInfoPopUp::OnBackBtn() {
  // With just the main page on the stack there is nothing to go back to, so the key is left to the
  // caller.
  if (nc.GetStackSize() < 2) return false;
  nc.pop();
  return true;
}

void TileInfoPopUp::DisplayOldData(const Hash& record) {
  Display(record);
  // Has to run before the routines below: it hides the buttons that they turn on and clears the
  // originalBookMark that they set.
  resetFrame();
  const int kind = record["tileType"].toInt();
  if (kind == kCity)
    city();
  else if (mineData)
    mine();
  else
    terrain(kind);
  // Taken after the routine has run, since that is where the name is chosen. It is escaped because
  // a city's name could contain markup.
  title->txt = engine::Markup::escape(originalBookMark);
  labelRace->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", detailInfo.userRace);
  showGlory();
  if (!bogDescLabel->visible) NewFteMgr::Instance().OnClickWorldMap(record);
}

void TileInfoPopUp::resetFrame() {
  // The last tile may have been left on its description or in the bookmark form, so the new one
  // starts from the main page.
  nc.pop3Root();
  originalBookMark.clear();
  bottomBtn2->rect.x = bottomBtn2OrgX;
  rect.height = bgLabel->rect.height = frameHeight;
  bootomLine->SetVisible(true);
  bookmarkBtn->SetVisible(true);
  for (const auto& button : {topRightBtn, inviteBtn, bottomBtn1, bottomBtn2, label1Btn, nextBtn, btnAddEnergy})
    button->SetVisible(false);
  for (const auto& label : {mineEnergy, bogDescLabel}) label->SetVisible(false);
}

void TileInfoPopUp::city() {
  // A city with user id 0 has no ruler and is shown as a barbarian camp, with might from the table
  // instead of from a player.
  if (Global::INT32(detailInfo.tileUserId) == 0) {
    originalBookMark = Datas::getArString("Common.BarbarianCamp") + " " + levelSuffix(detailInfo.tileLevel);
    return barbarian("npcpowerlevels");
  }
  originalBookMark = slotInfo["cityName"].toText();
  if (detailInfo.owner == DetailInfo::OWNER_OWN_CUR || detailInfo.owner == DetailInfo::OWNER_OWN_OTHER) return myCity();
  detailInfo.owner == DetailInfo::OWNER_SAME_ALLIANCE ? sameAllianceCity() : strangerCity();
}

void TileInfoPopUp::myCity() {
  // The first line is passed empty because label1 gets the clipped name next. showLines writes all
  // five labels, so it must come before that.
  showLines({"", captioned("Common.Might", detailInfo.might),
             captioned("Common.Alliance", engine::Markup::escape(detailInfo.allianceName)), coordinatesLine()});
  // A name too long for the line gives way before the level, as another ruler's does.
  label1->SetTextClip(engine::Markup::escape(detailInfo.userName), " " + levelSuffix(detailInfo.userLevel));
  bookmarkBtn->SetVisible(false);
  offer(*bottomBtn1, "Common.ViewCity", &TileInfoPopUp::onViewCityBtnClick);
  // The current city offers a look at its reinforcements; another of the player's cities can be
  // marched to instead.
  if (detailInfo.owner == DetailInfo::OWNER_OWN_CUR)
    offer(*bottomBtn2, "Common.ViewReinforcements", &TileInfoPopUp::onViewTroopBtnClick);
  else
    offer(*bottomBtn2, "Common.March", &TileInfoPopUp::onMyCityMarchBtnClick);
}

void TileInfoPopUp::sameAllianceCity() {
  // The name goes on label1Btn, so that it can be clicked, and the first line of showLines is left
  // blank for it.
  showHolder(" " + levelSuffix(detailInfo.userLevel), kNameWidth);
  showLines({"", captioned("Common.Might", detailInfo.might),
             captioned("Common.Alliance", engine::Markup::escape(detailInfo.allianceName)), coordinatesLine()});
  setTopRightBtn(TOP_RIGHT_MAIL_BTN);
  offer(*bottomBtn1, "Common.Transport", &TileInfoPopUp::onTransportBtnClick);
  offer(*bottomBtn2, "Common.Reinforce", &TileInfoPopUp::onReinforceBtnClick);
}

void TileInfoPopUp::strangerCity() {
  // Settled before showHolder, because the width left for the name depends on whether this button
  // shows.
  inviteBtn->SetVisible(
      Alliance::getInstance().CanInviteUser(Global::INT32(detailInfo.tileUserId), detailInfo.allianceId));
  showHolder(" " + levelSuffix(detailInfo.userLevel), inviteBtn->visible ? kNameBesideButton : kNameWidth);
  showStanding("");
  setTopRightBtn(TOP_RIGHT_MAIL_BTN);
  offerHostilities(true);
}

// Serves both unruled cities and mines without an occupant; the caller's table decides which power
// is shown for the level.
void TileInfoPopUp::barbarian(std::string_view powerTable) {
  detailInfo.desc = Datas::getArString("MapView.BarbarianCityDesc");
  showLines({"", Datas::getArString("Common.TerroristControlled"), captioned("Common.Might", powerOf(powerTable)),
             coordinatesLine()});
  nextBtn->SetVisible(true);
  offerHostilities(false);
}

void TileInfoPopUp::mine() {
  const int picks = MineMgr::Instance().GetEnergyCount(), most = MineMgr::Instance().GetMaxEnergyCount();
  // Picks above the limit are set in bold: 12 of 10 gives "<b>12</b>/10", while 8 of 10 stays
  // plain. The add button appears only below the limit, so a full count of 10 hides it.
  mineEnergy->txt = Global::Format(picks > most ? "{0} <b>{1}</b>/{2}" : "{0} {1}/{2}",
                                   {withColon(Datas::getArString("TileConquest.Picks")), picks, most});
  mineEnergy->SetVisible(true);
  btnAddEnergy->SetVisible(picks < most);
  originalBookMark =
      Datas::getArString(mineData->tileCate == MineData::kRich ? "TileConquest.ExtraordinaryGoblinsCavern"
                                                               : "TileConquest.CommonGoblinsCavern");
  // A free mine takes the barbarian layout, which sets its own description, so the text for a
  // worked mine comes after this.
  if (mineData->uid == 0) return barbarian("minepowerlevels");
  detailInfo.desc = Datas::getArString("MapView.MineDesc");
  wild();
}

void TileInfoPopUp::terrain(int kind) {
  constexpr std::int64_t kPercentPerLevel = 5;
  // A kind without a name leaves the title empty, as resetFrame has set it.
  if (const std::string name = MapView::TileKindName(kind); !name.empty())
    originalBookMark = name + " " + levelSuffix(detailInfo.tileLevel);
  if (const Terrain* known = std::ranges::find(kTerrains, kind, &Terrain::kind); known != std::end(kTerrains)) {
    detailInfo.desc = Datas::getArString(known->description);
    // The bonus grows by five percent a level, so a tile of level 4 adds 20 percent to its
    // description.
    if (known->hasBonus)
      detailInfo.desc += " " + withPercent(std::to_string(slotInfo["tileLevel"].toInt() * kPercentPerLevel));
  }
  // Leaves before might is filled in, since a bog shows neither a holder nor any action besides
  // its text.
  if (kind == kBog) return bog();
  // Might that came with the record takes precedence; the table stands in only when there is none.
  if (detailInfo.might.empty()) detailInfo.might = powerOf("wildpowerlevels");
  wild();
}

// Shared by terrain and occupied mines. The player's own tile offers reinforcing and viewing
// troops, one held by the same alliance only reinforcing, and the rest scouting and attacking.
void TileInfoPopUp::wild() {
  const bool isHeld = !detailInfo.userName.empty();
  const bool isOwn = Global::INT32(detailInfo.tileUserId) == Datas::Instance().tvuid();
  // An unheld tile says so on the first line. On a held one that line is blank, because showHolder
  // puts the name there.
  showStanding(isHeld ? "" : Datas::getArString("Common.Unoccupied"));
  nextBtn->SetVisible(true);
  if (isHeld) showHolder("", mineData ? kNameBesidePicks : kNameWidth);
  if (isHeld && !isOwn) setTopRightBtn(TOP_RIGHT_MAIL_BTN);
  // Ends here for tiles that are neither the player's nor the alliance's, so what follows deals
  // with friendly ground.
  if (!isOwn && detailInfo.owner != DetailInfo::OWNER_SAME_ALLIANCE) return offerHostilities(false);

  offer(*bottomBtn2, "Common.Reinforce", &TileInfoPopUp::onReinforceBtnClick);
  if (!isOwn) {
    // The single button is centred: a frame of 560 and a button of 200 give x = 180. resetFrame
    // moves it back for the next tile.
    bottomBtn2->rect.x = (rect.width - bottomBtn2->rect.width) / 2;
    return;
  }
  offer(*bottomBtn1, "Common.ViewTroops", &TileInfoPopUp::onViewTroopBtnClick);
  // A new city is considered only on the player's own plain. The corner button is free for it,
  // since mail was offered only for tiles of others.
  if (slotInfo["tileType"].toInt() != kPlain) return;
  waitingBuildCity = CityQueue::instance().CheckNewCtiyRequirement();
  if (waitingBuildCity) setTopRightBtn(TOP_RIGHT_BUILDCITY_BTN);
}

void TileInfoPopUp::bog() {
  showLines({coordinatesLine()});
  bogDescLabel->txt = detailInfo.desc;
  bogDescLabel->SetVisible(true);
  bookmarkBtn->SetVisible(false);
  // Nothing can be done on a bog, so the frame ends under what it says, with no band kept for buttons.
  const float said = topLine->rect.y + bogDescLabel->rect.y + bogDescLabel->GetTxtHeight();
  rect.height = bgLabel->rect.height = menus::heightUnderContent(said, frameHeight);
  bootomLine->SetVisible(false);
}

void TileInfoPopUp::showLines(std::initializer_list<std::string> lines) {
  auto next = lines.begin();
  // Labels beyond the given lines are blanked, so no text of the previous tile remains. Lines
  // beyond the fifth would be dropped.
  for (const auto& label : {label1, label2, label3, label4, label5}) label->txt = next == lines.end() ? "" : *next++;
}

void TileInfoPopUp::showStanding(const std::string& firstLine) {
  showLines({firstLine, captioned("Common.Might", detailInfo.might),
             captioned("Common.Alliance", engine::Markup::escape(detailInfo.allianceName)),
             captioned("AllianceInfo.AllianceDiplomacy", detailInfo.allianceDip), coordinatesLine()});
}

void TileInfoPopUp::showHolder(const std::string& suffix, float width) {
  label1Btn->rect.width = width;
  label1Btn->SetTextClip(engine::Markup::escape(detailInfo.userName), suffix);
  label1Btn->SetVisible(true);
}

void TileInfoPopUp::showGlory() {
  const auto show = [](Label& label, std::string_view captionKey, const std::string& written) {
    // A figure made up of spaces alone counts as empty, and its label then shows no caption
    // either.
    const std::string points = Text::replaceAll(written, " ", "");
    label.txt = points.empty() ? "" : Datas::getArString(captionKey) + " : " + points;
  };
  show(*glory, "Glory.TabTitle", detailInfo.glory);
  show(*allianceGlory, "Glory.AllianceGlory", detailInfo.allianceGlory);
  // The two share their line: the player's takes the width that its figure needs, as far as the alliance's leaves
  // it, so that a long figure is not cut while the line still has room.
  const float room = kGloryLineEnd - kGloryLeft - kGloryGap - allianceGlory->GetWidth();
  glory->rect.x = kGloryLeft;
  // The line has 440 - 80 - 6 = 354 to share. With 120 taken by the alliance, 234 remain: a figure
  // of 200 gets 200, one of 300 gets 234, and one of 90 still gets the least width of 150.
  glory->rect.width = std::max(kGloryWidth, std::min(glory->GetWidth(), room));
  allianceGlory->rect.x = kGloryLeft + glory->rect.width + kGloryGap;
  // The alliance's label takes the rest of the line: beside a player's width of 200 it starts at
  // 286 and is 154 wide.
  allianceGlory->rect.width = kGloryLineEnd - allianceGlory->rect.x;

  auto name = detailInfo.gloryBadges.rbegin();
  // Filled from the back, so the newest badge sits in the last place. With two names and five
  // places, the first three get an empty picture and are hidden.
  for (auto badge = gloryBadges.rbegin(); badge != gloryBadges.rend(); ++badge) {
    const std::string picture = name == detailInfo.gloryBadges.rend() ? "" : *name++;
    (*badge)->SetVisible(!picture.empty() && TextureMgr::instance().IsTileExist(picture));
    if ((*badge)->visible) (*badge)->SetTileName(picture);
  }
}

void TileInfoPopUp::offer(Button& button, std::string_view captionKey, Handler handler) {
  button.txt = Datas::getArString(captionKey);
  button.SetVisible(true);
  // Binding replaces the handler left by the previous tile, so caption and action change together.
  bind(button, handler);
}

void TileInfoPopUp::offerHostilities(bool endsProtection) {
  // Stored for both outcomes, so that a value from the previous tile does not linger.
  showCastarProTime = endsProtection;
  offer(*bottomBtn1, "Common.Scout", &TileInfoPopUp::onScoutBtnClick);
  offer(*bottomBtn2, "Common.Attack", &TileInfoPopUp::onAttackBtnClick);
}

void TileInfoPopUp::setTopRightBtn(TopRightUse use) {
  const bool isMail = use == TOP_RIGHT_MAIL_BTN;
  topRightBtn->image = Picture::load(isMail ? "Textures/UI/button/button_mail_small_normal"
                                            : "Textures/UI/button/button_add_city_normal");
  topRightBtn->SetVisible(true);
  bind(*topRightBtn, isMail ? &TileInfoPopUp::onMailBtnClick : &TileInfoPopUp::onBuildCityBtnClick);
}

std::string TileInfoPopUp::coordinatesLine() const {
  return captioned("Common.Coordinates", fmt::format("{},{} - {}", detailInfo.x, detailInfo.y, detailInfo.province));
}

std::string TileInfoPopUp::powerOf(std::string_view table) const {
  // The tables are keyed by the letter l and the level, so level 7 reads the entry "l7".
  return Global::NumFormat(Datas::Instance().getGameData().child(table).child("l" + detailInfo.tileLevel).toLong());
}

void TileInfoPopUp::onNextBtnClick() {
  descLabel->txt = detailInfo.desc;
  nc.push(comUIObj2.get());
  // Chooses between the plain description and the mining panel, which share this page.
  UpdateMineDisplay();
}

// Runs when the description page opens, and again from MineMgr::UpdateDatas while the pop-up is
// up.
void TileInfoPopUp::UpdateMineDisplay() {
  // Goes first because it may exchange mineData for a newer object, from which the rewards below
  // are read.
  UpdateMineTime();
  descLabel->SetVisible(!mineData);
  comUIObjMining->SetVisible(bool(mineData));
  if (!mineData) return;
  for (std::size_t i = 0; i < rewardLables.size(); ++i) {
    // An entry is a letter and the item's id.
    const auto id =
        i < mineData->rewardArr.size() ? Text::parseInteger(Text::substring(mineData->rewardArr[i], 1)) : std::nullopt;
    // A place without a reward, or with one whose id cannot be read, is hidden, so nothing remains
    // from another mine.
    rewardLables[i]->SetVisible(id.has_value());
    if (id) rewardLables[i]->SetTileName(MyItems::GetItemTileName(int(*id)));
  }
}

void TileInfoPopUp::UpdateMineTime() {
  // Looked up afresh each time, since a refresh replaces the manager's objects. When the mine is
  // no longer known, the last figures stay on display.
  const auto latest = mineData ? MineMgr::Instance().GetMineById(tileId()) : Shared<MineData>();
  if (!latest) return;
  mineData = latest;
  // A load of -1 means that the player has no share, so a mine worked by somebody else gives
  // isWorked without hasShare.
  const bool isWorked = latest->uid > 0, hasShare = isWorked && latest->myTRs > 0;
  // Held between 0 and the load, so the bar and its marker cannot run past either end.
  const int dug = hasShare ? std::clamp(latest->myMRs, 0, latest->myTRs) : 0;
  // An unset end time gives a negative remainder, which is worded as finishing below.
  const std::int64_t secondsLeft = std::max<std::int64_t>(0, latest->mET) - GameMain::unixtime();

  mineRemaining->txt = Datas::getArString("TileConquest.GemFragmentRemainNumber") + Global::NumFormat(latest->rRs);
  // Without a share the bar gets a maximum of 1 instead of 0 or -1, because the marker's place is
  // found by dividing by it.
  successRateBar->Init(dug, hasShare ? latest->myTRs : 1);
  loadLabel->txt = hasShare ? Global::NumFormat(latest->myTRs) : isWorked ? "UnKnow" : "0";
  gainedLabel->txt = hasShare ? Global::NumFormat(latest->myMRs) : "";
  mineTimeRemaining->txt =
      secondsLeft < 1 ? Datas::getArString("Common.Finishing") : Global::timeFormatStr(secondsLeft);
  noUserTip->SetVisible(latest->uid == 0);

  // The right end of the filled part: a bar at 40 and 200 wide, with 30 dug of 120, gives 40 + 200
  // * 0.25 = 90. A marker 20 wide is then placed at 80, centred on that edge.
  const float edge = successRateBar->rect.x + successRateBar->rect.width * float(dug / successRateBar->maxValue);
  for (const auto& marker : {arrow2Down, gainedLabel, mineTimeRemaining}) {
    // On a free mine there is no progress to point at, so the markers are hidden, though they are
    // still positioned.
    marker->SetVisible(isWorked);
    marker->rect.x = edge - marker->rect.width / 2;
  }
}

}  // namespace vellgard
