/*
 * Turns the marches of all the player's cities into figures on the map, once per frame. Each march
 * is looked up by its id, gets a figure if it has none, has its status translated into a movement
 * state, and is then placed by the 3D or the flat branch. Positions are worked out from the time
 * left on the board's clock, so nothing is shown until the board has its tile size. Figures whose
 * marches are gone from the lists are swept out when a new second begins.
 */
#include "Map/marchanim/MapMoveAnimMgr.h"

#include "Map/marchanim/MapMoveAnim.h"
#include "Map/marchanim/MapMoveLineAnim.h"
#include "Map/marchanim/MapMoveLineCurve.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "march/RallyPoint.h"
#include "march/screens/MarchPictures.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;
namespace Type = Constant::MarchType;
using State = Constant::MoveState::Type;

// The id given to the march that GetAllianceWarSiege builds. It tells that march from a player's
// own siege engine, which has the same type.
constexpr int kSiegeMarchId = -1;

/// A siege engine of the player's own waits at its target as a reinforcement does; the alliance's siege march fights.
bool fightsOnArrival(const MarchVO& march) {
  const int type = march.marchType;
  return type == Type::ATTACK || type == Type::GUILD_PERSONAL_ATTACK || type == Type::RALLYBOSS ||
         type == Type::RALLYBOSSJOINTEAM || (type == Type::GUILD_SIEGE_MARCH && march.marchId == kSiegeMarchId);
}

/// Nothing for a march that is not to be seen.
std::optional<State> stateOf(const MarchVO& march) {
  if (march.isOutbound()) return State::Moving;
  if (march.isReturning()) return State::Returning;
  switch (march.marchStatus) {
    case Status::DEFENDING:
      return State::Defending;
    case Status::MINING:
      return State::Mining;
    case Status::WAITING_FOR_REPORT:
      // A scout gets the fighting state too, but step3D gives it no fight effect because
      // fightsOnArrival leaves it out.
      return fightsOnArrival(march) || march.marchType == Type::SCOUT ? State::Fighting : State::Defending;
    case Status::RALLYBOSS_RALLY:
      // Only the RALLYBOSS type stands at the gathering point; any other type with this status is
      // still on its way there.
      return march.marchType == Type::RALLYBOSS ? State::Rally : State::Moving;
    default:
      return std::nullopt;
  }
}

/// Such a march sets out from where its rally gathered, not from its own city.
bool followsOthers(const MarchVO& march) {
  if (march.marchId == kSiegeMarchId) return true;
  if (march.marchStatus != Status::RALLYBOSS_ATTACK) return false;
  // For city 12 and march 7 this reads "outgoing_marches.c12.m7.rallyBossLeaderId". Without a
  // leader entry, a march that is not of the joining type counts as the player's own.
  const Hash leader = GameMain::getSeed().at(
      fmt::format("outgoing_marches.c{}.m{}.rallyBossLeaderId", march.fromCityId, march.marchId));
  return march.marchType == Type::RALLYBOSSJOINTEAM || (leader && leader.toInt() != Datas::Instance().tvuid());
}

/// These changes give a rally's march another path.
bool changesPath(int oldStatus, int newStatus) {
  // The first change matters because followsOthers holds only during the attack, so the start
  // moves back to the city. The second matters because a gathering march has its start as its
  // target and needs the real one when it leaves.
  return (oldStatus == Status::RALLYBOSS_ATTACK && newStatus == Status::WAITING_FOR_REPORT) ||
         (oldStatus == Status::RALLYBOSS_RALLY && newStatus != oldStatus);
}

}  // namespace

VG_DESCRIBE(MapMoveAnimMgr) { VG_FIELDS(troopObjPrefab, troopObj3D, lineObjPrefab, m_marchLine3D); }

void MapMoveAnimMgr::init() {
  // A figure holds either a curve or a flat line, depending on the mode it was made in. Old ones
  // must go before the mode is read again, or a step would use the one that is not there.
  RemoveAll();
  m_bFront = true;
  m_b3d = Datas::b3D;
}

void MapMoveAnimMgr::setTileWH(float xorg, float yorg, float width, float height) {
  board.set({xorg, yorg}, {width, height}, GameMain::unixtime());
}

