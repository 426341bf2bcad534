#include "alliance_war/map/AllianceCityPopUp.h"

#include <fmt/format.h>

#include "Map/popup/TilePopUpManager.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "purchases/Payment.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {
namespace {

constexpr float kDialogWidth = 557, kDialogHeight = 320, kDialogTitleY = 60, kTextX = 70, kTextY = 116, kTextH = 260;

AllianceWarController& war() { return AllianceWarController::Instance(); }
std::string text(std::string_view key) { return Datas::getArString(key); }

bool listsAlliance(const Hash& list, int allianceId) {
  for (const Hash& entry : list.values())
    if (entry.child("allianceId").toInt() == allianceId) return true;
  return false;
}

}  // namespace

VG_DESCRIBE(AllianceCityPopUp) {
  VG_FIELDS(backGround, cityNameLab, cityLevLab, allianceNameLab, mightLab, defendHeroLab, coordinateLab, diplomacyLab,
            castleWallLab, castleWallHPLab, cannotAttackHintLab, attackCntLab, attackCntAddTimeLab, siegeCntLab,
            siegeCntAddTimeLab, myCityDeco, cityWallPercentBar, attackBtn, siegeBtn, buyAttackCntBtn);
}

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
  Display(Hash{{"tileId", cityData->tileId}});
  mAlliCityData = cityData;
  mType = JudgeShowType(cityData->allianceId);
  mCityName = cityData->cityName;
  cityNameLab->txt = cityData->cityName;
  cityLevLab->txt = text("Common.Lvl") + std::to_string(cityData->cityLevel);
  xCoord = cityData->xCoord;
  yCoord = cityData->yCoord;
  mAllianceName = cityData->allianceName;
  allianceNameLab->txt =
      text("Common.Alliance") + fmt::format(": {0}(Lv.{1})", cityData->allianceName, cityData->allianceLevel);
  mightLab->txt = text("Common.AllianceMight") + ": " + Global::NumFormat(cityData->allianceMight);
  defendHeroLab->txt = text("AlliCastle.DefendHeroes") + ": " + std::to_string(cityData->heroNum);
  coordinateLab->txt =
      text("Common.Coordinates") +
      fmt::format(": {0}, {1}-{2}", xCoord, yCoord, text("provinceName.p" + std::to_string(cityData->tilePrivId)));
  castleWallLab->txt = text("AlliCastle.CastleWall") + ":";
  checkRepaired();
  showWall();
  cityWallPercentBar->Init(double(cityData->cityHp), double(std::max<std::int64_t>(1, cityData->maxHp)));
  attackCntAddTimeLab->txt = siegeCntAddTimeLab->txt = text("Allw.Full");
  if (const Hash officer = GameMain::getSeed().at("player.officerType"); officer.hasValue())
    mIsAllyChairman = officer.toInt() == 1 || officer.toInt() == 2;
  layoutByRelation();
  showCounts();
  // Whether the player's alliance holds a castle is learned once; until then the pop-up asks and lays itself out
  // again with the answer.
  if (!war().CastleData().isHaveAlliance && mType != Type::mine) {
    auto& castleInfo = war().UIEvtManager().onReqCastleInfo;
    castleInfo.remove(this, "castle");
    castleInfo.add({this, "castle", guard([this](const AlliWarDataClass::CastleData&) {
                      if (!IsDisplaying()) return;
                      layoutByRelation();
                      showCounts();
                    })});
    war().ReqCastleInfo();
  }
}

