#include "alliance_war/castle/CastleBriefModel.h"

#include <algorithm>

#include "account/InGameHelpSetting.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceExtInfo.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr double kJumpDelay = 0.3;

int number(const Hash& node, const char* key) { return node.child(key).toInt(); }

engine::Task CoJumpToMapView(int x, int y) {
  co_await engine::seconds(kJumpDelay);
  MenuMgr::Instance().pop2Menu("MainChrom");
  if (GameMain::exists()) GameMain::instance().gotoMap(x, y);
}

}  // namespace

VG_DESCRIBE(CastleBriefModel) {}
VG_DESCRIBE(CastleBriefModelGame) {}
VG_DESCRIBE(CastleBriefModelEditor) {
  VG_FIELDS(isQualified, isAllowed, hasCastleInfo, currentExp, levelExp, level, mapTileCount, marbleCount);
}

void CastleBriefModelGame::Initialize() {
  if (initialized) return;
  initialized = true;
  RequestCastleInfo();
}

// A refusal, as of a ruler whom an officer has just removed from the alliance, shows the standard dialog and is then
// told: a pane that waits for its first answer would otherwise stand empty. A lost answer is retried as before.
void CastleBriefModelGame::RequestCastleInfo() {
  ++postsOut;
  LoomNet::reqWWW("allianceCastle.php", {{"_ac", "castleInfo"}}, guard([this](const Hash& answer) {
                    --postsOut;
                    RequestInitOK(answer);
                  }),
                  afterRefusalDialog(guard([this](const std::string&, const std::string&) {
                    --postsOut;
                    OnInitFailed();
                  })));
}

CastleBriefModel::News CastleBriefModelGame::TakeCastleNews(const Hash& news) {
  if (postsOut > 0) return News::Later;
  if (!castleInfoData || !currentLevelInfo || !nextLevelInfo) return News::Ask;
  if (!news.has("level") || !news.has("exp") || !news.has("hp")) return News::Ask;
  if (number(news, "level") != currentLevelInfo->level) return News::Ask;
  const int exp = number(news, "exp"), hp = number(news, "hp");
  if (exp == castleInfoData->currentExp && hp == currentLevelInfo->wallHp)
    return std::exchange(ownGiftTold, false) ? News::Taken : News::Ask;
  if (exp < castleInfoData->currentExp || IsOutOfDateAfterGift(exp)) return News::Ask;
  ownGiftTold = false;
  castleInfoData->currentExp = exp;
  currentLevelInfo->wallHp = hp;
  return News::Taken;
}

void CastleBriefModelGame::Reset() {
  maxLevel = 0;
  ownGiftTold = false;
  qualified = allowed = false;
  currentLevelInfo = nextLevelInfo = {};
  castleInfoData = {};
  mapTileData.reset();
  requirementList.reset();
  donateBundleCount = 0;
}

bool CastleBriefModelGame::IsAnsweredBeforeShown() const {
  const std::uint64_t turn = LoomNet::answerTurn();
  return turn != 0 && turn < shownTurn;
}

void CastleBriefModelGame::NoteShown() { shownTurn = std::max(shownTurn, LoomNet::answerTurn()); }

// An answer overtaken by one posted after it is dropped whole, so that the marble shown never goes back.
void CastleBriefModelGame::RequestInitOK(const Hash& answer) {
  if (IsAnsweredBeforeShown()) return;
  if (!_Global::GetBoolean(answer.child("ok"))) return OnInitFailed();
  const Hash data = answer.child("data");
  if (!data) return;
  NoteShown();
  Reset();
  maxLevel = number(data, "maxLevel");
  gainHpRatio = number(data, "marble2pep");
  const Hash current = data.child("currentInfo");
  if (current && current.size() > 0) {
    ParseCastleInfoData(data);
    currentLevelInfo = ParseLevelInfo(current);
    donateBundleCount = static_cast<float>(number(current, "expBundle"));
  } else {
    qualified = CheckQualified();
    allowed = CheckBuildAllowed();
    if (qualified && allowed) ParseMapTile();
  }
  nextLevelInfo = {};
  const Hash next = data.child("nextLevelInfo");
  if ((!currentLevelInfo || currentLevelInfo->level < maxLevel) && next && next.size() > 0) {
    nextLevelInfo = ParseLevelInfo(next);
    nextLevelInfo->level = currentLevelInfo ? currentLevelInfo->level + 1 : 1;
    ParseUpgradeRequirement(data);
  }
  OnInitOK();
}