void MapMoveAnimMgr::Update() {
  if (!board.isReady || !m_bFront || !GameMain::exists()) return;
  const Hash seed = GameMain::getSeed();
  // Only an entry that is present and 0 stops the animation; a seed without the entry lets it run.
  if (const Hash animated = seed.child("closeMoveAnim"); animated && animated.toInt() == 0) return;

  const bool isNewSecond = board.tick(GameMain::unixtime(), engine::clock::deltaTime());

  std::vector<int> existing;
  for (const Hash& city : seed["cities"].items()) {
    for (const auto& march : RallyPoint::instance().getMoveMentList(city[0].toInt())) {
      // Listed before the type check, so the sweep below spares an alliance boss's figure even
      // though this loop does not step it.
      existing.push_back(march->marchId);
      if (march->marchType != Type::ALLIANCEBOSS) step(*march);
    }
  }
  if (isNewSecond) RemoveUnExistObjs(existing);
}

void MapMoveAnimMgr::step(const MarchVO& march) {
  const int id = march.marchId;
  if (march.isOver() || march.marchStatus == Status::RALLYBOSSCHANGE) return delObj(id);
  // Asked before AddObj and before the new status is stored: the old figure goes first, so that
  // AddObj builds another on the new path. The contains check keeps the lookup from creating an
  // empty figure.
  if (figures.contains(id) && changesPath(figures[id].status, march.marchStatus)) delObj(id);
  AddObj(march);
  Figure& figure = figures[id];
  figure.status = march.marchStatus;

  const auto state = stateOf(march);
  // The march still exists, so its figure is hidden and kept, not removed.
  if (!state) return deactiveObj(id);
  figure.sprite->setMoveState(*state);
  m_b3d ? step3D(figure, march, *state) : step2D(figure, march, *state);
}

void MapMoveAnimMgr::step3D(Figure& figure, const MarchVO& march, State state) {
  // Seconds left of the leg: an endTime of 1000 with the clock at 940.5 gives 59.5. The march's
  // needed time is the length of the whole leg.
  const double moveTime = double(march.endTime) - board.clock;
  figure.sprite->UpdateAnim(moveTime, float(march.needed));
  if (state == State::Returning) figure.curve->ChangeDir();
  figure.curve->SetMoveState(state);
  figure.curve->SetSpeed(march.needed);
  figure.curve->CalcDistance(moveTime);

  // Any other state removes the effect, so it ends as soon as the march turns for home. While the
  // fight lasts, the next line keeps the one already made.
  if (state != State::Fighting || !fightsOnArrival(march)) return figure.dropFight();
  if (figure.fight) return;
  figure.addFight(node(), march.Fx_ID);
  const MarchPath path = pathOf(march);
  // Only the place on the ground comes from the path; the height stays the one the effect was made
  // with.
  figure.fight->setPosition(path.placeOf(path.target, figure.fight->position().y));
}

void MapMoveAnimMgr::step2D(Figure& figure, const MarchVO& march, State state) {
  constexpr float kHeight = 3.1f, kMiningHeight = 3.11f;
  MarchPath path = pathOf(march);
  // Taken before the path is reversed, so the line still runs to the march's destination on the
  // way home. The path is built afresh on every call, so reversing it each frame does no harm.
  const Vec2 target = board.flatPlaceOf(path.target);
  if (state == State::Returning) path.reverse();
  const bool travels = state == State::Moving || state == State::Returning;
  const Vec2 place =
      travels ? board.flatPlaceOf(path.pointAt(double(march.endTime) - board.clock, double(march.needed))) : target;

  figure.sprite->node().setPosition({place.x, state == State::Mining ? kMiningHeight : kHeight, place.y});
  figure.sprite->EnableRender(state != State::Defending || march.marchType != Type::GUILD_REINFORCE_CASTLE);
  figure.line->setMoveState(state);
  figure.line->stretch(place, target);
}

MarchPath MapMoveAnimMgr::pathOf(const MarchVO& march) const {
  const Vec2 start = followsOthers(march) ? Vec2(march.fromXCoord, march.fromYCoord)
                                          : GameMain::instance().getCurCityCoor(march.fromCityId);
  const bool gathers = stateOf(march) == State::Rally;
  // A gathering march gets a path of length zero, for which the marker's height calculation skips
  // the arch.
  return {start, gathers ? start : Vec2(march.toXCoord, march.toYCoord), board.tileSize};
}

