/*
 * Holds the sign-in calendar in static state that one answer from the realm fills and that later
 * answers patch. Init sends the request and getConfigOk rebuilds the days, chests and daily
 * rewards from it, along with the offset that CalendarTime needs. SignedIn, SignedElsewhere and
 * SetChestClaimed then change single marks in place, so a check-in or a claim needs no new fetch.
 * Update fetches again once the clock's day differs from the day last received.
 */
#include "events/SignUpCalendar.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Flags.h"
#include "core/Global.h"
#include "events/RewardLine.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Reads the number behind a one-letter prefix, so a key such as "d12" gives 12. A key of one
// character or none gives 0.
int numberAfterPrefix(const std::string& key) { return key.size() > 1 ? Global::INT32(key.substr(1)) : 0; }

}  // namespace

// A signature counts only together with a login: (1, 1) is Signed and (0, 1) is LoggedIn, while
// (1, 0) falls through to Neither.
int SignUpCalendar::dayState(int userSign, int autoSign) {
  if (userSign >= 1 && autoSign >= 1) return Signed;
  if (userSign == 0 && autoSign >= 1) return LoggedIn;
  return Neither;
}

void SignUpCalendar::Init(const std::function<void()>& callback) {
  // The flag stays down from the request until getConfigOk accepts an answer. A refused answer
  // leaves it down, though the callback still runs.
  Flags::instance().SIGNUP_CHEST_CONFIG = false;
  Global::Log(" flags set Flags.SIGNUP_CHEST_CONFIG to false:" +
              std::string(Flags::instance().SIGNUP_CHEST_CONFIG ? "true" : "false"));
  LoomNet::ReqSignupConfig([callback](const Hash& answer) {
    getConfigOk(answer);
    if (callback) callback();
  });
}

void SignUpCalendar::getConfigOk(const Hash& answer) {
  // A refused answer changes nothing: the calendar held so far, Updated and the flag stay as they
  // were.
  if (!answer.child("ok").toBool()) return;
  enable = answer.child("status").toBool();
  if (enable) {
    const Hash calendar = answer.child("signUpCalendar");
    chests.clear();
    dailyReward.clear();
    landingNotGet.clear();
    hasDailyRewards = true;
    firstDayWeek = calendar.child("firstDayWeek").toInt();
    // The clamp keeps a negative count from turning into a huge size in the assign below.
    daysTotal = std::clamp(calendar.child("DaysTotal").toInt(), 0, 31);
    signDays.assign(static_cast<std::size_t>(daysTotal), 0);
    today = calendar.child("day").toInt();
    for (const Hash& day : calendar.child("landingNotGetDay").values()) landingNotGet.push_back(day.toInt());
    month = calendar.child("month").toInt();
    year = calendar.child("year").toInt();
    const Hash days = calendar.child("signData").child("daysDetail");
    for (const std::string& key : days.keys()) {
      const int day = Global::INT32(key);
      // Days outside the month are skipped, because day - 1 indexes signDays directly.
      if (day < 1 || day > daysTotal) continue;
      const Hash detail = days.child(key);
      signDays[static_cast<std::size_t>(day - 1)] =
          dayState(detail.child("userSign").toInt(), detail.child("autoSign").toInt());
    }
    claimedChests.clear();
    for (const Hash& id : calendar.child("signData").child("claimChestDetail").items())
      claimedChests.push_back(id.toInt());
    // Counted only after the day marks are filled in, since it decides which chests are open: with
    // 6 signed days chest 7 stays shut, with 7 it opens.
    const int signedCount = SignedDaysCount();
    const Hash chestList = calendar.child("chestsList");
    for (const std::string& key : chestList.keys()) {
      auto chest = makeShared<SignUpChest>(numberAfterPrefix(key), chestList.child(key));
      chest->CanClaim = signedCount >= chest->ChestId;
      chest->Claimed = std::ranges::find(claimedChests, chest->ChestId) != claimedChests.end();
      chests.push_back(chest);
    }
    // The keys may come in any order; the chests are kept by rising number of days.
    std::ranges::stable_sort(chests, {}, [](const Shared<SignUpChest>& chest) { return chest->ChestId; });
    const Hash rewards = calendar.child("dailyreward");
    for (const std::string& key : rewards.keys()) {
      auto reward = makeShared<SignUpChest>(numberAfterPrefix(key), rewards.child(key));
      // For a daily reward ChestId is the day of the month, and daysDetail is keyed by that plain
      // number without a prefix.
      const Hash detail = days.child(std::to_string(reward->ChestId));
      reward->Claimed = detail.child("userSign").toInt() != 0;
      // This follows the login alone and stays true for a reward already taken, so a reader has to
      // test Claimed as well.
      reward->CanClaim = detail.child("autoSign").toInt() != 0;
      dailyReward.push_back(reward);
    }
    calendarTime = calendar.child("calendarTime").toLong();
    // How far the game clock runs ahead of the calendar. With a game clock of 1000 and a calendar
    // time of 940 the difference is 60, and at 1030 CalendarTime gives 970.
    timeDifference = GameMain::unixtime() - calendarTime;
  }
  // Reached for a calendar that is switched off too; in that case the old lists are kept and only
  // enable changes.
  Updated = true;
  Flags::instance().SIGNUP_CHEST_CONFIG = true;
}

std::int64_t SignUpCalendar::CalendarTime() { return GameMain::unixtime() - timeDifference; }