void AllianceCityPopUp::layoutByRelation() {
  attackBtn->SetVisible(true);
  siegeBtn->SetVisible(true);
  cannotAttackHintLab->SetVisible(false);
  if (mType == Type::mine) {
    showActions = true;
    showAttackCounts = showSiegeCounts = false;
    myCityDeco->SetVisible(true);
    attackBtn->txt = text("AlliCastle.CastleDetails");
    attackBtn->OnClick = guard([this] { OnCityDetailBtnClick(); });
    diplomacyLab->txt = text("AllianceInfo.AllianceDiplomacy") + ": " + text("Alliance.relationFriendly");
    siegeBtn->txt = text("Common.Reinforce");
    siegeBtn->SetDisabled(false);
    siegeBtn->OnClick = guard([this] { OnReinforceBtnClick(); });
    buyAttackCntBtn->SetVisible(false);
    return;
  }
  static constexpr const char* kRelations[]{"", "Alliance.relationHostile", "Alliance.relationFriendly",
                                            "Alliance.statusPending"};
  diplomacyLab->txt = text("AllianceInfo.AllianceDiplomacy") + ": " + text(kRelations[static_cast<int>(mType)]);
  myCityDeco->SetVisible(false);
  showAttackCounts = true;
  showSiegeCounts = mIsAllyChairman;
  attackBtn->txt = text("Common.Attack");
  attackBtn->OnClick = guard([this] { OnAttackBtnClick(); });
  siegeBtn->txt = text("Allw.Siege");
  buyAttackCntBtn->OnClick = guard([this] { OnBuyAttackCnt(); });
  siegeBtn->SetVisible(mIsAllyChairman);
  siegeBtn->OnClick = mIsAllyChairman ? ClickAction(guard([this] { OnStartSiege(); })) : ClickAction();
  const AlliWarDataClass::CastleData& own = war().CastleData();
  if (!war().IsAllianceWarOpen()) {
    showActions = false;
    cannotAttackHintLab->txt = text("AlliCastle.CantAttackCastle");
  } else if (own.isHaveAlliance && own.isHaveCastle) {
    showActions = true;
    const std::int64_t now = GameMain::unixtime();
    siegeBtn->SetDisabled(war().SiegeStartTime() <= now && now <= war().SiegeEndTime());
  } else {
    showActions = false;
    cannotAttackHintLab->txt = text("Allw.Mapcannotattack");
  }
  cannotAttackHintLab->SetVisible(!showActions);
  attackBtn->SetVisible(showActions);
  siegeBtn->SetVisible(showActions && mIsAllyChairman);
}

void AllianceCityPopUp::checkRepaired() {
  if (!mAlliCityData || mAlliCityData->cityHp > 0) return;
  if (mAlliCityData->rebuildTime <= 0 || mAlliCityData->rebuildTime >= GameMain::unixtime()) return;
  if (auto repaired = AllianceCityMgr::Instance().GetCityByTileId(mAlliCityData->tileId)) mAlliCityData = repaired;
  cityWallPercentBar->Init(double(mAlliCityData->cityHp), double(std::max<std::int64_t>(1, mAlliCityData->maxHp)));
}

// The war's countdowns read in hours as well: a chance that returns in two hours does not return in minutes.
void AllianceCityPopUp::showCounts() {
  const std::int64_t now = GameMain::unixtime();
  const auto left = [now](std::int64_t at) { return Global::timeHHMMSSStr(std::max<std::int64_t>(0, at - now)); };
  attackCntLab->txt = std::to_string(war().AttackCnt());
  siegeCntLab->txt = std::to_string(war().SiegeCnt());
  const bool attacksFull = war().AttackCnt() >= war().MaxAttackCnt();
  attackCntAddTimeLab->txt = attacksFull ? text("Allw.Full") : left(war().AttackCntAddTime());
  buyAttackCntBtn->SetVisible(showActions && showAttackCounts && !attacksFull);
  siegeCntAddTimeLab->txt = war().SiegeCnt() >= war().MaxSiegeCnt() ? text("Allw.Full") : left(war().SiegeCntAddTime());
}

void AllianceCityPopUp::FixedUpdate() {
  if (!visible || !mAlliCityData) return;
  showWall();
  showCounts();
}

