/*
 * Runs the map pop-up of an alliance's castle: it shows the castle's facts and walls, and offers
 * attack, siege, reinforcement or a bookmark by the viewer's relation to its owner.
 * DisplayAllianceCity takes the castle's record, judges the relation, and has layoutByRelation set
 * the buttons and showCounts and showWall fill in the numbers. FixedUpdate then refreshes these
 * and lays the buttons out again when the war or siege phase changes. Two page stacks share the
 * body, midNc for the middle and nc for the bottom; their root pages are pushed once in OnCreate,
 * and the bookmark form and the siege question lie above them.
 */
#include "alliance_war/map/AllianceCityPopUp.h"

#include <fmt/format.h>

#include "Map/popup/TilePopUpManager.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "purchases/Payment.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {
namespace {

constexpr float kDialogWidth = 557, kDialogHeight = 320, kDialogTitleY = 60, kTextX = 70, kTextY = 116, kTextH = 260;
// The pages stand in a band of the pop-up; the chances sit wide for a member and share the row with the siege's for an
// officer.
constexpr float kPagesX = 34, kPagesWidth = 442, kWallGap = 6;
// The member's card is 442 wide, the full kPagesWidth; the officer's takes 206 and leaves 236 to
// its right for the siege's card.
constexpr Rect kOfficerAttackBg{0, 248, 206, 60}, kMemberAttackBg{0, 248, 442, 60};
// The buy button, a full touch target, stands inside the chances' card's right end, clear of the siege card.
constexpr float kOfficerAttackInfoX = 14, kOfficerBuyX = 138, kOfficerAttackX = 9;
// These x positions, like the officer's, count from the left edge of the pages' band, not of the
// pop-up: 129 here stands at 34 + 129 = 163 in the pop-up.
constexpr float kMemberAttackInfoX = 130, kMemberBuyX = 256, kMemberAttackX = 129;
/// Chances at their most: the war's own word, as its other screens have it, not the campaign's "energy full".
constexpr char kChancesFull[] = "Allw.Full";

AllianceWarController& war() { return AllianceWarController::Instance(); }
std::string text(std::string_view key) { return Datas::getArString(key); }

bool listsAlliance(const Hash& list, int allianceId) {
  for (const Hash& entry : list.values())
    if (entry.child("allianceId").toInt() == allianceId) return true;
  return false;
}

}  // namespace

VG_DESCRIBE(AllianceCityPopUp) {
  VG_FIELDS(backGround, decoCompose, cityNameLab, cityLevLab, cityLevComp, bookMardBtn, bMarkBackBtn);
  VG_FIELDS(baseInfoCompose, cityWallBarComp, allianceNameLab, mightLab, defendHeroLab, coordinateLab, diplomacyLab,
            castleWallLab, castleWallHPLab, cityWallTitleLab, myCityDeco, cityWallPercentBar);
  VG_FIELDS(bottomAreaUI, bottomAreaBtnComp, attackCntInfoComp, buyAttackCntBtnComp, siegeCntInfoComp,
            cannotAttackHintLab, attackCntInfoBg, pVehicleIcon, attackCntAddTimeLab, attackCntTensLab, attackCntUnitLab,
            siegeCntInfoBg, aVehicleIcon, siegeCntAddTimeLab, siegeCntTensLab, siegeCntUnitLab, attackBtn, siegeBtn,
            buyAttackCntBtn);
  VG_FIELDS(bookMarkCompose, bookMarkBottomUI, inputTextBookmarkName, labelAllianceName, lblTypeTips, lblbgHostile,
            lblbgFrendly, lblbgFavorite, buttonHostile, buttonFriendly, buttonFavorite, bookMarkSaveBtn);
  VG_FIELDS(siegeConfirmUI, siegeConfirmMsg, siegeConfirmSymbol, siegeConfirmCntLab, siegeConfirmCntTens,
            siegeConfirmCntUnits, siegeConfirmCntTimeLab, startSiegeBtn, cancelSiegeBtn);
}

