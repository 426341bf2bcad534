// What the controllers of the personal and the rally bosses share: a table of bosses by tile, fed by the push
// connection, and the models that stand for them on the 3D map.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "bosses/MapBoss.h"
#include "core/Engine.h"
#include "core/Global.h"
#include "net/socket/Packet.h"

namespace vellgard {

namespace bossModels {

/// The node named "WorldBossListObj" under which every boss's model hangs, made when there is none.
Node& parent();
/// Null when the world map has not built the tile's model.
Node* modelAt(const std::string& key);
/// A copy of a model's template on the tile, moved under the common parent where it keeps its place.
Node* place(Node& tileModel, const std::string& templatePath, const std::string& key, Vec3 offset, float scale);
/// Counts the changes to the bosses of every kind; the flat map paints its badges again when it moves on.
std::uint64_t revision();
void changed();

}  // namespace bossModels

class BossOnMap : public engine::Tracked {
 public:
  using ListCallback = std::function<void(const std::vector<MapBoss>& list)>;

  struct Look {
    const char* templatePath;
    Vec3 offset;
    float scale;
  };

  bool isWorldBoss(int x, int y) const { return bossDic.contains(bossTileKey(x, y)); }
  bool isWorldBoss(std::string_view x, std::string_view y) const {
    return bossDic.contains(std::string(x) + "_" + std::string(y));
  }
  Shared<MapBoss> GetWorldBossInfo(int x, int y) const { return GetWorldBossInfo(bossTileKey(x, y)); }
  Shared<MapBoss> GetWorldBossInfo(const std::string& key) const;
  Shared<MapBoss> GetCurBoss() const { return bossDic.empty() ? Shared<MapBoss>() : bossDic.begin()->second; }
  int GetCurBossId() const { return bossDic.empty() ? 0 : bossDic.begin()->second->bossId; }
  const std::map<std::string, Ref<Node>>& GetBossObjDic() const { return bossObjDic; }
  const std::map<std::string, Shared<MapBoss>>& bosses() const { return bossDic; }

  /// A list, as every connect of the push connection brings it.
  void applyList(const std::vector<MapBoss>& list);
  /// One boss that was summoned, or changed.
  void applyOne(const MapBoss& boss);
  /// The boss and its model leave the map.
  void killSingle(int x, int y);
  void DelAllNotUseBoss();
  /// Every boss model of every kind goes, with their common parent.
  void KillAllBoss();
  void RefreshBossObj(Node& tileModel, int x, int y);

 protected:
  explicit BossOnMap(Look look) : look_(look) {}

  /// With no callback armed, the list is dropped.
  void receiveList(const std::vector<MapBoss>& list) {
    if (listCallback) listCallback(list);
  }
  /// The push connection's list of this kind. Without a message every boss on the map goes; an empty message is an
  /// empty list, which says the same of this kind. `kindIdOf` reads a boss's id of its kind, which each kind's
  /// messages name in their own way.
  template <class ListMessage, class KindIdOf>
  void receiveListMessage(const Payload& bytes, KindIdOf kindIdOf);
  /// One boss of this kind that was summoned or changed, in a message of its own.
  template <class Message, class KindIdOf>
  void receiveOneMessage(const Payload& bytes, KindIdOf kindIdOf);

  std::map<std::string, Shared<MapBoss>> bossDic;
  std::map<std::string, Ref<Node>> bossObjDic;
  std::map<std::string, MapBoss> bossList;
  ListCallback listCallback;

 private:
  Look look_;
};

/// Reads a boss of a list or of a single message: the two kinds' messages have the same fields but their id's name.
template <class Message>
MapBoss mapBossOf(const Message& message, int kindId) {
  return {.kindId = kindId,
          .bossId = message.bossid(),
          .bossLevel = message.bosslevel(),
          .bossExp = message.bossexp(),
          .boss_LX = message.boss_lx(),
          .boss_LY = message.boss_ly(),
          .bossStatus = message.bossstatus(),
          .expirationTime = message.expirationtime(),
          .isSelfSummon = message.isselfsummon(),
          .summoner = message.summoner()};
}

template <class ListMessage, class KindIdOf>
void BossOnMap::receiveListMessage(const Payload& bytes, KindIdOf kindIdOf) {
  if (!bytes) return KillAllBoss();
  std::vector<MapBoss> list;
  if (!bytes->empty()) {
    const auto message = Global::DeserializePBMsgFromBytes<ListMessage>(bytes);
    for (const auto& boss : message.bosslist()) list.push_back(mapBossOf(boss, kindIdOf(boss)));
  }
  receiveList(list);
}

template <class Message, class KindIdOf>
void BossOnMap::receiveOneMessage(const Payload& bytes, KindIdOf kindIdOf) {
  if (!bytes) return;
  const auto boss = Global::DeserializePBMsgFromBytes<Message>(bytes);
  applyOne(mapBossOf(boss, kindIdOf(boss)));
}

}  // namespace vellgard
