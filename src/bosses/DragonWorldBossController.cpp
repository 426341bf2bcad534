/*
 * Keeps the dragons under their tile, written "x_y", in three maps: the records, the models placed
 * for them, and the entries of the last list. GetDragonBossList only stores a callback, which
 * OkMsgGetWorldBossList calls with the decoded list; single messages go straight to
 * OnBossSocketMsgReceive, which the list also uses for tiles already known. RefreshBossObj places
 * a dragon's model on its tile, and later states reach it through its DragonAnimatorController.
 * SetBossState and SetBossRotation find the model by its tile under the common parent, so they do
 * not need the record.
 */
#include "bosses/DragonWorldBossController.h"

#include "app/Datas.h"
#include "bosses/BossOnMap.h"
#include "bosses/DragonAnimatorController.h"
#include "bosses/DragonBossMarchController.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "net/proto/PBMsgMarchInfo.pb.h"
#include "net/proto/PBMsgWorldBossInfo.pb.h"
#include "net/proto/PBMsgWorldBossSocket.pb.h"
#include "net/socket/NewSocketNet.h"

namespace vellgard {
namespace {

constexpr char kModel[] = "Prefabs/Model/DragonBoss/model/intoMapDragonBossSkin";
constexpr Vec3 kOffset{0, 0.2f, 0};
constexpr float kScale = 0.8f;
// A squared distance, so 16 stands for four tiles.
constexpr int kNear = 16;

template <class Message>
DragonWorldBossController::BossInfo infoOf(const Message& boss) {
  return {.bossId = boss.bossid(),
          .eventId = boss.eventid(),
          .bossTypeId = boss.bosstypeid(),
          .xCoord = boss.xcoord(),
          .yCoord = boss.ycoord(),
          .blood = boss.blood(),
          .direction = boss.direction(),
          .status = boss.status(),
          .nexttime = boss.nexttime()};
}

PBMsgMarchInfo::PBMsgMarchInfo marchOf(const PBMsgWorldBossInfo::PBMsgWorldBossInfo::PBMsgMarch& entry) {
  PBMsgMarchInfo::PBMsgMarchInfo march;
  march.set_marchid(entry.marchid());
  march.set_fromx(entry.fromx());
  march.set_fromy(entry.fromy());
  march.set_tox(entry.tox());
  march.set_toy(entry.toy());
  march.set_marchtype(entry.marchtype());
  march.set_marchstatus(entry.marchstatus());
  march.set_starttimestamp(entry.starttimestamp());
  march.set_endtimestamp(entry.endtimestamp());
  march.set_fromplayerid(entry.fromplayerid());
  march.set_worldbossid(entry.worldbossid());
  march.set_onewaytime(entry.onewaytime());
  march.set_toallianceid(entry.toallianceid());
  march.set_fromallianceid(entry.fromallianceid());
  march.set_citytype(entry.citytype());
  march.set_race(entry.race());
  march.set_knightname(entry.knightname());
  march.set_fxid(entry.fxid());
  // The list names no skin the march wears: a march read from it walks plain, whatever its entry says.
  return march;
}

}  // namespace

void DragonWorldBossController::Init() {
  NewSocketNet::Instance().RegisterConnectedHandlers(guard([this] { GetDragonBossList(); }));
}

void DragonWorldBossController::GetDragonBossList() {
  getWorldBossList(guard([this](const std::vector<BossInfo>& bosses, const Payload& bytes) {
    getWorldBossListOkfunction(bosses, bytes);
  }));
}

// Empty or missing bytes give an empty list, on which getWorldBossListOkfunction drops every
// dragon it knows. The bytes travel along because the marches are read from them later.
void DragonWorldBossController::OkMsgGetWorldBossList(const Payload& bytes) {
  std::vector<BossInfo> bosses;
  if (bytes && !bytes->empty()) {
    const auto message = Global::DeserializePBMsgFromBytes<PBMsgWorldBossInfo::PBMsgWorldBossInfo>(bytes);
    for (const auto& boss : message.bosslist()) bosses.push_back(infoOf(boss));
  }
  if (okGetWorldBossListFunc) okGetWorldBossListFunc(bosses, bytes);
}

// Brings the records in line with a full list: known tiles are updated, new ones added, and those
// the list lacks removed. Marches come last, and only from bytes that hold something.
void DragonWorldBossController::getWorldBossListOkfunction(const std::vector<BossInfo>& bosses, const Payload& bytes) {
  bossModels::changed();
  bossList.clear();
  for (const BossInfo& boss : bosses) {
    const std::string tile = key(boss.xCoord, boss.yCoord);
    if (bossDic.contains(tile)) {
      // Handled as a single message against the record that it replaces, so that a dragon that turned while the
      // connection was down turns its model too.
      OnBossSocketMsgReceive(boss);
    } else if (boss.status != Gone) {
      bossDic[tile] = boss;
    }
    bossList[tile] = boss;
  }
  // Tiles are collected first, because erasing from bossDic inside the loop over it would
  // invalidate the loop's iterator.
  std::vector<std::string> gone;
  for (const auto& [tile, boss] : bossDic) {
    if (bossList.contains(tile))
      SetBossState(boss.xCoord, boss.yCoord, boss.status);
    else
      gone.push_back(tile);
  }
  for (const std::string& tile : gone) {
    const BossInfo boss = bossDic[tile];
    bossDic.erase(tile);
    SetBossState(boss.xCoord, boss.yCoord, Gone);
    removeModelEntry(tile);
  }
  if (!bytes || bytes->empty()) return;
  const auto message = Global::DeserializePBMsgFromBytes<PBMsgWorldBossInfo::PBMsgWorldBossInfo>(bytes);
  // The player's own marches are drawn by the map as his own, and their news on the push connection passes them by:
  // a copy here would stand over them as a stranger's and keep its first state to the end of its leg.
  const int me = Datas::Instance().tvuid();
  for (const auto& entry : message.marchlist())
    if (entry.fromplayerid() != me) DragonBossMarchController::instance().AddMarch(marchOf(entry));
}

void DragonWorldBossController::OnBossSocketMsgReceive(const Payload& bytes) {
  OnBossSocketMsgReceive(infoOf(Global::DeserializePBMsgFromBytes<PBMsgWorldBossSocket::PBMsgWorldBossSocket>(bytes)));
}

// The status decides what becomes of the record of a known tile: 1 and 6 also animate the model, 7
// forgets the dragon, and other values only replace the record.
void DragonWorldBossController::OnBossSocketMsgReceive(const BossInfo& boss) {
  bossModels::changed();
  const std::string tile = key(boss.xCoord, boss.yCoord);
  const auto known = bossDic.find(tile);
  if (known == bossDic.end()) {
    // A dragon that is gone does not come onto the map.
    if (boss.status != Gone) bossDic[tile] = boss;
    return;
  }
  // Compared before the record is overwritten below; afterwards the old direction would be lost.
  if (known->second.direction != boss.direction)
    SetBossRotation(boss.xCoord, boss.yCoord, GetLoacalRotation(boss.direction));
  if (boss.status == Grounded || boss.status == Resting) {
    SetBossState(boss.xCoord, boss.yCoord, boss.status);
    known->second = boss;
  } else if (boss.status == Gone) {
    // The iterator known is invalid from here on, so the rest works from boss.
    bossDic.erase(known);
    if (const auto held = bossObjDic.find(tile); held != bossObjDic.end()) {
      if (held->second) held->second->setLocalRotation(engine::fromEuler(GetLoacalRotation(boss.direction)));
      bossObjDic.erase(held);
    }
    // State 7 makes the model's animator destroy its node at its next update; the reference held
    // here is already dropped.
    SetBossState(boss.xCoord, boss.yCoord, Gone);
  } else {
    known->second = boss;
  }
}

void DragonWorldBossController::KillAllBoss() {
  Node* parent = engine::scene::find("WorldBossListObj");
  if (!parent) return;
  bossDic.clear();
  bossObjDic.clear();
  engine::destroy(parent);
  bossModels::changed();
}

std::optional<DragonWorldBossController::BossInfo> DragonWorldBossController::GetWorldBossInfo(int x, int y) const {
  return GetWorldBossInfo(key(x, y));
}

std::optional<DragonWorldBossController::BossInfo> DragonWorldBossController::GetWorldBossInfo(
    const std::string& tile) const {
  const auto found = bossDic.find(tile);
  return found == bossDic.end() ? std::nullopt : std::optional(found->second);
}

// The order is that of the keys as text, so a dragon on 10_5 comes before one on 9_5.
std::optional<DragonWorldBossController::BossInfo> DragonWorldBossController::GetCurBoss() const {
  for (const auto& [tile, boss] : bossDic)
    if (boss.status != Gone) return boss;
  return std::nullopt;
}

// 0 means that there is no dragon, and the flight over the map stops on it.
int DragonWorldBossController::GetCurBossId() const {
  const auto boss = GetCurBoss();
  return boss ? boss->bossId : 0;
}

// Player 7 in world 3 with boss 12 gets 7_3_12_fly, so each world and each dragon is remembered
// separately for each player.
std::string DragonWorldBossController::flightKey(int bossId, const char* suffix) {
  const Datas& datas = Datas::Instance();
  return fmt::format("{}_{}_{}{}", datas.tvuid(), datas.worldid(), bossId, suffix);
}

// Without a record the model is forgotten; with a model in place only its facing is renewed.
// Otherwise a model is placed, and a failed placing stores nothing, so that the next call tries
// again.
void DragonWorldBossController::RefreshBossObj(Node& tileModel, int x, int y) {
  const std::string tile = key(x, y);
  const auto boss = bossDic.find(tile);
  if (boss == bossDic.end()) return removeModelEntry(tile);
  const Vec3 facing = GetLoacalRotation(boss->second.direction);
  if (const auto held = bossObjDic.find(tile); held != bossObjDic.end() && held->second) {
    held->second->setLocalRotation(engine::fromEuler(facing));
    return;
  }
  Node* model = bossModels::place(tileModel, kModel, tile, kOffset, kScale);
  if (!model) return;
  model->setLocalRotation(engine::fromEuler(facing));
  bossObjDic[tile] = model;
  // Placing the model counts as seeing the landing, which ends the flight; the test spares a write
  // when that is already noted.
  if (const std::string landed = flightKey(boss->second.bossId); engine::preferences::getInt(landed) != 1)
    engine::preferences::setInt(landed, 1);
  SetBossState(x, y, boss->second.status);
}

Vec3 DragonWorldBossController::GetLoacalRotation(int direction) {
  switch (direction) {
    case 2:
      return {0, 135, 0};
    case 4:
      return {0, 315, 0};
    case 6:
      return {0, 45, 0};
    case 8:
      return {0, 225, 0};
    default:
      return {0, 0, 0};
  }
}

Vec3 DragonWorldBossController::GetBloodLoacalRotation(int direction) {
  Global::Log(fmt::format("dragon facing {}", direction));
  return GetLoacalRotation(direction);
}

void DragonWorldBossController::SetBossRotation(int x, int y, Vec3 angles) {
  if (Node* model = GetBossObjByxy(x, y))
    if (auto* animator = model->get<DragonAnimatorController>())
      animator->SetBossRotation(angles.x, angles.y, angles.z);
}

void DragonWorldBossController::SetBossState(int x, int y, int state) {
  if (Node* model = GetBossObjByxy(x, y))
    if (auto* animator = model->get<DragonAnimatorController>()) animator->PlayBossAnimation(state, 0);
}

void DragonWorldBossController::SetBossState(const std::string& tile, int state, int /*activity*/, int /*direction*/) {
  // 120_45 gives x 120 and y 45; a key without an underscore is ignored.
  const auto split = tile.find('_');
  if (split == std::string::npos) return;
  SetBossState(Global::INT32(Value(tile.substr(0, split))), Global::INT32(Value(tile.substr(split + 1))), state);
}

Node* DragonWorldBossController::GetBossObjByxy(int x, int y) const { return bossModels::parent().find(key(x, y)); }

// The dragon's facing cuts the map in two along a diagonal through its tile, and the diagonal
// itself counts as the front. With the dragon on (10, 10) and a march on (12, 9), dx + dy is 1:
// that is the front for direction 2 but not for 4. Unknown dragons and other directions give
// false.
bool DragonWorldBossController::IsFrontAttack(int bossX, int bossY, int marchX, int marchY) const {
  const auto boss = GetWorldBossInfo(bossX, bossY);
  if (!boss) return false;
  const int dx = marchX - bossX, dy = marchY - bossY;
  switch (boss->direction) {
    case 2:
      return dx + dy >= 0;
    case 4:
      return dx + dy <= 0;
    case 6:
      return dx - dy >= 0;
    case 8:
      return dx - dy <= 0;
    default:
      return false;
  }
}

// Only compares with the id stored for this player and world and writes nothing itself, so asking
// twice gives the same answer until that id is stored.
bool DragonWorldBossController::IsFirstMeetWorldBoss(int bossId) {
  const Datas& datas = Datas::Instance();
  const std::string met = fmt::format("firstMeetDragonBoss_{}_{}", datas.tvuid(), datas.worldid());
  return !engine::preferences::has(met) || engine::preferences::getInt(met) != bossId;
}

std::optional<std::string> DragonWorldBossController::GetWorldBossTranform(int x, int y) const {
  for (const auto& [tile, boss] : bossDic) {
    // Offsets of 2 and 3 give 13, which is near enough; 4 and 1 give 17, which is not. The squares
    // are taken in 64 bits, so that far tiles do not overflow them.
    const std::int64_t dx = boss.xCoord - x, dy = boss.yCoord - y;
    const auto model = bossObjDic.find(tile);
    if (dx * dx + dy * dy <= kNear && model != bossObjDic.end() && model->second) return tile;
  }
  return std::nullopt;
}

void DragonWorldBossController::removeModelEntry(const std::string& tile) { bossObjDic.erase(tile); }

}  // namespace vellgard