// Groups the widgets into pages, binds the handlers that stay the same for every castle, and
// pushes the two root pages. The attack, siege and buy buttons get no handler here, because theirs
// depend on the relation and are set in layoutByRelation.
void AllianceCityPopUp::OnCreate() {
  cityLevComp->component = {cityLevLab};
  cityWallBarComp->component = {cityWallPercentBar};
  baseInfoCompose->component = {allianceNameLab, mightLab,        defendHeroLab,   coordinateLab, diplomacyLab,
                                castleWallLab,   cityWallBarComp, castleWallHPLab, myCityDeco};
  attackCntInfoComp->component = {pVehicleIcon, attackCntTensLab, attackCntUnitLab, attackCntAddTimeLab};
  siegeCntInfoComp->component = {aVehicleIcon, siegeCntTensLab, siegeCntUnitLab, siegeCntAddTimeLab};
  buyAttackCntBtnComp->component = {buyAttackCntBtn};
  bottomAreaBtnComp->component = {attackBtn, siegeBtn};
  bottomAreaUI->component = {attackCntInfoBg,     siegeCntInfoBg,    attackCntInfoComp,  siegeCntInfoComp,
                             buyAttackCntBtnComp, bottomAreaBtnComp, cannotAttackHintLab};
  bookMarkCompose->component = {labelAllianceName, inputTextBookmarkName, lblTypeTips,    lblbgHostile,  lblbgFrendly,
                                lblbgFavorite,     buttonHostile,         buttonFriendly, buttonFavorite};
  bookMarkBottomUI->component = {bookMarkSaveBtn};
  siegeConfirmUI->component = {siegeConfirmMsg,      siegeConfirmSymbol,     siegeConfirmCntLab, siegeConfirmCntTens,
                               siegeConfirmCntUnits, siegeConfirmCntTimeLab, startSiegeBtn,      cancelSiegeBtn};

  const auto bind = [this](Button& button, void (AllianceCityPopUp::*handler)()) {
    button.OnClick = guard([this, handler] { (this->*handler)(); });
  };
  bind(*bookMardBtn, &AllianceCityPopUp::OnBookMarkBtnClick);
  bind(*bMarkBackBtn, &AllianceCityPopUp::OnBMarkBackBtnClick);
  bind(*buttonHostile, &AllianceCityPopUp::hostileTagClick);
  bind(*buttonFriendly, &AllianceCityPopUp::friendlyTagClick);
  bind(*buttonFavorite, &AllianceCityPopUp::favoriteTagClick);
  bind(*bookMarkSaveBtn, &AllianceCityPopUp::onBookmarkSaveBtnClick);
  bookMarkSaveBtn->txt = text("Common.Save_Button");
  inputTextBookmarkName->maxChar = Bookmark::kLongestName;
  // The reference is tested before use, so a text entry that finishes after the pop-up is gone
  // just gets its own text back.
  inputTextBookmarkName->inputDoneFunc = [self = Ref(this)](const std::string& typed) {
    return self ? self->BookMarkInputFunc(typed) : typed;
  };

  // Taken before showWall can turn the label red; taken later, it might keep the red as the colour
  // of standing walls.
  wallInk = castleWallHPLab->mystyle.normal.textColor;
  nc.soundOn = midNc.soundOn = false;
  // These two pages are the roots that pop2Root returns to; OnBackBtn counts on each stack holding
  // at least its root.
  nc.push(bottomAreaUI.get());
  midNc.push(baseInfoCompose.get());
  visible = false;
}

// The first test that fits decides: no diplomacy data gives enemy, then come the player's own
// alliance, the hostile list and the friendly list. An alliance found in none of them is pending.
AllianceCityPopUp::Type AllianceCityPopUp::JudgeShowType(int allianceId) {
  const Hash diplomacies = GameMain::getSeed().child("allianceDiplomacies");
  if (!diplomacies) return Type::enemy;
  if (allianceId == Alliance::getInstance().MyAllianceId()) return Type::mine;
  if (listsAlliance(diplomacies.child("hostile"), allianceId)) return Type::enemy;
  const Hash friendly = diplomacies.child("friendly");
  if (!friendly) return Type::pending;
  return listsAlliance(friendly, allianceId) ? Type::ally : Type::pending;
}

