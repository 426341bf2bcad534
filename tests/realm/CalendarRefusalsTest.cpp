// The sign-in calendar's refusals by the realm's rules, each under a number of its own that no other feature uses, so
// that the game and the realm's summaries tell them from the alliance war's.
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class CalendarRefusals : public RealmClient {
 protected:
  std::string refusal(const std::string& fields) {
    const Json answer = post("signUpCalendar.php", "mobileid=one&" + fields);
    return answer.value("ok", true) ? "ok" : answer.value("error_code", "");
  }
};

TEST_F(CalendarRefusals, EachHasANumberOfItsOwn) {
  // The 15th of January: an established ruler came in on every day before but each fifth, and signed for some.
  const Json calendar = post("signUpCalendar.php", "mobileid=one&action=getCalendar").at("signUpCalendar");
  ASSERT_EQ(calendar.at("day"), 15);
  ASSERT_EQ(calendar.at("month"), 1);
  const auto sign = [&](int day, int month) {
    return refusal(fmt::format("action=signupDaily&year={}&month={}&day={}", 2027, month, day));
  };
  EXPECT_EQ(sign(2, 2), "9721") << "the calendar has moved on to another month";
  EXPECT_EQ(sign(2, 1), "ok");
  EXPECT_EQ(sign(2, 1), "9722") << "signed already";
  EXPECT_EQ(sign(4, 1), "9723") << "no login on that day";
  // Eight signed days open the chests of three and seven days, and not the one of fourteen.
  const auto chest = [&](int days) { return refusal(fmt::format("action=claimChest&chestSignedUpTotal={}", days)); };
  EXPECT_EQ(chest(14), "9724") << "not enough signed days";
  EXPECT_EQ(chest(7), "ok");
  EXPECT_EQ(chest(7), "9725") << "the chest has been taken";
}

}  // namespace
}  // namespace realm
