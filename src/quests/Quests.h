// The player's quests: which of them are open, which are done, and claiming their rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "net/http/Request.h"

namespace vellgard {

class Quests : public engine::Tracked {
 public:
  struct QuestItem {
    int questId = 0;
    /// The objective is met in at least one of the player's cities.
    bool isFinish = false;
    bool isCheck = false;
    /// Where it was found met; 0 when it is not.
    int cityId = 0;

    Hash getQuestData() const;
    Hash getQuestObjective() const { return getQuestData()["objective"]; }
  };

  /// One line of a reward. `type` is "resource", "unit", "item" or "special"; `id` is the resource index, the unit, the
  /// item, or for a special 0 gems, 1 might and 2 the player's level.
  struct DataReward {
    std::string name;
    int count = 0;
    std::string type;
    int id = 0;
  };

  /// The categories in the order in which they are first met.
  using Categories = std::vector<std::pair<std::string, std::vector<QuestItem>>>;

  static constexpr int kFirstLevelQuest = 11002, kLastLevelQuest = 11200;

  static Quests& instance() { return PerSession<Quests>::get(); }

  void init(const Hash& /*seed*/) {}
  void initQuestData();
  void updateQuestData();
  void validQuests(bool isInit);
  void checkAfterValid();
  void checkByType(const std::vector<std::string>& types);
  void checkForBuilding() { checkByType({"1", "5", "6", "9", "15"}); }
  void checkForTechnology() { checkByType({"2"}); }
  void checkForTroop() { checkByType({"3", "4"}); }
  void checkForMarch() { checkByType({"7"}); }
  void checkForElse() { checkByType({"999", "6"}); }
  bool checkObjective(const QuestItem& quest, int cityId) const;
  void calCompleteNum();
  int GetQuestComp() const { return numComplete; }

  void createDisplayInfor();
  const QuestItem* recommandQuest() const { return hasRecommended ? &recommendedQuest : nullptr; }
  const Categories& nonRecommandQuests() const { return displayQuests; }

  std::vector<DataReward> rewards(int questId) const;
  void giveRewards(int questId);
  /// `claimedElsewhere` runs when the realm says that the quest was claimed already, on the ruler's other device: it
  /// then counts as claimed here too.
  void getReward(int questId, OkFunc successFunc = {}, std::function<void()> claimedElsewhere = {});
  static int IntParse(const Hash& value);
  /// The two quests that ask for a set of tokens take one of each once claimed.
  static void takeTokens(const Hash& seed, int questId);

  const std::map<int, QuestItem>& unlocked() const { return unlockedQuests; }
  int recommendedId() const { return unlockedRecommandQuestId; }
  bool needsRebuild() const { return isUpdateDisplayInfor; }

 private:
  void checkOne(QuestItem& quest, int currentCity);
  void claimed(int questId, const Hash& answer);
  void claimedAlready(int questId, const std::function<void()>& done);

  std::map<int, QuestItem> unlockedQuests;
  int unlockedRecommandQuestId = 0;
  bool isUpdateDisplayInfor = true;
  Categories displayQuests;
  QuestItem recommendedQuest;
  bool hasRecommended = false;
  int numComplete = 0;
  /// Quests whose claim is on its way, so that a second tap does not send it again.
  std::vector<int> claiming;
};

}  // namespace vellgard