void AllianceCityPopUp::DisplayAllianceCity(const Shared<AllianceCityData>& cityData) {
  // A tile whose castle a later answer no longer lists has nothing to show.
  if (!cityData) return Dismiss();
  // The siege question disables the pop-up while it is open, so a newly shown castle starts
  // enabled again.
  SetDisabled(false);
  Display(Hash{{"tileId", cityData->tileId}});
  mAlliCityData = cityData;
  mType = JudgeShowType(cityData->allianceId);
  mCityName = cityData->cityName;
  cityNameLab->txt = engine::Markup::escape(cityData->cityName);
  cityLevComp->SetVisible(true);
  cityLevLab->txt = text("Common.Lvl") + std::to_string(cityData->cityLevel);
  xCoord = cityData->xCoord;
  yCoord = cityData->yCoord;
  mAllianceName = cityData->allianceName;
  allianceNameLab->txt =
      captioned("Common.Alliance", withLevel(engine::Markup::escape(cityData->allianceName), cityData->allianceLevel));
  mightLab->txt = captioned("Common.AllianceMight", Global::NumFormat(cityData->allianceMight));
  defendHeroLab->txt = captioned("AlliCastle.DefendHeroes", std::to_string(cityData->heroNum));
  coordinateLab->txt = captioned(
      "Common.Coordinates",
      fmt::format("{0}, {1}-{2}", xCoord, yCoord, text("provinceName.p" + std::to_string(cityData->tilePrivId))));
  castleWallLab->txt = withColon(text("AlliCastle.CastleWall"));
  // The bar starts right after its title, whose width varies with the language.
  cityWallBarComp->rect.x = cityWallTitleLab->rect.x + cityWallTitleLab->GetWidth() + kWallGap;
  checkRepaired();
  castleWallHPLab->txt.clear();
  // The full value is kept at 1 or more, so a record with a maxHp of 0 does not give the bar an
  // empty range.
  cityWallPercentBar->Init(double(cityData->cityHp), double(std::max<std::int64_t>(1, cityData->maxHp)));
  pVehicleIcon->image = Picture::load("pVehicle");
  aVehicleIcon->image = Picture::load("aVehicle");
  attackCntAddTimeLab->txt = siegeCntAddTimeLab->txt = text(kChancesFull);
  // Read before layoutByRelation, which decides by mIsAllyChairman whether the siege button and
  // its count are shown.
  if (const Hash officer = GameMain::getSeed().at("player.officerType"); officer.hasValue())
    mIsAllyChairman = officer.toInt() == 1 || officer.toInt() == 2;
  // A player in no alliance has no castle: nothing to ask the realm, whatever was heard while he was in one.
  const int alliance = Alliance::getInstance().MyAllianceId();
  if (alliance == 0 && war().CastleData().isHaveAlliance) war().OnReqCastleInfo({});
  // The order matters: layoutByRelation hides the buy button and settles whether the actions are
  // visible, and showCounts then shows the buy button only if they are.
  layoutByRelation();
  showCounts();
  showWall();
  // Both the bookmark form's proposal and the name it falls back to when an entry is refused.
  originalBookMark = withLevel(cityData->cityName, cityData->cityLevel);
  // Until the player's alliance is known to hold a castle the pop-up asks again and lays itself out anew with the
  // answer: the chancellor may have built one since, on this device or on another. So it does when the player has
  // changed alliances since it last heard.
  const AlliWarDataClass::CastleData& own = war().CastleData();
  if (alliance != 0 && mType != Type::mine &&
      (!(own.isHaveAlliance && own.isHaveCastle) || alliance != mCastleFactsAlliance)) {
    auto& castleInfo = war().UIEvtManager().onReqCastleInfo;
    // The old listener goes first, so that showing several castles in a row leaves one listener
    // and not one for each.
    castleInfo.remove(this, "castle");
    castleInfo.add({this, "castle", guard([this, alliance](const AlliWarDataClass::CastleData&) {
                      // Noted even if the pop-up is closed or bookmarking by now, so that the next
                      // castle shown need not ask again for this alliance once it is known to hold
                      // a castle.
                      mCastleFactsAlliance = alliance;
                      // layoutByRelation returns both stacks to their roots and would close the
                      // bookmark form under the player's hands.
                      if (!IsDisplaying() || isBookmarking()) return;
                      layoutByRelation();
                      showCounts();
                    })});
    war().ReqCastleInfo();
  }
}

