// The calendar of daily sign-in rewards: for each day of the month whether the player logged in and whether he signed,
// each day's small reward, and the chests that open as signed days add up. It runs on the realm's calendar clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

/// A chest of signed days, or the reward of one day.
struct SignUpChest : engine::Record {
  SignUpChest() = default;
  SignUpChest(int id, Hash items) : ChestId(id), Items(std::move(items)) {}

  /// A chest: the signed days that open it. A day's reward: the day of the month.
  int ChestId = 0;
  /// Item ids behind a one-letter prefix, with their quantities.
  Hash Items;
  bool Claimed = false, CanClaim = false;
};

class SignUpCalendar {
 public:
  /// The state of a day: signed, logged in without signing, or neither.
  enum DayState { Neither = -1, LoggedIn = 0, Signed = 1 };
  static int dayState(int userSign, int autoSign);

  /// Asks the realm for the calendar; `callback`, if any, runs after the answer has been applied.
  static void Init(const std::function<void()>& callback);
  static void getConfigOk(const Hash& answer);
  /// The realm's calendar time, moved on by the game clock.
  static std::int64_t CalendarTime();
  /// Loads the calendar again once its clock has reached another day.
  static void Update();

  static bool Enable() { return enable; }
  static int Today() { return today; }
  static int Year() { return year; }
  static int MonthInt() { return month; }
  static int FirstDayOfWeek() { return firstDayWeek; }
  static int DaysTotal() { return daysTotal; }
  /// The English name of the calendar clock's month, whatever the device's language.
  static std::string Month();
  /// One state per day; whoever completes a check-in writes 1 at its day - 1.
  static std::vector<int>& SignedDays() { return signDays; }
  static int SignedDaysCount();
  static int LoginNotSignedDays();
  /// The days on which the player logged in and has not taken the reward yet.
  static std::vector<int> landingNotGetDay() { return landingNotGet; }
  /// A new list of the same chests.
  static std::vector<Shared<SignUpChest>> RewordChests() { return chests; }
  static const std::vector<Shared<SignUpChest>>& DailyReward() { return dailyReward; }
  static Shared<SignUpChest> GetSignUpChest(int chestId);
  static Shared<SignUpChest> GetDailyRewardByDay(int day);
  static bool CheckIsVaildServerData() { return hasDailyRewards && !dailyReward.empty(); }
  static bool CheckAlreadyClaimedToday();

  static void CheckIn(const Hash& answer, int day);
  /// The month that the calendar holds, as year * 100 + month; a check-in notes it as it is sent.
  static int HeldMonth() { return year * 100 + month; }
  /// All that the answer of a check-in sent while the calendar held `sentIn` changes: the day's mark, the count of
  /// check-ins and the reward, which is the player's whatever month has been loaded since.
  static void SignedIn(const Hash& answer, int day, int sentIn);
  /// The realm's word, in answer to a check-in sent while the calendar held `sentIn`, that the day was signed already,
  /// on the ruler's other device: the day is marked signed, its gift having come there.
  static void SignedElsewhere(int day, int sentIn);
  /// The refusal of a check-in for a day that is signed already.
  static constexpr const char* kSignedAlready = "9722";
  /// Tells the player the realm's reason for refusing a check-in or a chest, when it is one of the calendar's own
  /// refusals that the game has words for: the month has turned, no login on that day, too few signed days, or the
  /// chest taken. Any other refusal is left as it was, unspoken.
  static void TellOfRefusal(const std::string& code);
  static void SetDailyRewardClaimed(int day);
  /// Adds one of each item of the day's reward and says so in a toast.
  static void ClaimDailyReward(const Hash& answer, int day);
  static void ClaimDailyReward_SingleChest(const Hash& answer, int day) { ClaimDailyReward(answer, day); }
  static void SetChestClaimed(int chestId);
  static const std::vector<int>& ClaimedChests() { return claimedChests; }

  /// Day of the month, month (1 to 12) and year of a time that already holds the calendar's own zone.
  struct Date {
    int day, month, year;
  };
  static Date dateOf(std::int64_t time);
  static const char* monthName(int month);

  /// Set after every applied answer; the pop-up clears it when it has rebuilt.
  static inline bool Updated = false;

 private:
  static inline bool enable = false, hasDailyRewards = false;
  static inline int firstDayWeek = 0, daysTotal = 0, today = 0, month = 0, year = 0;
  static inline std::vector<int> signDays;
  static inline std::vector<int> landingNotGet;
  static inline std::vector<Shared<SignUpChest>> chests, dailyReward;
  static inline std::vector<int> claimedChests = std::vector<int>(5, 0);
  static inline std::int64_t calendarTime = 0, timeDifference = 0;
};

}  // namespace vellgard