SignUpCalendar::Date SignUpCalendar::dateOf(std::int64_t time) {
  // Days since 1970-01-01 to a civil date, in the proleptic Gregorian calendar.
  const std::int64_t days = (time >= 0 ? time : time - (kDay - 1)) / kDay + 719468;
  // Both this division and the one above round down for negative values, so times before 1970 land
  // on the right day. An era is 400 years, or 146097 days.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months are counted from March as 0, which puts the leap day at the end of the year. For time
  // 0, dayOfYear is 306 and shifted is 10, which gives day 1, month 1 and, with the year moved on
  // by one, 1970.
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {day, month, year};
}

const char* SignUpCalendar::monthName(int number) {
  static constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
  // A number outside 1 to 12 gives "January" instead of reading past the table.
  return number >= 1 && number <= 12 ? kNames[number - 1] : "January";
}

std::string SignUpCalendar::Month() { return monthName(dateOf(CalendarTime()).month); }

void SignUpCalendar::Update() {
  if (!enable) return;
  if (dateOf(CalendarTime()).day != today) Init({});
}

int SignUpCalendar::SignedDaysCount() { return static_cast<int>(std::ranges::count(signDays, Signed)); }

int SignUpCalendar::LoginNotSignedDays() { return static_cast<int>(std::ranges::count(signDays, LoggedIn)); }

// Null when no chest has this number, so callers test the result.
Shared<SignUpChest> SignUpCalendar::GetSignUpChest(int chestId) {
  const auto found =
      std::ranges::find(chests, chestId, [](const Shared<SignUpChest>& chest) { return chest->ChestId; });
  return found == chests.end() ? nullptr : *found;
}

Shared<SignUpChest> SignUpCalendar::GetDailyRewardByDay(int day) {
  const auto found =
      std::ranges::find(dailyReward, day, [](const Shared<SignUpChest>& reward) { return reward->ChestId; });
  return found == dailyReward.end() ? nullptr : *found;
}

bool SignUpCalendar::CheckAlreadyClaimedToday() {
  const Shared<SignUpChest> reward = GetDailyRewardByDay(today);
  return reward && reward->Claimed;
}

// Marks the day's reward as taken but leaves signDays alone; SignedIn writes that mark first.
void SignUpCalendar::CheckIn(const Hash& /*answer*/, int day) {
  Datas::AddSignUpCnt();
  SetDailyRewardClaimed(day);
}

void SignUpCalendar::SignedIn(const Hash& answer, int day, int sentIn) {
  if (sentIn == HeldMonth()) {
    // The realm may name a day that the month does not have; that day marks nothing.
    if (day >= 1 && std::size_t(day) <= signDays.size()) signDays[std::size_t(day - 1)] = Signed;
    CheckIn(answer, day);
  } else {
    // The calendar turned to the next month while the answer travelled: the day signed lies in the month before, and
    // the day of that number in this one stays as the realm sent it.
    Datas::AddSignUpCnt();
  }
  // Runs in both cases: a check-in sent in 202405 and answered in 202406 marks nothing here but
  // still pays its items.
  ClaimDailyReward(answer, day);
}

void SignUpCalendar::SignedElsewhere(int day, int sentIn) {
  // An answer for another month, or for a day this month lacks, is dropped. No item is added and
  // no check-in counted on this path.
  if (sentIn != HeldMonth() || day < 1 || std::size_t(day) > signDays.size()) return;
  signDays[std::size_t(day - 1)] = Signed;
  SetDailyRewardClaimed(day);
}

void SignUpCalendar::TellOfRefusal(const std::string& code) {
  static constexpr std::string_view kWorded[] = {"9721", "9723", "9724", "9725"};
  if (std::ranges::find(kWorded, code) == std::end(kWorded)) return;
  ErrorMgr::instance().PushError("", LoomNet::localError(code));
}

void SignUpCalendar::SetDailyRewardClaimed(int day) {
  Global::Log(Global::Format("SetDailyRewardClaimed (day = {0}).", {day}));
  for (const Shared<SignUpChest>& reward : dailyReward) {
    if (reward->ChestId != day) continue;
    reward->Claimed = true;
    reward->CanClaim = false;
    Global::Log(Global::Format("Claim chest:{0}.", {day}));
  }
}

// The answer lists bare item ids, each worth one piece, so an id listed twice is added twice and
// named twice. An id without a name still goes into the bag, though rewardLine leaves it out of
// the message.
void SignUpCalendar::ClaimDailyReward(const Hash& answer, int day) {
  const std::vector<Hash> ids =
      answer.child("signUpInfo").child("dailyrewardDetail").child(std::to_string(day)).items();
  std::vector<std::pair<std::int64_t, std::int64_t>> items;
  for (const Hash& entry : ids) {
    const int id = entry.toInt();
    MyItems::instance().AddItem(id);
    items.emplace_back(id, 1);
  }
  MenuMgr::Instance().PushMessage(withColon(Datas::getArString("MoonRune.Result")) + "\r\n" + rewardLine(items) + ".");
}

void SignUpCalendar::SetChestClaimed(int chestId) {
  if (const Shared<SignUpChest> chest = GetSignUpChest(chestId)) chest->Claimed = true;
  if (std::ranges::find(claimedChests, chestId) != claimedChests.end()) return;
  // A 0 marks a free slot: claiming 14 turns {7, 0, 0, 0, 0} into {7, 14, 0, 0, 0}. The test above
  // keeps an id from taking two slots.
  if (const auto slot = std::ranges::find(claimedChests, 0); slot != claimedChests.end()) *slot = chestId;
}

}  // namespace vellgard
