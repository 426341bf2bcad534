// Random play, for finding what no written journey thought of. It goes on excursions: each starts from the city or the
// map, prefers the controls that it has tried least, and must find its way home. The same seed plays the same game.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tools/drive/Dice.h"
#include "tools/drive/Driver.h"

namespace drive {

class Roamer {
 public:
  /// When answers are `spoiled`, error dialogs and dead ends are no faults.
  Roamer(Driver& driver, unsigned seed, bool spoiled) : driver_(driver), dice_(seed), spoiled_(spoiled) {}

  /// Plays on after a fault, and fails at the end with all of them. Prints the screens, endpoints and refusals met, and
  /// a digest of every step with the screen that it was taken on, by which two games of one seed tell that they played
  /// alike.
  void play(int steps);

 private:
  void setOut();
  bool headForTheCampaign();
  void visitPlot();
  void visitTile();
  void explore();
  void act();
  struct WayHome;
  void findWayHome();
  void tapWayOut(WayHome& way, std::size_t look);
  /// After a step that left that look as it was: a moment's wait, and the step again unless the wait changed the look.
  /// Whether the look has changed.
  bool onceMore(WayHome& way, std::size_t look, const std::string& step);
  void conclude() const;
  void checkAgreement();
  void tryOut(engine::Vec2 point);
  int& triesAt(const std::string& screen, engine::Vec2 point);
  void tap(engine::Vec2 point);
  void stroke();
  engine::Vec2 somewhere();
  engine::Vec2 leastTried(const std::vector<engine::Vec2>& all);
  void run(const std::string& line);
  void reopen();
  void note(const std::string& fault);

  Driver& driver_;
  Dice dice_;
  bool spoiled_;
  bool fatalOfOpening_ = false;  ///< The fatal error dialog that the roam began under still shows.
  int step_ = 0;
  int placesTapped_ = 0;
  int actions_ = 0;                           ///< Requests other than the regular poll.
  std::uint64_t trail_ = 0xcbf29ce484222325;  ///< The steps so far, folded into one number.
  std::set<std::string> endpoints_;
  std::deque<std::string> latest_;
  std::map<std::tuple<std::string, int, int>, int> tries_;  ///< By screen and place.
  std::set<std::tuple<std::string, int, int>> forgiven_;    ///< The places whose first refusal counted as no try.
  std::map<std::string, int> stepsOnScreen_;
  std::map<std::string, std::string> faults_;  ///< With the steps that first led to each.
};

}  // namespace drive