// Sets every button, card and handler that depends on the relation, the player's office and the
// state of the war. The same widgets serve all relations, so each branch must also set what
// another may have left behind. It closes whatever lies above the root pages, so callers that run
// while the pop-up stands check for that first, and they call showCounts afterwards to bring back
// the buy button.
void AllianceCityPopUp::layoutByRelation() {
  nc.pop2Root();
  midNc.pop2Root();
  bookMardBtn->SetVisible(true);
  bMarkBackBtn->SetVisible(false);
  bottomAreaBtnComp->SetVisible(true);
  attackBtn->SetVisible(true);
  cannotAttackHintLab->SetVisible(false);
  // On the player's own castle the two buttons change their work: attack opens the castle's
  // details and siege sends reinforcements. The branch returns before mLaidPhase is set, which
  // does no harm since FixedUpdate compares phases only for other castles.
  if (mType == Type::mine) {
    for (UIObject* part :
         std::initializer_list<UIObject*>{attackCntInfoComp.get(), buyAttackCntBtnComp.get(), attackCntInfoBg.get(),
                                          siegeCntInfoComp.get(), siegeCntInfoBg.get()})
      part->SetVisible(false);
    myCityDeco->SetVisible(true);
    attackBtn->txt = text("AlliCastle.CastleDetails");
    attackBtn->rect.x = kOfficerAttackX;
    attackBtn->OnClick = guard([this] { OnCityDetailBtnClick(); });
    diplomacyLab->txt = captioned("AllianceInfo.AllianceDiplomacy", text("Alliance.relationFriendly"));
    siegeBtn->SetVisible(true);
    siegeBtn->txt = text("Common.Reinforce");
    // An earlier castle may have left the button disabled during a siege; reinforcing does not
    // depend on that.
    siegeBtn->SetDisabled(false);
    siegeBtn->OnClick = guard([this] { OnReinforceBtnClick(); });
    return;
  }
  // Indexed by the number of mType, so the order must follow the enum. The empty first entry is
  // not reached, as the player's own castle has returned above.
  static constexpr const char* kRelations[]{"", "Alliance.relationHostile", "Alliance.relationFriendly",
                                            "Alliance.statusPending"};
  diplomacyLab->txt = captioned("AllianceInfo.AllianceDiplomacy", text(kRelations[static_cast<int>(mType)]));
  myCityDeco->SetVisible(false);
  attackCntInfoComp->SetVisible(true);
  attackCntInfoBg->SetVisible(true);
  attackBtn->txt = text("Common.Attack");
  attackBtn->OnClick = guard([this] { OnAttackBtnClick(); });
  siegeBtn->txt = text("Allw.Siege");
  // Hidden until showCounts finds a chance missing.
  buyAttackCntBtnComp->SetVisible(false);
  buyAttackCntBtn->OnClick = guard([this] { OnBuyAttackCnt(); });
  siegeBtn->SetVisible(mIsAllyChairman);
  siegeCntInfoComp->SetVisible(mIsAllyChairman);
  siegeCntInfoBg->SetVisible(mIsAllyChairman);
  if (mIsAllyChairman) {
    siegeBtn->OnClick = guard([this] { OnSiegeBtnClick(); });
    prepareSiegeConfirm();
    attackCntInfoBg->rect = kOfficerAttackBg;
    attackCntInfoComp->rect.x = kOfficerAttackInfoX;
    buyAttackCntBtnComp->rect.x = kOfficerBuyX;
    attackBtn->rect.x = kOfficerAttackX;
  } else {
    // Clears the handler that an officer's layout or the player's own castle may have left on the
    // hidden button.
    siegeBtn->OnClick = ClickAction();
    attackCntInfoBg->rect = kMemberAttackBg;
    attackCntInfoComp->rect.x = kMemberAttackInfoX;
    buyAttackCntBtnComp->rect.x = kMemberBuyX;
    attackBtn->rect.x = kMemberAttackX;
  }
  const AlliWarDataClass::CastleData& own = war().CastleData();
  bool showActions = false;
  // Three cases: with the war closed a hint says so; with it open, a player whose alliance holds a
  // castle gets the buttons; anyone else gets the hint that he cannot attack.
  if (!war().IsAllianceWarOpen()) {
    cannotAttackHintLab->txt = text("AlliCastle.CantAttackCastle");
  } else if (own.isHaveAlliance && own.isHaveCastle) {
    showActions = true;
    const std::int64_t now = GameMain::unixtime();
    // Both ends count as part of the siege: with a start of 1000 and an end of 1600 the button is
    // disabled at 1000 and at 1600, and enabled at 1601. phaseNow makes the same test, and the two
    // must change together, or the button would not follow the siege.
    siegeBtn->SetDisabled(war().SiegeStartTime() <= now && now <= war().SiegeEndTime());
    attackBtn->SetDisabled(false);
  } else {
    cannotAttackHintLab->txt = text("Allw.Mapcannotattack");
  }
  bottomAreaBtnComp->SetVisible(showActions);
  cannotAttackHintLab->SetVisible(!showActions);
  // Remembers the state these buttons were laid out for, which FixedUpdate compares with the
  // current one.
  mLaidPhase = phaseNow();
}

