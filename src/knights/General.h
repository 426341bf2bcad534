// The player's knights and the posts they hold. A city id below 1 stands for the current city.
#pragma once

#include "core/Engine.h"
#include "core/ServiceLocator.h"
#include "knights/GeneralInfoVO.h"

namespace vellgard {

class Knight;
class Knights;

class General : public engine::Tracked {
 public:
  using Action = std::function<void()>;
  using List = std::vector<Shared<GeneralInfoVO>>;

  /// Numbered as the server's "pos".
  enum class Post { Politics = 1, Combat, Intelligence, Resourcefulness, Healing };
  static constexpr Post kPosts[] = {Post::Politics, Post::Combat, Post::Intelligence, Post::Resourcefulness,
                                    Post::Healing};
  /// Sent to the open menus whenever knights or posts have changed.
  static constexpr char kChanged[] = "KnightsChanged";

  struct Progress {
    std::int64_t experience;  ///< Within the level.
    int level;
    std::int64_t needed;  ///< For the whole level.
  };

  static General& instance() { return *Ref<General>(ServiceLocator::GetGeneral()); }
  void init(const Hash& seed) { seed_ = seed; }
  static void RestartCallback();

  /// The current city's knights: champions first, then by level.
  std::vector<Hash> getGenerals() const;
  std::vector<int> GetGeneralIDs() const;
  List knights() const;
  /// Those who can lead a march: at home, unlocked and without a post.
  List marchKnights() const;
  /// The given knight of the ladder war's city, if he is there, then every idle one.
  List getLadderWarKinghtList(int knightId) const;
  /// Empty when the city has no such knight.
  Shared<GeneralInfoVO> knight(int knightId, int cityId = 0) const;
  /// The name id, as text; empty when the city has no such knight.
  std::string getKnightName(int knightId, int cityId = 0) const {
    return nodeOf(knightId, cityId).child("knightName").toText();
  }
  int getGeneralStatus(int cityId, int knightId) const {
    return nodeOf(knightId, cityId).child("knightStatus").toInt();
  }
  void setGeneralStatus(int cityId, int knightId, int status);
  Progress calcExpLvl(int knightId) const;
  /// Against another player, the boosts to the size of marches count too.
  int GetTacticalCapacity(int knightId, bool isPvP = false) const;
  int GetTacticalCapacity(int star, int level) const;
  void ParseKnights(Knights& knights) const;
  /// The same knight as the gear model holds him, with his arms and mount; empty when there is no such knight.
  Shared<Knight> gearOf(int knightId) const;

  // Posts. A bonus is a share, such as 0.05, and is that of the current city.
  static std::string_view nameOf(Post post);
  Shared<GeneralInfoVO> leader(Post post, int cityId = 0) const;
  std::optional<Post> postOf(int knightId) const;
  static float bonusOf(Post post, int level);
  float politicsBonus() const { return bonus(Post::Politics); }
  float combatBonus() const { return bonus(Post::Combat); }
  float intelligenceBonus() const { return bonus(Post::Intelligence); }
  float healthBonus() const { return bonus(Post::Healing); }
  /// Gold an hour.
  static std::int64_t salaryOf(int level);
  std::int64_t getLeadersalarySum(int cityId) const;
  void assignJob(int knightId, Post post, Action onOk = {});
  void unassignJob(int knightId, Action onOk = {});
  void NotifyLeadersChange() const;

  // Items
  void useExperienceItem(int itemId, int knightId, Action onOk = {});
  void UnlockGeneral(int cityId, int knightId);
  /// A knight who is ready for the next star; 0 without one.
  int UpgradableHero(int itemId) const;
  void UseUpgrade(int itemId, int knightId, Action onOk = {});
  void usePolishItems(int itemId, int count);
  /// Blanks around the note are dropped.
  void editNote(int knightId, std::string_view note, Action onOk = {});

  // Skills: what the knight's node holds under "skills", and the answers of the skill actions.
  Hash skillsNodeOf(int knightId) const { return nodeOf(knightId, 0).child("skills"); }
  std::function<void(const Hash&)> applyingAnswer(int usedItem, int usedCount, Action onOk);
  /// The failure callback of every action: once the standard dialog has told why, the knights and their posts are
  /// read again, as the realm judged on what it knows, which another device of the ruler's may have changed.
  std::function<void(const std::string&, const std::string&)> refused();

  // Knights that the tutorial makes up.
  bool HasFteKnight() const;
  /// False when a real knight has that id.
  bool InsertFteKnight(const Hash& knight);
  void RemoveFteKnight(const Hash& knight);

 private:
  Hash ofCity(std::string_view table, int cityId) const;
  Hash nodeOf(int knightId, int cityId) const;
  float bonus(Post post) const;
  /// The success callback of every action: it takes the item, if any, and applies the answer.
  std::function<void(const Hash&)> applying(int usedItem, Action onOk);

  Hash seed_;
};

}  // namespace vellgard
