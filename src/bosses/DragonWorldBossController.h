// The dragon bosses on the map: where each stands, which way it faces, and whether it may be attacked.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "net/socket/Packet.h"

namespace vellgard {

class DragonWorldBossController : public engine::Tracked {
 public:
  static DragonWorldBossController& instance() { return PerSession<DragonWorldBossController>::get(); }

  enum Status { Grounded = 1, Resting = 6, Gone = 7 };

  struct BossInfo {
    int bossId = 0;
    int eventId = 0;
    int bossTypeId = 0;
    int xCoord = 0, yCoord = 0;
    std::int64_t blood = 0;
    int direction = 0;
    int status = 0;
    /// When a rest ends.
    std::int64_t nexttime = 0;
  };
  using ListCallback = std::function<void(const std::vector<BossInfo>& bosses, const Payload& bytes)>;

  /// After every connect of the push connection, the next list is taken in.
  void Init();
  void GetDragonBossList();
  void getWorldBossList(ListCallback callback) { okGetWorldBossListFunc = std::move(callback); }
  /// Also hands the marches of the list on.
  void getWorldBossListOkfunction(const std::vector<BossInfo>& bosses, const Payload& bytes);
  void OkMsgGetWorldBossList(const Payload& bytes);
  void OnBossSocketMsgReceive(const Payload& bytes);
  void OnBossSocketMsgReceive(const BossInfo& boss);
  void KillAllBoss();

  std::optional<BossInfo> GetWorldBossInfo(int x, int y) const;
  std::optional<BossInfo> GetWorldBossInfo(const std::string& key) const;
  bool isWorldBoss(int x, int y) const { return bossDic.contains(key(x, y)); }
  /// The first that has not gone.
  std::optional<BossInfo> GetCurBoss() const;
  int GetCurBossId() const;
  const std::map<std::string, Ref<Node>>& GetBossObjDic() const { return bossObjDic; }
  void RefreshBossObj(Node& tileModel, int x, int y);

  static Vec3 GetLoacalRotation(int direction);
  static Vec3 GetBloodLoacalRotation(int direction);
  void SetBossRotation(int x, int y, Vec3 angles);
  void SetBossState(int x, int y, int state);
  void SetBossState(const std::string& key, int state, int activity, int direction);
  Node* GetBossObjByxy(int x, int y) const;
  /// Whether a march from the second tile meets the dragon of the first face to face.
  bool IsFrontAttack(int bossX, int bossY, int marchX, int marchY) const;
  static bool IsFirstMeetWorldBoss(int bossId);
  /// The key of the first dragon with a model within four tiles.
  std::optional<std::string> GetWorldBossTranform(int x, int y) const;

  /// The key that says that the player has seen the dragon land; the flight over the map ends with it.
  static std::string flightKey(int bossId, const char* suffix = "_fly");

 private:
  static std::string key(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
  void removeModelEntry(const std::string& key);

  std::map<std::string, BossInfo> bossDic;
  std::map<std::string, Ref<Node>> bossObjDic;
  std::map<std::string, BossInfo> bossList;
  ListCallback okGetWorldBossListFunc;
};

}  // namespace vellgard