void AllianceCityPopUp::showWall() {
  if (mAlliCityData->cityHp < 1) {
    checkRepaired();
    const std::int64_t left = std::max<std::int64_t>(0, mAlliCityData->rebuildTime - GameMain::unixtime());
    castleWallHPLab->txt = text("Allw.Reparing") + " " + Global::timeMMSSStr(left);
    castleWallHPLab->mystyle.normal.textColor = {236.f / 255, 80.f / 255, 80.f / 255, 1};
  } else {
    castleWallHPLab->txt = std::to_string(mAlliCityData->cityHp) + "/" + std::to_string(mAlliCityData->maxHp);
  }
}

void AllianceCityPopUp::Draw(bool forceDraw) {
  if (!visible) return;
  Super::Draw(forceDraw);
  const WidgetGroup group(*this);
  drawAll(backGround, cityNameLab, cityLevLab, allianceNameLab, mightLab, defendHeroLab, coordinateLab, diplomacyLab,
          castleWallLab, cityWallPercentBar, castleWallHPLab, myCityDeco);
  if (showAttackCounts) drawAll(attackCntLab, attackCntAddTimeLab);
  if (showSiegeCounts) drawAll(siegeCntLab, siegeCntAddTimeLab);
  drawAll(cannotAttackHintLab, attackBtn, siegeBtn, buyAttackCntBtn);
}

void AllianceCityPopUp::OnAttackBtnClick() {
  if (!checkMarch(kPersonalAttack)) return;
  if (war().AttackCnt() < 1) return OnBuyAttackCnt();
  Dismiss();
  MenuMgr::Instance().PushMenu("MarchMenu", Hash{{"x", xCoord}, {"y", yCoord}, {"type", kPersonalAttack}}, "trans_pop");
}

void AllianceCityPopUp::OnBuyAttackCnt() {
  Dismiss();
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getEventDoneDialog();
  dialog->DisableLabels();
  dialog->extraLabe->SetVisible(true);
  dialog->extraLabe->txt = text("Allianceboss.Clear");
  dialog->extraLabe2->SetVisible(true);
  dialog->extraLabe2->txt = std::to_string(war().BuyAttackCntCost());
  dialog->extraLabe6->SetVisible(true);
  dialog->timeRemaining->SetVisible(true);
  dialog->setLayout(560, 480);
  dialog->setMsgLayout(82.8f, 72, 390, 300);
  dialog->setIconLayout(220, 236, 75, 127);
  const int cost = war().BuyAttackCntCost();
  const ClickAction buy([cost] {
    AllianceWarController::Instance().ReqBuyAlliAttackCnt([cost](bool isOk) {
      MenuMgr::Instance().PopMenu();
      if (isOk && cost > 0) Payment::instance().SubtractGems(cost);
    });
  });
  menus.PushMenu("EventDoneDialog",
                 Hash{{"Msg", Datas::getArString("Allw.Speedup", {std::to_string(cost)})},
                      {"isShowCloseButton", true},
                      {"btnHandler", buy.toValue()},
                      {"extraLabel", text("Allw.Addattacktimes")},
                      {"btnTxt", text("Common.BuyAndUse_button")},
                      {"timeRemainingShown", false},
                      {"timeRemaning", 0},
                      {"MainIcon", "pVehicle"}},
                 "trans_pop");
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
  const int allianceId = mAlliCityData ? mAlliCityData->allianceId : 0;
  const ClickAction closeOnly = guard([this] {
    MenuMgr::Instance().PopMenu();
    SetDisabled(false);
  });
  const ClickAction start = guard([this, allianceId] {
    SetDisabled(false);
    war().ReqStartSiege(allianceId, mCityName, [](bool isOk) {
      if (!isOk) return;
      MenuMgr::Instance().PopMenu();
      if (!GameMain::exists()) return;
      if (const auto manager = GameMain::instance().GetTilePopupManager()) manager->DismissPopUp();
    });
  });
  menus.PushConfirmDialog(text("Siege.startingconfirm"), "", closeOnly, start, false, true,
                          guard([this] { SetDisabled(false); }));
  SetDisabled(true);
}

}  // namespace vellgard
