// The requests of the gear system: the gear list, and the saves of what knights wear and of socketed stones.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gear/Arm.h"
#include "gear/Knight.h"

namespace vellgard {

/// Wear and stone changes are made on the records first; a save that the server confirms writes what it sent into
/// the stored gear list answer, which so keeps telling what the realm holds. The queues only point at records: a record
/// that is gone by its turn is skipped, and a restart or a world switch, which drops this object with the records,
/// forgets them.
class GearNet : public engine::Tracked {
 public:
  using OnUnLockOKDelegate = std::function<void(int uniqId, int oldExp, int newExp, int newLevel, int oldStarLevel)>;
  using ErrorCallback = std::function<void(const std::string& text, const std::string& code)>;
  static constexpr char kUpdateEnhanceTab[] = "UpdateEnhanceTab";

  static GearNet& Instance() { return PerSession<GearNet>::get(); }

  void knightGearList();
  /// The realm's revision of the arms, as a refresh tells it. One other than the list's was made on another device of
  /// the ruler's (or by this one since): the list is asked for once more, when no gear screen is open and no save
  /// waits, so that nothing the player is doing here is undone.
  void followRevision(const std::string& revision);
  void requestJewelOnGearList();
  /// Once, however often it is asked.
  void EnKnightQueue(const Shared<Knight>& knight);
  /// Sends the first queued knight's slots as they are now, or once his last save is answered.
  void SaveNow();
  void EnMountQueue(const Shared<Arm>& arm);
  /// Every ten seconds: one arm's stones, and one knight whose last save had no answer that could be read.
  void Update();
  void Update(double seconds);
  void knightGearUnlockSkill(int uniqId, const std::string& ids);
  void ClearQueues();
  std::size_t KnightsQueued() const { return knights.size(); }
  std::size_t MountsQueued() const { return mounts.size(); }

  // Answers
  void getArmsListOK(const Hash& answer);
  void gearKnightSave(const Hash& answer);
  void gearKnightUnSave(const std::string& text, const std::string& code);
  /// The stones that the save sent are what the realm now holds, but where its answer's `stones` ("slot_0"..) says
  /// otherwise: they, and only they, reach the stored answer.
  void MountOK(const Shared<Arm>& arm, const std::vector<int>& sent, const Hash& held = {});
  /// Puts back the stones of the arm whose save was refused, as the stored answer has them, and gives the bag back
  /// what the refused change had taken from it.
  void MountError(int uniqId);
  /// An arm leaves the inventory, eaten or sold, and with it the stones that the realm confirmed in it. Stones changed
  /// here that no save has carried yet never left or reached the realm's bag: the bag here takes them back, and their
  /// save is not sent. A save already on its way settles the bag when its answer comes.
  void ArmLeaves(const Shared<Arm>& arm);
  void UnlockOK(const Hash& answer);
  /// After a refused save: the knight's arms go back to what the realm last confirmed that he wears, and the arms
  /// that it had not confirmed on him go back to their confirmed wearer or to storage.
  void RestoreWear(int knightId);
  /// The arms that the realm has confirmed on the knight, by their unique ids.
  const std::set<int>& ConfirmedWear(int knightId) { return confirmedWear[knightId]; }

  OnUnLockOKDelegate OnUnLockOK;
  ErrorCallback OnUnLockNotOK;
  /// After every answer to a level-up, whether or not it levelled the arm: the tab may send again.
  std::function<void()> OnUnLockAnswered;

 private:
  void knightGearMount(const Shared<Arm>& arm);
  /// Nothing of the gear is open on a screen or on its way to the realm.
  bool quiet() const;
  /// A whole list read again: the knights wear what it says, and the arms marked new here stay so.
  void takeArmsAgain(const Hash& answer);
  /// A later save of the arm's stones waits or is on its way: it carries the player's last choice.
  bool mountPending(int uniqId) const;
  struct Sending {
    double since = 0;
    /// The knight's record, if he is to be saved again once this answer has come.
    std::weak_ptr<Knight> next;
  };
  /// Seconds past the request's own time-out, after which its answer is given up.
  static constexpr double kAnswerGrace = 5;

  void save(const Shared<Knight>& knight);
  static bool overdue(const Sending& sending);
  /// The answer to a knight's save has come, or its failure: his next save may go.
  void saved(int knightId);

  /// What the realm has confirmed in each of the knight's slots, in slot order; 0 for an empty one.
  std::vector<int> confirmedSlots(int knightId);
  /// The realm took these arms as what the knight wears: his save said so, or the gear list did.
  void confirmWear(int knightId, const std::set<int>& uids);

  std::deque<std::weak_ptr<Knight>> knights;
  /// What the realm has confirmed each knight wears: the gear list, then each answered save.
  std::map<int, std::set<int>> confirmedWear;
  /// The knights whose save waits for its answer.
  std::map<int, Sending> inFlight;
  /// Knights whose last save had no answer that could be read: their slots go again at the next ten-second step.
  std::deque<int> resend;
  double time_ = 0;
  std::deque<std::weak_ptr<Arm>> mounts;
  /// Stone saves sent and not yet answered, by unique id of the arm.
  std::map<int, int> mountsInFlight;
  /// Arms that have left the inventory while a save of their stones was on its way, kept for its answer.
  std::map<int, Shared<Arm>> leaving;
  /// The last save of a departed arm's stones has its answer: what it did not carry goes back to the bag.
  void settleLeaving(int uniqId);
  /// The revision of the list last read; empty before the first.
  std::string knownRevision;
  bool askingAgain = false;
};

}  // namespace vellgard