void CastleBriefModelGame::ParseCastleInfoData(const Hash& data) {
  if (!castleInfoData) castleInfoData = makeShared<CastleInfoData>();
  const Hash current = data.child("currentInfo");
  castleInfoData->cityName = current.child("name").toText();
  castleInfoData->coordX = number(current, "xcoord");
  castleInfoData->coordY = number(current, "ycoord");
  castleInfoData->tileId = number(current, "tileId");
  if (const Hash next = data.child("nextLevelInfo"); next && next.size() > 0) {
    castleInfoData->currentExp = number(current, "curExp");
    castleInfoData->levelupExp = number(next, "reqExp");
  }
}

Shared<CastleLevelInfo> CastleBriefModelGame::ParseLevelInfo(const Hash& level) {
  return makeShared<CastleLevelInfo>(CastleLevelInfo{
      .level = number(level, "level"), .wallHp = number(level, "hp"), .attack = number(level, "attack")});
}

// The rank comes with the seed and follows each answer about the alliance, so it is known before the alliance's
// own record, which only the alliance pages fetch: a chancellor who comes back to the game may build at once.
bool CastleBriefModelGame::CheckQualified() const { return Alliance::getInstance().IsChancellor(); }

bool CastleBriefModelGame::CheckBuildAllowed() const {
  const AllianceWarController& war = AllianceWarController::Instance();
  return war.IsAllianceWarSwitchOn() && !war.IsAllianceWarOpen();
}

void CastleBriefModelGame::ParseMapTile() {
  mapTileData.emplace();
  const Hash seed = GameMain::getSeed();
  const Hash cities = seed.child("cities");
  for (int i = 0; i < cities.size(); ++i) {
    const Hash city = cities.child("a" + std::to_string(i));
    if (!city) continue;
    const Hash wilds = seed.at("wilderness").child("city" + city.child("a0").toText());
    if (!wilds) continue;
    for (const Hash& wild : wilds.values()) {
      const int type = number(wild, "tileType");
      if (!IsBuildableTile(type)) continue;
      mapTileData->push_back({.tileType = type,
                              .level = number(wild, "tileLevel"),
                              .coordX = number(wild, "xCoord"),
                              .coordY = number(wild, "yCoord"),
                              .tileId = number(wild, "tileId")});
    }
  }
}

std::optional<RequirementData> CastleBriefModelGame::BuildSplitRequirement(RequireCategory category,
                                                                           const std::string& current,
                                                                           const std::string& required) {
  if (current.empty() || required.empty()) return std::nullopt;
  const auto split = [](const std::string& text) { return Text::split(text, '_'); };
  const auto have = split(current), want = split(required);
  if (have.size() != 2 || want.size() != 2) return std::nullopt;
  return RequirementData(category, Global::INT32(want[0]), Global::INT32(have[1]), Global::INT32(want[1]));
}

void CastleBriefModelGame::ParseUpgradeRequirement(const Hash& data) {
  requirementList.emplace();
  const Hash next = data.child("nextLevelInfo");
  if (!next) return;
  if (next.has("reqAlliLevel"))
    requirementList->emplace_back(RequireCategory::AllianceLevel, 0, number(data, "curAlliLevel"),
                                  number(next, "reqAlliLevel"));
  if (next.has("reqBuff"))
    if (auto buff = BuildSplitRequirement(RequireCategory::AllianceBuff, data.child("curBuff").toText(),
                                          next.child("reqBuff").toText()))
      requirementList->push_back(*buff);
  const Hash current = data.child("currentInfo");
  if ((!current || current.size() == 0) && data.has("buildCostAP"))
    requirementList->emplace_back(RequireCategory::AlliancePoint, 0,
                                  static_cast<int>(AllianceExtInfo::instance().ExpendPoint),
                                  number(data, "buildCostAP"));
}