// Packs two facts into one number so that one comparison sees either change: 1 for an open war, 2
// for a running siege. An open war with a siege under way gives 3, and 1 again once the siege is
// over.
int AllianceCityPopUp::phaseNow() const {
  const std::int64_t now = GameMain::unixtime();
  const bool sieging = war().SiegeStartTime() <= now && now <= war().SiegeEndTime();
  return (war().IsAllianceWarOpen() ? 1 : 0) | (sieging ? 2 : 0);
}

// Sets only the wording, picture and handlers of the siege question; its counts are filled by
// showSiegeConfirmCounts while it is the top page.
void AllianceCityPopUp::prepareSiegeConfirm() {
  siegeConfirmMsg->txt = text("Siege.startingconfirm");
  startSiegeBtn->txt = text("Common.BtnNow");
  startSiegeBtn->OnClick = guard([this] { OnStartSiege(); });
  cancelSiegeBtn->txt = text("Common.Cancel");
  cancelSiegeBtn->OnClick = guard([this] { OnCancelSiege(); });
  siegeConfirmSymbol->image = Picture::load("aVehicle");
}

// Acts only on fallen walls whose rebuild time is set and already past; the castle's record is
// then fetched again by its tile. If the manager has none, the old record stays, so mAlliCityData
// does not become null here.
void AllianceCityPopUp::checkRepaired() {
  if (!mAlliCityData || mAlliCityData->cityHp > 0) return;
  if (mAlliCityData->rebuildTime <= 0 || mAlliCityData->rebuildTime >= GameMain::unixtime()) return;
  if (auto repaired = AllianceCityMgr::Instance().GetCityByTileId(mAlliCityData->tileId)) mAlliCityData = repaired;
  cityWallPercentBar->Init(double(mAlliCityData->cityHp), double(std::max<std::int64_t>(1, mAlliCityData->maxHp)));
}

// Draws a count with one picture for each digit: 47 puts 4 in tens and 7 in units, while 7 goes
// into tens alone and units is hidden, so no leading zero appears. A count below 0 or above 99
// leaves both labels as they were.
void AllianceCityPopUp::ShowDigits(Label& tens, Label& units, int count) {
  constexpr int kMostShown = 99, kBase = 10;
  if (count < 0 || count > kMostShown) return;
  const auto digit = [](int value) { return Picture::load("Textures/UI/icon/" + std::to_string(value)); };
  tens.SetVisible(true);
  if (count >= kBase) {
    tens.image = digit(count / kBase);
    units.image = digit(count % kBase);
    units.SetVisible(true);
  } else {
    tens.image = digit(count);
    units.SetVisible(false);
  }
}

