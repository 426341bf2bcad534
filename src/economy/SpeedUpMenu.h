// The pop-up that speeds up one timer, with hourglasses or gems. Its parameter is a `Shared<QueueItem>`; it closes
// itself when the time is up.
#pragma once

#include "economy/SpeedUp.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class PercentBar;
class PriceLabel;
class ScrollList;

/// One hourglass, to use or to buy and use.
class SpeedUpItem : public ListItem {
  VG_CLASS(SpeedUpItem, ListItem)

  struct Row {
    int itemId = 0;
    std::function<void()> apply;
  };

  /// Sent when the player has none left and the shop sells none.
  static constexpr char ACTION_NOITEM[] = "speedupitem_noitem";

  void SetRowData(const Value& data) override;
  void UpdateData() override;

 private:
  void use();

  Ref<Label> cntLabel, sale;
  Ref<PriceLabel> price;
  Row contentData;
};

class SpeedUpMenu : public PopMenu, public IEventHandler {
  VG_CLASS(SpeedUpMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  void SetListViewUpdateable(bool updateable);
  /// The realm has taken the gems that finish `item`: the menu closes if it still speeds that timer up.
  void finishedForGems(const Shared<QueueItem>& item);
  std::int64_t getTimeLeft() const { return speedUpData ? speedUpData->timeRemaining : 0; }

 protected:
  // What a timer with hourglasses of its own does differently.
  virtual GemPrice priceOf(std::int64_t seconds) const;
  /// In the order in which they are offered.
  virtual std::vector<int> hourglasses() const;
  virtual std::function<void()> useOf(int itemId) const;
  virtual void finishFor(int gems);
  void FollowClock() override;

  Shared<QueueItem> speedUpData;

 private:
  void fetchItems();
  void SetItems();
  void calculateGems();
  void followClock();
  void showTime();
  void showGems();
  void checkAllianceHelp();
  void askForAllianceHelp();

  Ref<PercentBar> percentBar;
  Ref<ScrollList> listView;
  Ref<Button> instantFinishBtn;
  Ref<PriceLabel> instantPrice;
  Ref<Label> timeIconLabel, l_gem_label, l_gem;
  /// Kept up to date, though the template hides them.
  Ref<Button> btn_allianeHelp;
  Ref<Label> l_allianceHelpCount;

  std::int64_t pricedSeconds = 0;  ///< What was left when `totalGems` was worked out.
  int totalGems = 0;
  bool headsForBoss = false;
  bool listIsStale = false;
  bool closing = false;
  bool finished = false;  ///< The timer was finished for gems.
};

}  // namespace vellgard