void MapMoveAnimMgr::AddObj(const MarchVO& march) {
  if (figures.contains(march.marchId)) return;
  const MarchPath path = pathOf(march);
  MapMoveAnim& sprite = engine::clone(m_b3d ? *troopObj3D : *troopObjPrefab, &node());
  // Must come before the setters, because it clears the path. SetMarchSkinDir in turn needs both
  // ends of the path, as it compares their columns.
  sprite.InitObj();
  sprite.SetMarchType(march.marchType);
  sprite.SetMarchSkinType(march.marchSkinType);
  sprite.CreateAnimation(pictureOfMarch(march));
  sprite.SetStartPos(path.start.x, path.start.y);
  sprite.SetToCoor(int(path.target.x), int(path.target.y));
  sprite.SetMarchSkinDir();
  sprite.setTileWH(board.tileSize.x, board.tileSize.y);
  sprite.InitMoveLine(path.distanceTo(path.target), march.Fx_ID);

  Figure& figure = figures[march.marchId];
  figure.sprite = &sprite;
  if (m_b3d) return addCurve(figure, march, path);
  figure.line = &engine::clone(*lineObjPrefab, &node());
  figure.line->setMarchid(march.marchId);
  figure.line->setAttackFlag(march.marchType == Type::ATTACK);
}

void MapMoveAnimMgr::addCurve(Figure& figure, const MarchVO& march, const MarchPath& path) {
  const float length = path.distanceTo(path.target);
  const Bezier arch = Bezier::arch(length);
  MapMoveLineCurve& curve = engine::clone(*m_marchLine3D, &node());
  // The curve takes both ends first and then the two handles. It is shaped from the origin along
  // the first axis, and the calls below move it to the start tile and turn it to the path's
  // heading.
  curve.InitMarchLine(arch.p0, arch.p3, arch.p1, arch.p2, length, march.marchId, march.marchType, march.Fx_ID);
  curve.SetLinePos(path.placeOf(path.start, 0));
  curve.RotateLine({0, path.heading(), 0});
  curve.SetStartPos(path.start.x, path.start.y);
  curve.SetToCoor(int(path.target.x), int(path.target.y));
  curve.setTileWH(board.tileSize.x, board.tileSize.y);
  figure.curve = &curve;
}

// A march that is still being stepped gets a new figure from AddObj, which is how UpdateMoveData
// makes changed march data show.
void MapMoveAnimMgr::delObj(int marchId) { figures.remove(marchId); }

void MapMoveAnimMgr::RemoveUnExistObjs(const std::vector<int>& existMarchIds) { figures.keepOnly(existMarchIds); }

void MapMoveAnimMgr::ActiveObj(int marchId) { figures.show(marchId); }

void MapMoveAnimMgr::deactiveObj(int marchId) { figures.hide(marchId); }

void MapMoveAnimMgr::ActiveAll() { figures.showAll(); }

void MapMoveAnimMgr::DeactiveAll() { figures.hideAll(); }

bool MapMoveAnimMgr::IfCoorHasCity(int xCoor, int yCoor) {
  return GameMain::exists() && GameMain::instance().IsMyCity(xCoor, yCoor);
}

Shared<MarchVO> MapMoveAnimMgr::GetAllianceWarSiege(std::int64_t curTime) {
  const auto siege = AllianceWarController::Instance().SiegeData();
  // Both ends of the window count. With a siege end of 1000 and a march end of 1060, there is a
  // march from 1000 to 1060 and none at 1061.
  if (!siege || siege->troops.empty() || curTime < siege->siegeEndTime || curTime > siege->siegeMarchEndTime) return {};
  const auto march = makeShared<MarchVO>();
  march->marchId = kSiegeMarchId;
  march->marchType = Type::GUILD_SIEGE_MARCH;
  // In that example the march travels until 1059 and fights only in the second 1060, when its
  // arrival is due.
  march->marchStatus = curTime == siege->siegeMarchEndTime ? Status::WAITING_FOR_REPORT : Status::OUTBOUND;
  // The start has to be given as coordinates, since no city is set; followsOthers recognises the
  // id and makes pathOf use them.
  march->fromXCoord = siege->siegeFromXCoord;
  march->fromYCoord = siege->siegeFromYCoord;
  march->toXCoord = siege->siegeAttackXCoord;
  march->toYCoord = siege->siegeAttackYCoord;
  march->needed = siege->siegeMarchEndTime - siege->siegeEndTime;
  march->endTime = siege->siegeMarchEndTime;
  return march;
}

}  // namespace vellgard