// The war's countdowns read in hours as well: a chance that returns in two hours does not return in minutes.
void AllianceCityPopUp::showCounts() {
  const std::int64_t now = GameMain::unixtime();
  // A time already past reads as zero rather than negative while the new count has yet to arrive;
  // a chance due at 12200 seen at 5000 has 7200 seconds left, two hours.
  const auto left = [now](std::int64_t at) { return Global::timeHHMMSSStr(std::max<std::int64_t>(0, at - now)); };
  if (war().AttackCnt() < war().MaxAttackCnt()) {
    attackCntAddTimeLab->txt = left(war().AttackCntAddTime());
    // The plus follows the action buttons, so it stays hidden while the hint stands in their
    // place.
    if (mType != Type::mine) buyAttackCntBtnComp->SetVisible(bottomAreaBtnComp->visible);
  } else {
    attackCntAddTimeLab->txt = text(kChancesFull);
    buyAttackCntBtnComp->SetVisible(false);
  }
  ShowDigits(*attackCntTensLab, *attackCntUnitLab, war().AttackCnt());
  siegeCntAddTimeLab->txt = war().SiegeCnt() < war().MaxSiegeCnt() ? left(war().SiegeCntAddTime()) : text(kChancesFull);
  ShowDigits(*siegeCntTensLab, *siegeCntUnitLab, war().SiegeCnt());
}

// With chances missing, the label holds just the X and the countdown has a label of its own; at
// the most, the countdown is hidden and the word for full joins the X, the spaces leaving a gap
// between them.
void AllianceCityPopUp::showSiegeConfirmCounts() {
  ShowDigits(*siegeConfirmCntTens, *siegeConfirmCntUnits, war().SiegeCnt());
  if (war().SiegeCnt() < war().MaxSiegeCnt()) {
    siegeConfirmCntTimeLab->SetVisible(true);
    siegeConfirmCntTimeLab->txt =
        Global::timeHHMMSSStr(std::max<std::int64_t>(0, war().SiegeCntAddTime() - GameMain::unixtime()));
    siegeConfirmCntLab->txt = "X";
  } else {
    siegeConfirmCntTimeLab->SetVisible(false);
    siegeConfirmCntLab->txt = "X                   " + text(kChancesFull);
  }
}

// The stacks are updated even while the pop-up is hidden; everything after that needs a visible
// pop-up and a castle's record.
void AllianceCityPopUp::FixedUpdate() {
  nc.u_FixedUpdate();
  midNc.u_FixedUpdate();
  if (!visible || !mAlliCityData) return;
  // The war may open or end, or the alliance's siege begin or end, while the pop-up stands: its actions follow, as
  // long as the player is not in the middle of the bookmark form or the siege's question.
  if (mType != Type::mine && nc.topUI().get() == bottomAreaUI.get() && !isBookmarking() && phaseNow() != mLaidPhase) {
    // This records the new phase as well, so the layout is redone once for each change and not on
    // every update.
    layoutByRelation();
    showCounts();
  }
  showWall();
  if (bottomAreaUI->visible && nc.topUI().get() == bottomAreaUI.get()) showCounts();
  // The question covers the bottom page, so its own counts are kept current instead of those
  // beneath.
  if (nc.topUI().get() == siegeConfirmUI.get()) showSiegeConfirmCounts();
}

