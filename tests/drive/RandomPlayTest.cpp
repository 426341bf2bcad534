// Random play, as the soak plays it: what it reaches, how it counts its screens and how it finds its way home.
#include <regex>

#include "realm/server/Store.h"
#include "tests/drive/DriverFixture.h"

namespace {

using driver_test::DriverTest;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST_F(DriverTest, RandomPlayRepeatsItsGame) {
  const struct {
    std::string journey, why;
  } cases[] = {
      {"start established\ndrag 600 900 200 900\ndrag 600 900 200 900\ntap \"Campaign\"\ntop CampaignMenu\n"
       "tap \"Campaign\" near \"Elite\"\ntap \"The Burning Border\" near \"maps won\"\ntap \"Skip\"\ntop PVEMapMenu\n"
       "tap PVEMapMenu.chapterSub.list.items.0.levels.0.btn\ntap \"Tap to go on\"\nroam 30 4\n",
       "the opening leaves the campaign's map up, whose looks draw on the game's random numbers before the roam "
       "begins"},
      {"start established\nroam 30 5 spoiled\n",
       "a spoiled game draws the same dice for the same requests, which its second trail folds, whether or not they "
       "spoil: what differs from run to run in a request's text would give it other dice"},
  };
  for (const auto& [journey, why] : cases) {
    SCOPED_TRACE(why);
    std::vector<std::string> trails, accounts;
    for (const char* const game : {"one", "two"}) {
      const auto [code, output] = play(journey, "[]", fmt::format("--no-shots --data-dir {}", game));
      ASSERT_EQ(code, 0) << output;
      std::string trail;
      for (std::size_t at = output.find("trail "); at != std::string::npos; at = output.find("trail ", at + 1))
        trail += output.substr(at, output.find('\n', at) - at + 1);
      ASSERT_THAT(trail, HasSubstr(" steps")) << output;
      trails.push_back(trail);
      // The realm files its rulers by their devices' ids.
      accounts.push_back(realm::Store(folder / game / "realm").document("shared/accounts").dump());
    }
    EXPECT_EQ(trails[0], trails[1]);
    EXPECT_EQ(accounts[0], accounts[1]);
    EXPECT_THAT(accounts[0], StartsWith("{\""));
    if (journey.ends_with("spoiled\n")) EXPECT_THAT(trails[0], testing::ContainsRegex("of the dice of [1-9]"));
  }
}

TEST_F(DriverTest, RandomPlaysTapAtAPlaceThatItSeesReplaysAlone) {
  // On a tall phone the head of the empty list of mounts keeps to the top edge, where no point of the design screen
  // lands, and random play names a place there by where it sees it. A person cuts a journey from a failed game's steps
  // at the step that went wrong: copied alone, the step once failed for want of the step before it that noted the
  // place.
  const std::string opening =
      "option platform ios\noption size 1125x2436\nnotch\nstart established\nopen GearMenu 101\ntap \"Mounts\"\n"
      "tap \"Rare\"\nsee \"None of your mounts is of this rarity.\"\n";
  const auto [code, output] = play(opening + "roam 1 1\n", "[]", "--no-shots -v");
  ASSERT_EQ(code, 0) << output;
  std::smatch step;
  ASSERT_TRUE(std::regex_search(output, step, std::regex("tap noted seen[0-9]+,[0-9]+"))) << output;
  const auto [replayed, replay] = play(opening + step.str() + "\n", "[]");
  EXPECT_EQ(replayed, 0) << step.str() << "\n" << replay;
  EXPECT_THAT(play(opening + "tap noted seen20\n", "[]").second, HasSubstr("no step noted a place as 'seen20'"));
}

TEST_F(DriverTest, RandomPlayTellsThePanesOfOneHostApart) {
  // The newer screens are panes in one host menu. Each is a screen of its own to random play: its steps are counted,
  // and its places tried, apart from the others', and the summary names it. Taken for the host, the gem store, the
  // world boss and the war hall shared one budget of steps, and a place tried on one counted as tried on all.
  const auto [code, output] = play("start established\ntap MainChrom.btnMoney\nroam 1 3\n", "[]", "--no-shots");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("reached PaymentNewMenuCS [1-9]")) << output;
  EXPECT_THAT(output, Not(HasSubstr("reached VistaMenuPanesMenu"))) << output;
}

