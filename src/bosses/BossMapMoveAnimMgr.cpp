/*
 * Shows the marches against dragon and rally bosses as moving figures, each with a line to its
 * target. Every frame Update advances the board's clock and passes each march record to step,
 * which picks a state from the march's status; AddObj clones the figure on first need, and place
 * moves it. The two subclasses supply the records and differ in a few statuses. The flag m_b3d
 * decides whether a figure has a curve or a flat line, so it must not change while figures exist.
 */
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
#include "core/Global.h"
#include "engine/runtime/Templates.h"

namespace vellgard {
namespace {

namespace Type = Constant::MarchType;
using State = Constant::MoveState::Type;
// Compared with two different fields: as a city type it forces race 1, as a knight's number it
// forces order 0.
constexpr int kReedmere = 99;

/// The kinds that the campaign fights away from the map.
bool isCampaign(int type) {
  return type == Type::CAMPAIGN || type == Type::ALLIANCEBOSS || type == Type::CAMPAIGN_EPIC;
}

/// The knight's picture: "gi", the order of the pictures, the knight's number among the names and the race.
std::string pictureOf(const BossMarchVO& record, bool dragon) {
  if (record.knightName <= 0) return "gi_banner";
  // Numbers from 1001 up are cut to their last three digits. Knight 1020 of race 2 in city type 3
  // becomes 20, which gives "gi1_20_2" for a rally boss but "gi3_20_2" for a dragon, where the own
  // order does not apply.
  const int name = record.knightName < 1001 ? record.knightName : record.knightName % 1000;
  const int race = record.cityType == kReedmere ? 1 : record.race;
  const bool ownOrder = !dragon && name >= 18 && name <= 22;
  const int order = ownOrder ? 1 : name == 17 || name == kReedmere ? 0 : record.cityType;
  return fmt::format("gi{}_{}_{}", order, name, race);
}

}  // namespace

VG_DESCRIBE(BossMapMoveAnimMgr) { VG_FIELDS(troopObjPrefab, troopObj3D, lineObjPrefab, m_marchLine3D); }
VG_DESCRIBE(DragonBossMapMoveAnimMgr) {}
VG_DESCRIBE(RallyBossMapMoveAnimMgr) {}

BossMarchLines& DragonBossMapMoveAnimMgr::lineData() const { return DragonBossData::instance(); }
int DragonBossMapMoveAnimMgr::marchLimit() const { return GameMain::instance().getDragonBossMarchMaxNum(); }
BossMarchLines& RallyBossMapMoveAnimMgr::lineData() const { return RallyBossMarchData::instance(); }

Vec2 BossMapMoveAnimMgr::flatTileAt(Vec2 from, Vec2 to, double moveTime, double needed) {
  // A leg that has ended, or that takes no time, has brought the march to its end; the record of an ended leg stays
  // until the next rebuild, and its figure waits there rather than at the corner of the world.
  if (needed <= 0 || moveTime <= 0) return to;
  const Vec2 speed = (to - from) / float(needed);
  // Counts back from the goal, since moveTime is the time still left. From (10, 10) to (20, 10)
  // with 100 needed and 40 left, the speed is 0.1 a second and the tile is (16, 10).
  return to - float(moveTime) * speed;
}

void BossMapMoveAnimMgr::init() {
  // Drops the old figures before the map's kind is read again, as place would otherwise look for a
  // curve on a figure that was built with a line.
  figures.clear();
  m_b3d = Datas::b3D;
  m_bFront = true;
}

void BossMapMoveAnimMgr::setTileWH(float xOrg, float yOrg, float width, float height) {
  board.set({xOrg, yOrg}, {width, height}, GameMain::unixtime());
}

void BossMapMoveAnimMgr::Update() {
  if (!board.isReady || !GameMain::exists() || !m_bFront || !troopObj3D) return;
  const bool isNewSecond = board.tick(GameMain::unixtime(), engine::clock::deltaTime());
  // Has to run before marchNum is renewed below, because it compares the table with the count of
  // the previous frame.
  if (isNewSecond) checkUpdateObjList();
  const auto& table = records();
  marchNum = int(table.size());
  // Above the limit, no dragon march is added or moved in this frame.
  if (isDragon() && marchNum > marchLimit()) return;
  std::vector<int> seen;
  for (const auto& [id, record] : table) {
    // Campaign marches are listed as seen although they are never stepped, so the clean-up goes by
    // the table alone.
    seen.push_back(id);
    if (!isCampaign(record.marchType)) step(record);
  }
  if (isNewSecond) RemoveUnExistObjs(seen);
}

void BossMapMoveAnimMgr::step(const BossMarchVO& record) {
  namespace Status = Constant::MarchStatus;
  const int status = record.marchStatus;
  const bool dragon = isDragon();
  if (status == Status::INACTIVE) return delObj(record.marchId);
  if (!dragon && status == Status::RETURNING) {
    // A rally march loses its figure as soon as it turns back, and the line data is told instead.
    // Only dragon marches are drawn on the way home.
    delObj(record.marchId);
    return lineData().speed2End(record.marchId);
  }
  // Must come before the lookup below, which would otherwise create an entry without a sprite.
  AddObj(record);
  Figure& figure = figures[record.marchId];
  switch (status) {
    case Status::DEFENDING:
      figure.dropFight();
      place(figure, record, State::Defending, State::Defending);
      // A reinforcement of a castle stands inside it on the flat map.
      if (!m_b3d && record.marchType == Type::GUILD_REINFORCE_CASTLE) figure.sprite->EnableRender(false);
      return;
    case Status::WAITING_FOR_REPORT: {
      const int type = record.marchType;
      const bool strikes = type == Type::ATTACK || type == Type::GUILD_PERSONAL_ATTACK;
      if (strikes) showFight(figure, record);
      // In 3D the curve takes the fighting state even when the figure itself only defends; on the
      // flat map the line keeps the state it had.
      return place(figure, record, strikes || type == Type::SCOUT ? State::Fighting : State::Defending,
                   m_b3d ? std::optional(State::Fighting) : std::nullopt);
    }
    case Status::SITUATION_CHANGED:
    case Status::RETURNING:
      // Only a changed situation gets here for a rally boss, its return having been dealt with
      // above. The march keeps its states and is merely moved along.
      if (!dragon) return place(figure, record, std::nullopt, std::nullopt);
      figure.dropFight();
      return place(figure, record, State::Returning, State::Returning, true);
    case Status::MINING:
      figure.dropFight();
      return place(figure, record, State::Mining, State::Mining);
    case Status::DRAGONBOSS_OUTBOUND:
      if (dragon) return place(figure, record, State::Moving, State::Moving);
      // A status that belongs to the other kind of boss, or to neither, hides the figure without
      // deleting it, so place can show it again later.
      return deactiveObj(record.marchId);
    case Status::RALLYBOSS_RALLY:
    case Status::RALLYBOSS_ATTACK:
      if (dragon) return deactiveObj(record.marchId);
      return place(figure, record, State::Moving, State::Moving);
    default:
      return deactiveObj(record.marchId);
  }
}

// An empty state leaves the figure's or the line's present one alone. With returning set, the leg
// runs from the target back to the start.
void BossMapMoveAnimMgr::place(Figure& figure, const BossMarchVO& record, std::optional<State> figureState,
                               std::optional<State> lineState, bool returning) {
  namespace Status = Constant::MarchStatus;
  ActiveObj(record.marchId);
  if (figureState) figure.sprite->setMoveState(*figureState);
  // Time left on the leg; it is zero or negative once the leg has ended.
  const double moveTime = double(record.endTime) - board.clock;
  if (m_b3d) {
    if (returning) figure.curve->ChangeDir();
    if (lineState) figure.curve->SetMoveState(*lineState);
    if (returning) figure.curve->SetSpeed(record.needed);
    figure.sprite->UpdateAnim(moveTime, float(record.needed));
    figure.curve->CalcDistance(moveTime);
    return;
  }
  const Vec2 target(record.toXCoord, record.toYCoord);
  Vec2 from(record.fromXCoord, record.fromYCoord), to = target;
  // Swaps only the ends of the leg. The target is kept apart, because the line is still drawn to
  // the boss.
  if (returning) std::swap(from, to);
  const int status = record.marchStatus;
  // A march that stays is put on its goal tile whatever time its record shows.
  const bool stays = status == Status::DEFENDING || status == Status::WAITING_FOR_REPORT || status == Status::MINING;
  const Vec2 tile = stays ? to : flatTileAt(from, to, moveTime, double(record.needed));
  const Vec2 flat = board.flatPlaceOf(tile);
  // A mining march gets a fixed height, while any other keeps the height its figure already has.
  const float height = status == Status::MINING ? 3.11f : figure.sprite->node().position().y;
  figure.sprite->node().setPosition({flat.x, height, 0.7f + flat.y});
  if (lineState) figure.line->setMoveState(*lineState);
  // The line runs from the figure to the boss, also on the way home.
  if (const State drawn = figure.line->getMoveState(); drawn == State::Moving || drawn == State::Returning)
    figure.line->stretch(flat, board.flatPlaceOf(target));
}

void BossMapMoveAnimMgr::showFight(Figure& figure, const BossMarchVO& record) {
  // Called on every frame of the fight, so an existing effect is kept; dropFight clears it when
  // the status moves on. The flat map shows none.
  if (!m_b3d || figure.fight) return;
  figure.addFight(node(), record.knightFx_Id);
  // Rows run towards negative z, hence the minus sign, and the effect keeps its own height.
  figure.fight->setLocalPosition({board.tileSize.x * float(record.toXCoord), figure.fight->localPosition().y,
                                  -board.tileSize.y * float(record.toYCoord)});
}

void BossMapMoveAnimMgr::AddObj(const BossMarchVO& record) {
  // Makes the call from step harmless on every later frame: a march is built once, from the record
  // as it was then.
  if (figures.contains(record.marchId)) return;
  const Vec2 from(record.fromXCoord, record.fromYCoord), to(record.toXCoord, record.toYCoord);
  const MarchPath path{from, to, board.tileSize};
  const float length = path.distanceTo(to);
  MapMoveAnim& sprite = engine::clone(m_b3d ? *troopObj3D : *troopObjPrefab, &node());
  sprite.InitObj();
  sprite.SetMarchType(record.marchType);
  isDragon() ? sprite.SetIsDragonBoss(true) : sprite.SetIsRallyBoss(true);
  const std::string picture = pictureOf(record, isDragon());
  if (isDragon()) Global::Log(fmt::format("dragon march {} shows {}", record.marchId, picture));
  sprite.CreateAnimation(picture);
  sprite.SetStartPos(from.x, from.y);
  sprite.SetToCoor(record.toXCoord, record.toYCoord);
  sprite.setTileWH(board.tileSize.x, board.tileSize.y);
  if (isDragon()) sprite.SetMarchSkinType(record.marchSkinType);
  sprite.SetMarchSkinDir();
  if (m_b3d) sprite.InitMoveLine(length, record.knightFx_Id);
  // From here on the march counts as existing. A flat figure receives a line and is finished, a 3D
  // one goes on to its curve.
  Figure& figure = figures[record.marchId];
  figure.sprite = &sprite;
  if (!m_b3d) {
    figure.line = &engine::clone(*lineObjPrefab, &node());
    figure.line->setMarchid(record.marchId);
    figure.line->setAttackFlag(record.marchType == Type::ATTACK);
    return;
  }
  const Bezier arch = Bezier::arch(length);
  // The test for 0 matters: without it, two players who both have no alliance would pass as
  // allies.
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
  curve.setTileWH(board.tileSize.x, board.tileSize.y);
  figure.curve = &curve;
}

void BossMapMoveAnimMgr::delObj(int marchId) { figures.remove(marchId); }

void BossMapMoveAnimMgr::checkUpdateObjList() {
  const auto& table = records();
  // Acts only when the table has shrunk since the last frame.
  if (int(table.size()) >= marchNum) return;
  if (table.empty()) return figures.clear();
  // Stops after the first missing march, since delObj alters the collection being walked. Others
  // are left to RemoveUnExistObjs.
  for (const auto& [id, figure] : figures)
    if (!table.contains(id)) return delObj(id);
}

// Also catches what a comparison of counts cannot, such as one march that ended while another
// began.
void BossMapMoveAnimMgr::RemoveUnExistObjs(const std::vector<int>& ids) { figures.keepOnly(ids); }

void BossMapMoveAnimMgr::ActiveObj(int marchId) { figures.show(marchId); }

void BossMapMoveAnimMgr::deactiveObj(int marchId) { figures.hide(marchId); }

void BossMapMoveAnimMgr::ActiveAll() { figures.showAll(); }

void BossMapMoveAnimMgr::DeactiveAll() {
  if (isDragon()) Global::Log("DeactiveAll DeactiveAll DeactiveAll");
  // Hides the figures without removing them; an Update that still runs shows them again through
  // place.
  figures.hideAll();
}

}  // namespace vellgard
