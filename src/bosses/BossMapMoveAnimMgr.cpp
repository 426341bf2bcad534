#include "bosses/BossMapMoveAnimMgr.h"

#include "Map/marchanim/Bezier.h"
#include "Map/marchanim/MapMoveAnim.h"
#include "Map/marchanim/MapMoveLineAnim.h"
#include "Map/marchanim/MapMoveLineCurve.h"
#include "Map/marchanim/MarchPath.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/DragonBossData.h"
#include "bosses/RallyBossMarchData.h"
#include "engine/runtime/Templates.h"
#include "knights/GeneralHelper.h"

namespace vellgard {
namespace {

namespace Type = Constant::MarchType;
using State = Constant::MoveState::Type;
constexpr int kReedmere = 99;

/// The kinds that the campaign fights away from the map.
bool isCampaign(int type) {
  return type == Type::CAMPAIGN || type == Type::ALLIANCEBOSS || type == Type::CAMPAIGN_EPIC;
}

std::string pictureOf(const BossMarchVO& record) {
  if (record.knightName <= 0) return "gi_banner";
  const int name = record.knightName < 1001 ? record.knightName : record.knightName % 1000;
  const int race = record.cityType == kReedmere ? 1 : record.race;
  const std::string knight = std::to_string(name);
  return GeneralHelper::CheckIsFreeKnight(knight) ? GeneralHelper::getGeneralTextureName(knight, 0)
                                                  : GeneralHelper::getGeneralTextureName(knight, std::max(1, race));
}

}  // namespace

VG_DESCRIBE(BossMapMoveAnimMgr) { VG_FIELDS(troopObjPrefab, troopObj3D, lineObjPrefab, m_marchLine3D); }
VG_DESCRIBE(DragonBossMapMoveAnimMgr) {}
VG_DESCRIBE(RallyBossMapMoveAnimMgr) {}

const std::map<int, BossMarchVO>& DragonBossMapMoveAnimMgr::records() const {
  return DragonBossData::instance().lines();
}
int DragonBossMapMoveAnimMgr::marchLimit() const { return GameMain::instance().getDragonBossMarchMaxNum(); }
const std::map<int, BossMarchVO>& RallyBossMapMoveAnimMgr::records() const {
  return RallyBossMarchData::instance().lines();
}

Vec2 BossMapMoveAnimMgr::flatTileAt(Vec2 from, Vec2 to, double moveTime, double needed) {
  if (needed <= 0 || moveTime < 0) return moveTime < 0 ? Vec2(0) : to;
  const Vec2 speed = (to - from) / float(needed);
  return to - float(moveTime) * speed;
}

void BossMapMoveAnimMgr::init() {
  for (auto next = figures.begin(); next != figures.end();) delObj(next++->first);
  m_b3d = Datas::b3D;
  m_bFront = true;
}

void BossMapMoveAnimMgr::setTileWH(float xOrg, float yOrg, float width, float height) {
  origin = {xOrg, yOrg};
  tileSize = {width, height};
  isInitDone = true;
  lastUnixTime = GameMain::unixtime();
  timeRemainingMS = double(lastUnixTime);
}

void BossMapMoveAnimMgr::Update() {
  if (!isInitDone || !GameMain::exists() || !m_bFront || !troopObj3D) return;
  const bool isNewSecond = GameMain::unixtime() > lastUnixTime;
  if (isNewSecond) timeRemainingMS = double(lastUnixTime = GameMain::unixtime());
  timeRemainingMS += engine::clock::deltaTime();
  if (isNewSecond) checkUpdateObjList();
  const auto& table = records();
  marchNum = int(table.size());
  if (isDragon() && marchNum > marchLimit()) return;
  std::vector<int> seen;
  for (const auto& [id, record] : table) {
    seen.push_back(id);
    if (!isCampaign(record.marchType)) step(record);
  }
  if (isNewSecond) RemoveUnExistObjs(seen);
}

void BossMapMoveAnimMgr::step(BossMarchVO record) {
  const int status = record.marchStatus;
  const bool dragon = isDragon();
  const auto hide = [&] { deactiveObj(record.marchId); };
  if (status == 0) return delObj(record.marchId);
  if (!dragon && status == 8) {
    delObj(record.marchId);
    return;
  }
  AddObj(record);
  Figure& figure = figures[record.marchId];
  switch (status) {
    case 2:
      dropFight(figure);
      return place(figure, record, State::Defending, false);
    case 5:
      if (record.marchType == Type::ATTACK || record.marchType == Type::GUILD_PERSONAL_ATTACK)
        showFight(figure, record);
      return place(figure, record, State::Fighting, false);
    case 7:
    case 8:
      if (!dragon) return place(figure, record, State::Moving, false);
      dropFight(figure);
      return place(figure, record, State::Returning, true);
    case 10:
      dropFight(figure);
      return place(figure, record, State::Mining, false);
    case 101:
      return dragon ? place(figure, record, State::Moving, false) : hide();
    case 210:
    case 211:
      return dragon ? hide() : place(figure, record, State::Moving, false);
    default:
      return hide();
  }
}

void BossMapMoveAnimMgr::place(Figure& figure, const BossMarchVO& record, State state, bool returning) {
  ActiveObj(record.marchId);
  figure.sprite->setMoveState(state);
  const double moveTime = double(record.endTime) - timeRemainingMS;
  if (m_b3d) {
    if (returning) figure.curve->ChangeDir();
    figure.curve->SetMoveState(state);
    figure.curve->SetSpeed(record.needed);
    figure.sprite->UpdateAnim(moveTime, float(record.needed));
    figure.curve->CalcDistance(moveTime);
    return;
  }
  Vec2 from(record.fromXCoord, record.fromYCoord), to(record.toXCoord, record.toYCoord);
  if (returning) std::swap(from, to);
  const bool stays = state == State::Defending || state == State::Fighting || state == State::Mining;
  const Vec2 tile = stays ? to : flatTileAt(from, to, moveTime, double(record.needed));
  const Vec2 flat = origin + (tile - 1.f) * tileSize * Vec2(1, -1);
  const float height = state == State::Mining ? 3.11f : figure.sprite->node().position().y;
  figure.sprite->node().setPosition({flat.x, height, 0.7f + flat.y});
  figure.line->setMoveState(state);
  figure.line->stretch(flat, origin + (to - 1.f) * tileSize * Vec2(1, -1));
}

void BossMapMoveAnimMgr::showFight(Figure& figure, const BossMarchVO& record) {
  if (!m_b3d || figure.fight) return;
  const Node* look = engine::templates::load(fmt::format("Prefabs/Modle/AE_zhandou_{}", record.knightFx_Id));
  figure.fight =
      look ? &engine::clone(*look, &node()) : &engine::templates::instantiate("Prefabs/Modle/AE_zhandou_0", &node());
  figure.fight->setLocalPosition(
      {tileSize.x * float(record.toXCoord), figure.fight->localPosition().y, -tileSize.y * float(record.toYCoord)});
}

void BossMapMoveAnimMgr::dropFight(Figure& figure) { engine::destroy(std::exchange(figure.fight, nullptr).get()); }

void BossMapMoveAnimMgr::AddObj(const BossMarchVO& record) {
  if (figures.contains(record.marchId)) return;
  const Vec2 from(record.fromXCoord, record.fromYCoord), to(record.toXCoord, record.toYCoord);
  const MarchPath path{from, to, tileSize};
  const float length = path.distanceTo(to);
  MapMoveAnim& sprite = engine::clone(m_b3d ? *troopObj3D : *troopObjPrefab, &node());
  sprite.InitObj();
  sprite.SetMarchType(record.marchType);
  isDragon() ? sprite.SetIsDragonBoss(true) : sprite.SetIsRallyBoss(true);
  sprite.CreateAnimation(pictureOf(record));
  sprite.SetStartPos(from.x, from.y);
  sprite.SetToCoor(record.toXCoord, record.toYCoord);
  sprite.setTileWH(tileSize.x, tileSize.y);
  if (isDragon()) sprite.SetMarchSkinType(record.marchSkinType);
  sprite.SetMarchSkinDir();
  if (m_b3d) sprite.InitMoveLine(length, record.knightFx_Id);
  Figure& figure = figures[record.marchId];
  figure.sprite = &sprite;
  if (!m_b3d) {
    figure.line = &engine::clone(*lineObjPrefab, &node());
    figure.line->setMarchid(record.marchId);
    figure.line->setAttackFlag(record.marchType == Type::ATTACK);
    return;
  }
  const Bezier arch = Bezier::arch(length);
  const bool ally =
      GameMain::getSeed().at("player.allianceId").toInt() == record.fromAllianceId && record.fromAllianceId != 0;
  MapMoveLineCurve& curve = engine::clone(*m_marchLine3D, &node());
  curve.InitMarchLineInfo(arch.p0, arch.p3, arch.p1, arch.p2, length, record.marchId, record.marchType,
                          ally ? MapMoveLineCurve::Ally : MapMoveLineCurve::Stranger, record.knightFx_Id);
  curve.SetLinePos(path.placeOf(from, 0));
  curve.RotateLine({0, path.heading(), 0});
  curve.SetStartPos(from.x, from.y);
  curve.SetSpeed(record.needed);
  curve.SetToCoor(record.toXCoord, record.toYCoord);
  curve.setTileWH(tileSize.x, tileSize.y);
  figure.curve = &curve;
}

void BossMapMoveAnimMgr::delObj(int marchId) {
  auto entry = figures.extract(marchId);
  if (!entry) return;
  Figure& figure = entry.mapped();
  engine::destroyNodeOf(figure.sprite.get());
  engine::destroyNodeOf(figure.curve.get());
  engine::destroyNodeOf(figure.line.get());
  dropFight(figure);
}

void BossMapMoveAnimMgr::checkUpdateObjList() {
  const auto& table = records();
  if (int(table.size()) >= marchNum) return;
  if (table.empty()) {
    for (auto next = figures.begin(); next != figures.end();) delObj(next++->first);
    return;
  }
  for (const auto& [id, figure] : figures)
    if (!table.contains(id)) return delObj(id);
}

void BossMapMoveAnimMgr::RemoveUnExistObjs(const std::vector<int>& ids) {
  for (auto next = figures.begin(); next != figures.end();)
    if (const int id = next++->first; std::ranges::count(ids, id) == 0) delObj(id);
}

void BossMapMoveAnimMgr::ActiveObj(int marchId) {
  const auto found = figures.find(marchId);
  if (found == figures.end()) return;
  found->second.sprite->EnableRender(true);
  if (found->second.curve) found->second.curve->DeActiveObj(true);
  if (found->second.line) found->second.line->isactive = true;
}

void BossMapMoveAnimMgr::deactiveObj(int marchId) {
  const auto found = figures.find(marchId);
  if (found == figures.end()) return;
  found->second.sprite->EnableRender(false);
  if (found->second.curve) found->second.curve->DeActiveObj(false);
  if (found->second.line) found->second.line->isactive = false;
  dropFight(found->second);
}

void BossMapMoveAnimMgr::ActiveAll() {
  for (const auto& [id, figure] : figures) ActiveObj(id);
}

void BossMapMoveAnimMgr::DeactiveAll() {
  for (const auto& [id, figure] : figures) deactiveObj(id);
}

}  // namespace vellgard