// Needs mAlliCityData; both callers make sure of it beforehand.
void AllianceCityPopUp::showWall() {
  if (mAlliCityData->cityHp < 1) {
    // May replace mAlliCityData with a fresh record, so the rebuild time is read only after it. If
    // the walls turn out to stand again, the next update shows their points.
    checkRepaired();
    const std::int64_t left = std::max<std::int64_t>(0, mAlliCityData->rebuildTime - GameMain::unixtime());
    castleWallHPLab->txt = text("Allw.Reparing") + " " + Global::timeHHMMSSStr(left);
    castleWallHPLab->mystyle.normal.textColor = {236.f / 255, 80.f / 255, 80.f / 255, 1};
  } else {
    castleWallHPLab->txt = Global::NumFormat(mAlliCityData->cityHp) + "/" + Global::NumFormat(mAlliCityData->maxHp);
    // Standing walls keep the ink of the label's style: pale gold would not read on parchment.
    castleWallHPLab->mystyle.normal.textColor = wallInk;
  }
}

// Disabled under the siege question, the pop-up is still painted there, but takes no touch.
void AllianceCityPopUp::Draw() {
  const GuiScope restore;
  if (visible && (!IsDisable() || Gui::isRepaint())) Draw(false);
}

// The frame and the header come first, in the pop-up's own coordinates. The pages then draw inside
// a group that begins at kPagesX, so a button at x 9 stands 43 from the pop-up's left edge.
void AllianceCityPopUp::Draw(bool forceDraw) {
  if (!visible) return;
  Super::Draw(forceDraw);
  const WidgetGroup group(*this);
  drawAll(backGround, decoCompose, cityNameLab, cityLevComp, bookMardBtn, bMarkBackBtn);
  const GuiGroup pages({kPagesX, 0, kPagesWidth, rect.height});
  midNc.DrawItems();
  nc.DrawItems();
}

// Returns false when both stacks are at their roots, which tells the caller that there was no page
// here to step back from.
bool AllianceCityPopUp::OnBackBtn() {
  if (nc.GetStackSize() < 2 && midNc.GetStackSize() < 2) return false;
  // The form leaves by its own back button's method, because plain pops would keep the coordinates
  // and the back arrow in the header.
  if (isBookmarking()) {
    OnBMarkBackBtnClick();
    return true;
  }
  // Each stack is tested by itself, as a page may lie on one of them only, and a root must not be
  // popped.
  if (nc.GetStackSize() > 1) nc.pop();
  if (midNc.GetStackSize() > 1) midNc.pop();
  return true;
}

void AllianceCityPopUp::Dismiss() {
  Super::Dismiss();
  // The pop-up can close straight from the bookmark form, without its back button, so text entry
  // is ended here too.
  menus::endTextInput();
}

// A march that checkMarch refuses leaves the pop-up open. With no chance left, the click leads to
// the offer to buy one instead of the march menu.
void AllianceCityPopUp::OnAttackBtnClick() {
  if (!checkMarch(kPersonalAttack)) return;
  if (war().AttackCnt() < 1) return OnBuyAttackCnt();
  Dismiss();
  MenuMgr::Instance().PushMenu("MarchMenu", Hash{{"x", xCoord}, {"y", yCoord}, {"type", kPersonalAttack}}, "trans_pop");
}

