// The pop-ups of a boss that the player taps on the world map: its name, level, place, health and rewards, and the
// way to attack it. The three kinds share this frame.
#pragma once

#include "bosses/MapBoss.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class Label;
class PercentBar;
class ScrollList;

class BossInfoPopup : public PopMenu {
  VG_CLASS(BossInfoPopup, PopMenu)

  void Init() override;
  void OnPopOver() override;

  /// The list's offset and row distance for so many rewards; a list of five or more scrolls.
  struct Layout {
    float offset, rowDistance;
    bool scrolls;
  };
  static Layout layoutFor(int rewards);

 protected:
  /// The reward entries of an item list "id:id", and the list laid out for them.
  void showRewards(const std::string& rewards, bool fixedLayout);
  void stepRewards();
  void showTimeLeft(std::int64_t until);
  /// The boss's health out of its full health; alone when its table row is missing and the full health unknown.
  void showHealth(std::int64_t health);
  /// A pop-up that shows a boss of the map closes once the boss has left it, killed, expired or gone from the
  /// server's list, so that nobody marches against an empty tile. True when it closed.
  bool closeWhenGone(bool held);
  virtual void Attack() {}
  virtual void Second() {}

  Ref<Label> bg, eventName, bossName, curLevel, summoning, eventTimeFrame, dargonImgage, PictureFrame, bossTypeImgage,
      bossTypeLabel, bossPosition, awardBg, currentBlood, awardDescribe, eventTime;
  Ref<Button> attackBtn, helpBtn;
  Ref<PercentBar> bloodBar;
  Ref<ScrollList> rallyAwardScroll;

  int x = 0, y = 0, bossId = 0;
  /// Whether the pop-up was opened on a boss of the map, which it follows.
  bool followsBoss = false;
  std::int64_t grossBloodInt = 0;
  int rewardNum = 0;
  bool fixedLayout_ = true;
  std::optional<float> listBase_;
};

/// The pop-up of a personal or a rally boss; the two differ in their tables, texts and attack.
class MapBossInfoMenu : public BossInfoPopup {
  VG_CLASS(MapBossInfoMenu, BossInfoPopup)

  void OnPush(const Value& param) override;
  void Update() override;
  void FollowClock() override {
    if (const auto boss = live(); boss && boss->bossStatus == MapBoss::Alive) showTimeLeft(boss->expirationTime);
  }

 protected:
  struct Kind {
    const char* eventTitle;
    const char* kindLabel;
    const char* picture;
  };
  virtual Kind kind() const = 0;
  /// The live record of the popup's tile.
  virtual Shared<MapBoss> live() const = 0;
  virtual std::string levelUnits(const MapBoss& boss) const = 0;
  virtual std::string levelRewards(const MapBoss& boss) const = 0;
  virtual std::string bossNameOf(const MapBoss& boss) const = 0;
  virtual void showAttack(const MapBoss& boss);
  void closeSelf();

  Shared<MapBoss> data;
};

}  // namespace vellgard