// Only a refusal comes here: a lost answer to a build or a donation is retried, for the realm may have taken it. The
// request layer's dialog tells of it, in words that name what the realm says is missing (the marble a bundle takes),
// and the pane then puts itself back.
FailureFunc CastleBriefModelGame::failed(void (CastleBriefModel::*report)() const) {
  return afterRefusalDialog(guard([this, report](const std::string&, const std::string&) {
    --postsOut;
    (this->*report)();
  }));
}

void CastleBriefModelGame::RequestBuildCastle(int tileId, const std::string& castleName) {
  const int city = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  ++postsOut;
  LoomNet::reqWWW("buildCastle.php", {{"cid", city}, {"tid", tileId}, {"cname", castleName}},
                  guard([this](const Hash& answer) {
                    --postsOut;
                    OnBuildReqOK(answer);
                  }),
                  failed(&CastleBriefModel::OnBuildFailed));
}

void CastleBriefModelGame::OnBuildReqOK(const Hash& answer) {
  OnBuildOK({.coordX = number(answer, "xCoord"), .coordY = number(answer, "yCoord")});
}

void CastleBriefModelGame::RequestDonateMarble() {
  ++postsOut;
  LoomNet::reqWWW("allianceCastle.php", {{"_ac", "upgrade"}}, guard([this](const Hash& answer) {
                    --postsOut;
                    OnDonateReqOK(answer);
                  }),
                  failed(&CastleBriefModel::OnDonateFailed));
}

// An answer that tells nothing of the donation is taken as one that failed: the pane that waits for it gets its
// touches back and asks for the castle again. One that an answer posted after it has overtaken still takes the
// marble from the bag, but leaves the castle as the newer answer told it.
void CastleBriefModelGame::OnDonateReqOK(const Hash& answer) {
  const Hash data = answer.child("data");
  if (!data) return OnDonateFailed();
  const int used = number(data, "itemUse");
  if (used > 0) MyItems::instance().subtractItem(GetDonateItemId(), used);
  bool stale = false;
  if (!IsAnsweredBeforeShown()) {
    if (data.child("isLevelUp").toBool()) {
      currentLevelInfo = nextLevelInfo;
      stale = true;
    } else if (castleInfoData) {
      stale = IsOutOfDateAfterGift(number(data, "curlvep"));
      castleInfoData->currentExp = number(data, "curlvep");
      ownGiftTold = true;
    }
    NoteShown();
  }
  if (stale) RequestCastleInfo();
  OnDonateOK();
  const std::int64_t points = std::int64_t(used) * gainHpRatio;
  AllianceExtInfo::instance().MyExpendPoint += points;
  MenuMgr::Instance().PushMessage(Datas::getArString("AlliCastle.DonateToaster", {used, points}));
}

bool CastleBriefModelGame::IsOutOfDateAfterGift(int castleExp) const {
  if (!castleInfoData || !nextLevelInfo || castleInfoData->levelupExp <= 0) return false;
  if (castleExp >= castleInfoData->levelupExp) return true;
  const bool unmet = requirementList && std::ranges::any_of(*requirementList, [](const RequirementData& need) {
                       return need.currentValue < need.requiredValue;
                     });
  return unmet && GetDonateBundleCount() >= std::int64_t(castleInfoData->levelupExp) - castleExp;
}

void CastleBriefModelGame::JumpToMapView(int x, int y) { CoHelper::Instance().StartCo(CoJumpToMapView(x, y)); }

void CastleBriefModelGame::JumpToMapView() {
  if (!GameMain::exists()) return;
  GameMain& game = GameMain::instance();
  const engine::Vec2 here = game.getCurCityCoor(game.getCurCityId());
  JumpToMapView(static_cast<int>(here.x), static_cast<int>(here.y));
}

int CastleBriefModelGame::GetDonateItemCount() const {
  return static_cast<int>(MyItems::instance().countForItem(GetDonateItemId()));
}

void CastleBriefModelGame::PushInGameHelp() {
  openInGameHelp("other", "castle", Datas::getArString("Alliance.AllianceCastle"));
}

}  // namespace vellgard