TEST_F(DriverTest, RandomPlayTapsThroughTheFrameOfATallPopUp) {
  // The march's pop-up is nearly as large as the screen, and draws its frame over its body: a frame that is clear
  // inside. Taken for a cover, it hid every control but the closing cross drawn after it, and random play closed the
  // march as soon as it opened. The head counts as one control, so the body's troops, Select all and March come first.
  const auto [code, output] = play(
      "start established\ndevice ann bert\nrelaunch\nworld\ntile 410 410\ntap \"Attack\"\ntop MarchMenu\nroam 12 5\n",
      "[]", "--no-shots -v");
  EXPECT_EQ(code, 0) << output;
  // The note, the knights' arrows, the troops' figures, Select all and March.
  EXPECT_THAT(output,
              testing::ContainsRegex("(tap|poke) (350 230|484 216|556 216|520 (351|459|567|675)|153 876|472 876) "
                                     "+# MarchMenu"))
      << output;
}

TEST_F(DriverTest, RandomPlayTellsTheCampaignsMarchApart) {
  // A campaign level opens the march dialog that the map's marches open. Taken for that one, it was well trodden by
  // them and random play turned home from it a step or two after it came to choose the troops for a battle.
  const auto [code, output] = play(
      "start established\nscroll \"Campaign\" sideways\ntap \"Campaign\"\ntap \"Campaign\" near \"Elite\"\n"
      "tap \"The Burning Border\" near \"maps won\"\ntap \"Skip\"\n"
      "tap PVEMapMenu.chapterSub.list.items.0.levels.0.btn\ntap \"Tap to go on\"\ntap \"Tap to go on\"\n"
      "tap \"Attack\"\ntop MarchMenu\nroam 1 3\n",
      "[]", "--no-shots");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("reached MarchMenu.campaign [1-9]")) << output;
  EXPECT_THAT(output, Not(testing::ContainsRegex("reached MarchMenu [0-9]"))) << output;
}

TEST_F(DriverTest, RandomPlayLooksRoundAScreenThatItMeetsForTheFirstTime) {
  // From the campaign's map a battle lies three screens deep: a level, its attack and the march's troops. An excursion
  // that came to them with its last steps turned home as it chose the troops, and never saw the march dialog.
  const auto [code, output] = play(
      "start established\nscroll \"Campaign\" sideways\ntap \"Campaign\"\ntap \"Campaign\" near \"Elite\"\n"
      "tap \"The Burning Border\" near \"maps won\"\ntap \"Skip\"\nroam 60 1\n",
      "[]", "--no-shots");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("reached MarchMenu.campaign [1-9]")) << output;
}

TEST_F(DriverTest, RandomPlayTellsThePagesOfAMenuOfTabsApart) {
  // The settings slide their pages in over their list: the about page, the account's and the sharing one are screens
  // of their own to random play, as the panes of one host are. Taken for the settings, the summary said that no game
  // had reached them.
  const auto [code, output] =
      play("start established\nscroll \"Settings\" sideways\ntap \"Settings\"\ntap \"About\"\nroam 1 3\n", "[]");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("reached About [1-9]")) << output;
}

TEST_F(DriverTest, RandomPlayTypesTheNamesThatTheRealmsRulersBear) {
  // A ruler's name is his own choice, or the realm's after his id, which a scenario's neighbours may take before the
  // next device signs up: random play addresses its letters to the names as they stand, not as they might.
  const auto [code, output] =
      play("start established\nrename Brannoc buy\ntap \"Mail\"\ntap \"Compose\"\ntap ComposeObj.txtTo\nroam 1 2\n",
           "[]", "--no-shots -v");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, HasSubstr("roam       1 type \"Brannoc\"")) << output;
}