// The siege engine on top, what it buys and its price in gems above the button.
void AllianceCityPopUp::OnBuyAttackCnt() {
  Dismiss();
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getEventDoneDialog();
  // Comes before the lines below, which switch on the labels this offer needs.
  dialog->DisableLabels();
  dialog->setLayout(560, 480);
  dialog->setIconLayout(225, 40, 110, 110);
  dialog->setextraLabe3Layout(50, 158, 460, 36);
  dialog->extraLabe3->SetVisible(true);
  dialog->extraLabe3->txt = text("Allw.Addattacktimes");
  dialog->setMsgLayout(50, 200, 460, 100);
  dialog->setextraLabeLayout(140, 316.8f, 100, 40);
  dialog->extraLabe->SetVisible(true);
  dialog->extraLabe->txt = text("Allianceboss.Clear");
  dialog->setextraLabe2Layout(276, 0, 70, 40);
  dialog->extraLabe2->SetVisible(true);
  dialog->extraLabe2->txt = std::to_string(war().BuyAttackCntCost());
  dialog->setextraLabe6Layout(230, 0, 80, 24);
  dialog->extraLabe6->SetVisible(true);
  dialog->extraLabe6->txt.clear();
  dialog->extraLabe6->image = Picture::load("icon_gem");
  dialog->timeRemaining->SetVisible(true);
  dialog->btnConfirm->rect = {140, 361.8f, 280, 80};
  dialog->btnConfirm->changeToGreen();
  // Fixed when the offer opens, so the gems taken off on success match the price in the question.
  const int cost = war().BuyAttackCntCost();
  // Captures the cost but not the pop-up, which is already dismissed. The dialog closes on any
  // answer, and gems are subtracted only after a success with a cost above zero.
  const ClickAction buy([cost] {
    AllianceWarController::Instance().ReqBuyAlliAttackCnt([cost](bool isOk) {
      MenuMgr::Instance().PopMenu();
      if (isOk && cost > 0) Payment::instance().SubtractGems(cost);
    });
  });
  // The plus offers a chance while some are left: the question then counts them, rather than say that none are.
  const int left = war().AttackCnt();
  // With 0 left the question names only the cost; with 2 left of 5 it names the cost, the 2 and
  // the 5.
  const std::string question =
      left < 1 ? countPhrase("Allw.Speedup", cost)
               : countPhrase("Allw.SpeedupMore", cost, {std::to_string(left), std::to_string(war().MaxAttackCnt())});
  menus.PushEventDoneDialog(Hash{{"Msg", question},
                                 {"isShowCloseButton", true},
                                 {"btnHandler", buy.toValue()},
                                 {"extraLabel", text("Allw.Addattacktimes")},
                                 {"btnTxt", text("Common.BuyAndUse_button")},
                                 {"timeRemainingShown", false},
                                 {"timeRemaning", 0},
                                 {"MainIcon", "pVehicle"}});
}

void AllianceCityPopUp::OnReinforceBtnClick() {
  Dismiss();
  if (!checkMarch(kReinforceCastle)) return;
  MenuMgr::Instance().PushMenu("MarchMenu", Hash{{"x", xCoord}, {"y", yCoord}, {"type", kReinforceCastle}},
                               "trans_pop");
}

void AllianceCityPopUp::OnCityDetailBtnClick() {
  Dismiss();
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::AllianceCastleMenu, 1, true);
}

// The dialog's two buttons are labelled the other way round: "Cancel" closes it, and "OK" starts the siege.
void AllianceCityPopUp::OnStartSiege() {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setButtonText(text("Common.Cancel"), text("Common.ok"));
  dialog->setLayout(kDialogWidth, kDialogHeight);
  dialog->setTitleY(kDialogTitleY);
  dialog->setContentRect(kTextX, kTextY, 0, kTextH);
  dialog->SetTxtFontType(FontType::Font_Middl);
  // Copied now, so the request names the alliance whose castle the question was asked about.
  const int allianceId = mAlliCityData ? mAlliCityData->allianceId : 0;
  const ClickAction closeOnly = guard([this] {
    MenuMgr::Instance().PopMenu();
    SetDisabled(false);
  });
  // The dialog stays up until the realm answers. A success closes it and the pop-up behind it; a
  // refusal returns at once.
  const ClickAction start = guard([this, allianceId] {
    SetDisabled(false);
    war().ReqStartSiege(allianceId, mCityName, [](bool isOk) {
      if (!isOk) return;
      MenuMgr::Instance().PopMenu();
      // The answer arrives later, when the game's main object may already be gone.
      if (!GameMain::exists()) return;
      if (const auto manager = GameMain::instance().GetTilePopupManager()) manager->DismissPopUp();
    });
  });
  menus.PushConfirmDialog(text("Siege.startingconfirm"), "", closeOnly, start, false, true,
                          guard([this] { SetDisabled(false); }));
  // Keeps touches off the pop-up behind the dialog. Each way out passed above enables it again,
  // and a new one must do the same, or the pop-up would be painted but dead to touch until a
  // castle is next shown.
  SetDisabled(true);
}

}  // namespace vellgard
