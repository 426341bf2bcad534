// The march that the player is putting together in the march dialog, its figures, and the form that sends it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "economy/ResourceVO.h"
#include "knights/GeneralInfoVO.h"
#include "net/http/LoomNet.h"
#include "troops/TroopInfo.h"

namespace vellgard {

/// What a kind of march may take along. A new kind is a new row of `MarchMenuUIData::kindOf`.
struct MarchKind {
  enum Knight { Without, Optional, Required };

  int type;
  Knight knight;
  bool takesCargo;
};

/// The figures of the technologies and skins that speed a march up and let it carry more, in percent.
struct MarchBonuses {
  static MarchBonuses ofPlayer();

  int footSpeed = 0, horseSpeed = 0, anySpeed = 0, load = 0;
  /// The alliance's carrying buff, in per cent: it raises the load that research has already raised.
  int allianceLoad = 0;
};

class MarchMenuUIData {
 public:
  static MarchKind kindOf(int type);
  /// The chosen troops go at the pace of the slowest; 0 when none are chosen.
  static std::int64_t travelSeconds(const Troops& troops, double distance, const MarchBonuses& bonuses);
  static std::int64_t loadOf(const Troops& troops, const MarchBonuses& bonuses);

  /// Reads the dialog's parameters, for a march from the current city.
  void InitWithData(const Hash& data);
  void setType(int newType);

  MarchKind kind() const { return kindOf(type); }
  /// Null for a march without one.
  const GeneralInfoVO* knight() const;
  /// Chooses the next or the previous knight, and the room that he leaves the troops.
  void stepKnight(int step);

  std::int64_t troopCount() const;
  std::int64_t cargoAmount() const;
  std::int64_t load() const { return loadOf(troops, bonuses); }
  std::int64_t seconds() const;
  /// A march whose target stands on no tile of the map (the world boss, a rung of the ladder): it strikes as it is
  /// sent, and no distance or journey applies to it.
  bool strikesAtOnce() const;
  /// Sets each troop's limit to the room that the others leave it.
  void shareOutRoom();
  /// As many as may go: the best fighters first, or the best carriers.
  void selectAll();
  void selectNone();

  /// The string key of what keeps the march from leaving; empty when it can.
  std::string obstacle() const;
  FieldTable form() const;
  /// What the alliance hears of a march sent in answer to a member's call for goods or troops; empty for any other.
  std::string requestAnswer() const;

  int x = 0, y = 0;
  int type = 0;
  /// The kinds to choose among.
  std::vector<int> types;
  bool showCastarProTime = false;
  std::string requestUser;
  /// The other ruler whose city, wild or troops the march attacks; empty for any other target.
  std::string rival;
  /// The march was chosen on a world tile, which may change hands while the dialog stands open.
  bool fromTile = false;
  /// A campaign level that the march attacks, its distance and its campaign; 0 for a march on the map.
  std::int64_t levelId = 0;
  int distance = 0;
  int campaignType = 0;
  /// An attack on the ladder: the event, and the ruler and rung attacked.
  int ladderWarId = 0, attackUserId = 0, attackServerId = 0, ladderRank = 0;
  /// The world boss's event that the march attacks.
  int worldBossEventId = 0;
  /// The form of an attack on the ladder; with `payCoolDown` it also buys the knights' rest away.
  FieldTable ladderWarForm(bool payCoolDown) const;

  std::vector<Shared<GeneralInfoVO>> knights;
  Troops troops;
  std::vector<Shared<ResourceVO>> resources;
  std::int64_t troopMax = 0;
  /// A march against a boss that the war hall started: 1 personal, 2 rally; 0 from elsewhere.
  int warHallMyBossType = 0;
  /// 1 for a march that joins a rally from the war hall.
  int warHallRallyHallJoinTeam = 0;
  /// The rally's waiting times to choose among, shortest first.
  std::vector<int> rallyTimes;
  /// Which of the rally's waiting times the leader chose.
  std::size_t rallyTimeChoice = 0;

 private:
  void addBossFields(FieldTable& fields) const;
  /// The march's room for troops with the chosen knight, and each troop's share of it.
  void fitRoomToKnight();

  int cityId = 0;
  int requestId = 0;
  /// Past the last knight means none.
  int knightIndex = 0;
  MarchBonuses bonuses;
};

}  // namespace vellgard