TEST_F(DriverTest, RandomPlayPressesFiguresOnANumberPad) {
  // A count is typed on a number pad, which has no keys for words or marks: typed there, they chose no troops, and
  // half of what random play typed into a count left it at none. The first step, if it types, types into the count.
  const std::regex typed("roam +1 type \"([^\"]*)\"");
  int counts = 0;
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    const auto [code, output] =
        play(fmt::format("start established\nworld\nopen MarchMenu {{\"x\":408,\"y\":407,\"type\":4}}\n"
                         "tap MarchMenu.list.amount\nroam 1 {}\n",
                         seed),
             "[]", "--no-shots -v");
    EXPECT_EQ(code, 0) << output;
    for (std::sregex_iterator found(output.begin(), output.end(), typed), end; found != end; ++found, ++counts)
      EXPECT_THAT((*found)[1].str(), testing::ContainsRegex("[0-9]")) << "seed " << seed;
  }
  EXPECT_GT(counts, 2);
}

TEST_F(DriverTest, RandomPlayHeadsForTheCampaignWithTroopsAtHome) {
  // A campaign battle lies behind the strip's seventh button, a level, its attack and the march's troops: by chance
  // alone one game in twenty fought one. A ruler with troops at home sets out for the campaign now and then, and on
  // the march dialog, met for the first time, chooses troops and marches before its cross closes it.
  const auto [code, output] = play("start established\nroam 60 14\n", "[]", "--no-shots -v");
  EXPECT_EQ(code, 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("roam +2 tap [0-9]+ 910 +# city")) << output;
  EXPECT_THAT(output, testing::ContainsRegex("roam +3 .*# CampaignMenu")) << output;
  EXPECT_THAT(output, testing::ContainsRegex("posted (march(Elite|Epic)?CampaignInstant|marchTimePeriod)\\.php"))
      << output;
}

TEST_F(DriverTest, RandomPlayFindsItsWayHomeOnAPhoneWithoutABackKey) {
  // Only the Android phones have a back key: on the others every screen is left by its arrows and crosses alone.
  const struct {
    std::string opening, why;
  } cases[] = {
      {"start established\ntap \"Alliance\"\nscroll \"Alliance wall\" 320 700\ntap \"Alliance wall\"\n"
       "roam 166 27600\n",
       "from the alliance's wall through the community pages, the help and the gem store with a chest's page over it"},
      {"option size 1125x2436\nstart established\ntap MainChrom.btnMoney\ntap \"Specials\"\nroam 30 7\n",
       "on a tall phone, where the store keeps its shape and stands lower than on the design screen: random play taps "
       "the closing cross where it sees it, and a step that names its place on the design screen would hit the tabs"},
      {"option size 1125x2436\nnotch\nstart established\nopen GearMenu 101\ntap \"Mounts\"\ntap \"Rare\"\n"
       "see \"None of your mounts is of this rarity.\"\nroam 1 1\n",
       "from an empty list of mounts on a tall phone, whose head keeps to the top edge above the design screen's band "
       "and whose list grows into it: no point of the design screen lands on the back arrow, and a tap named by one "
       "fell on the list"},
  };
  for (const auto& [opening, why] : cases) {
    SCOPED_TRACE(why);
    playsWithout("option platform ios\n" + opening, "stuck");
  }
}

TEST_F(DriverTest, RandomPlayReportsAScreenWithNoWayOut) {
  // The mail lies under a cover that takes every touch and does nothing with it, on a phone without a back key: no
  // tap of a player's leads home, and random play must say so rather than find a way that a player has not.
  const auto [code, output] =
      play("option platform ios\nstart established\nopen EmailMenu\nshow screen.yaml\nroam 1 5\n",
           "[{style: paper, rect: [0, 0, 640, 960]}]\n"
           "component:\n  - {type: Button, rect: [0, 0, 640, 960], style: {base: plain, background: \"\"}}");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("fault stuck: there is no way back from EmailMenu")) << output;
}

}  // namespace
