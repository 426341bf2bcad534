// Journeys are only worth their failures, so the driver is run on ones that must fail.
#include "tests/drive/DriverFixture.h"

namespace {

using driver_test::DriverTest;
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

TEST_F(DriverTest, FailsAndSaysWhy) {
  const struct {
    std::string steps, labels, reason;
  } cases[] = {
      {"see \"20\"", "[{text: '220 1,200 20.5', rect: [9, 9, 300, 40]}]",
       "test.journey:2: see \"20\"\n  \"20\" is not on screen"},
      {"see \"Behind\"", "[{text: Behind, rect: [9, 9, 99, 40]}, {style: paper, rect: [0, 0, 640, 960]}]", "not on"},
      {"absent \"Here\"", "[{text: Here, rect: [9, 9, 99, 40]}]", "\"Here\" is on screen"},
      // Its middle shows; its last words lie under a bar drawn over it.
      {"clear \"Half under\"",
       "[{text: Half under the bar, rect: [9, 100, 600, 40]}, {style: paper, rect: [150, 80, 490, 80]}]",
       "\"Half under\" is partly hidden under the picture of"},
      {"", "[{text: Far too long for this, rect: [9, 9, 50, 30]}]", "clipped text"},
      {"", "[{text: 'You got noSuchName.b0.', rect: [9, 9, 500, 40]}]", "raw string key"},
      {"", "[{text: 'Train {0} troops', rect: [9, 9, 500, 40]}]", "unfilled placeholder"},
      {"", "[{picture: no_such_picture}]", "no_such_picture"},
      {"expect \"trouble\"", "[]", "never came"},
      {"wait soon", "[]", "usage: wait DURATION"},
      {"dance", "[]", "unknown verb"},
  };
  for (const auto& [steps, labels, reason] : cases) {
    const auto [code, output] = play("show screen.yaml\n" + steps, labels);
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output, HasSubstr(reason));
  }
}

TEST_F(DriverTest, FailsAnEmptyingWhosePathMeetsNothingInTheAnswer) {
  // Its answer would come whole, and the journey would pass without the empty record that it means to play.
  const auto [code, output] = play(
      "start established\nemptied updateSeed.php LadderWar.noSuchRecord\ncall seedUpdateAfterQueue\n"
      "posted updateSeed.php",
      "[]");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("no array or object at LadderWar.noSuchRecord"));
}

TEST_F(DriverTest, TellsWhyTheRealmRefusedAStepDoneElsewhere) {
  const auto [code, output] = play("start beginner\nelsewhere \"Warden1001\" fillEliteEnergy.php iid=7012 g=1", "[]");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("the realm refused fillEliteEnergy.php of Warden1001 with code 9308: that campaign "
                                "opens at a higher level"));
}

TEST_F(DriverTest, AgreementFailsOnALastingDifference) {
  // The realm's record changes behind the client's back, and no tick of the client's clock will mend that.
  const auto [code, output] = play("start beginner\ngiven buildings.city1.pos0.a1 25\nagree", "[]");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("test.journey:3: agree\n  they differ:\n  buildings.city1.pos0.a1: client"));
}

TEST_F(DriverTest, AgreementBeforeASignInFailsItsStep) {
  // The internal build's launch menu stands before any sign-in: there is no player for the realm to compare, and the
  // step says so rather than the realm's refusal ending the journey.
  const auto [code, output] = play("option internal\nlaunch established\nagree", "[]", "--no-shots");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("test.journey:3: agree\n  the game has signed in no player"));
}

TEST_F(DriverTest, LetsGoOfAReportHeldAsTheGameGivesUpTheOrderThatItTellsOf) {
  // The realm holds an order until the game gives it up, and holds the report of its loss that the game sends in the
  // same frame. As the game gives up, the realm lets go of what it holds: of the report too, however late its thread
  // came to hold it, so that the report is applied in that step every time, not at whichever release came next.
  const auto [code, output] = play(
      "start beginner\nslot 109\ntap \"Farm\"\nhang construct.php\ndelay clientErrLogs.php\ntap \"Build\"\nwait 95s\n"
      "see \"cannot be reached\"\n",
      "[]");
  EXPECT_EQ(code, 1) << output;
  EXPECT_THAT(output, HasSubstr("test.journey:7: wait 95s\n  client error report: code NET_ERROR")) << output;
}

TEST_F(DriverTest, RestartsATestersBuildPastItsLaunchMenu) {
  // Each start of a tester's build stops at the launch menu; random play's way home by a restart must pass it.
  const auto [code, output] = play(
      "option internal\nlaunch established\ntap \"product\"\ntap \"Ready Go!\"\nstart established\nrestart\n"
      "top MainChrom",
      "[]", "--no-shots");
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, PassesATestersLaunchMenuWhoseChoiceTheRealmRefuses) {
  // The realm will not hand the player he asked to act as over; the launch menu that comes back keeps that choice, so
  // a start or a restart from there clears it and goes on as himself, and so does random play's way home.
  const std::string refused =
      "option internal\nlaunch established\ntap Prelude.serverPicker.buid\ntype \"4242\"\ntap \"Become User\"\n"
      "tap \"product\"\nsee \"does not recognise this device\"\ntap \"OK\"\n";
  for (const char* const onwards : {"restart\ntop MainChrom", "start established\ntop MainChrom"}) {
    const auto [code, output] = play(refused + onwards, "[]");
    EXPECT_EQ(code, 0) << output;
  }
  playsWithout(refused + "roam 30 5", "stuck");
}

TEST_F(DriverTest, RandomPlayTakesTheFatalErrorOfItsOpeningAsTheOpenings) {
  // The opening garbled an answer on purpose, and its error dialog stands when the roam begins; once it has gone by
  // its own button, a fatal error would be random play's again.
  playsWithout(
      "allow \"client error report\"\nstart beginner\ngarble getServerTime.php\nrelaunch launch\n"
      "see \"needs to reload\"\nroam 3 3\n",
      "a fatal error shows");
}

TEST_F(DriverTest, WeighsTheHeapOnlyAgainstTheSameScreen) {
  // The world map holds its models and terrain, which a city does not, and each city has a scene of its own: a
  // weighing elsewhere than its mark would count the difference as left behind.
  const struct {
    std::string steps, reason;
  } elsewhere[] = {
      {"start established\nheap mark\nworld\nheap within 100",
       "test.journey:4: heap within 100\n  the mark was taken in city 1 and this weighing on the world map of city 1"},
      {"start empire\nheap mark\ncall changeCity 2\ncity 2\nheap note",
       "the mark was taken in city 1 and this weighing in city 2"},
  };
  for (const auto& [steps, reason] : elsewhere) {
    const auto [code, output] = play(steps, "[]");
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output, HasSubstr(reason));
  }
  // Back in the first city the two compare; going back again from there only lets the game rest. A note only tells.
  const auto [code, output] = play(
      "start empire\nheap mark\ncall changeCity 2\ncity 2\nworld\ntown first\ntown\nheap note\nheap within 100", "[]");
  EXPECT_EQ(code, 0) << output;
  const std::string told = "the memory in use of the game and the realm grew by";
  std::size_t times = 0;
  for (auto at = output.find(told); at != std::string::npos; at = output.find(told, at + 1)) ++times;
  EXPECT_EQ(times, 2u) << output;
}

TEST_F(DriverTest, WeighsTheHeapWithoutWhatItReadOfPictures) {
  // To tell whether a text shows, the driver reads how opaque the pictures drawn over it are, a plane of bytes for
  // each of their sheets. A sheet that the game keeps would hold that plane, counted as the game's, had the driver
  // left it there: the frame's sheet held a megabyte more at the weighing.
  const std::string text = "{text: Behind the frame, rect: [100, 100, 300, 40]}";
  engine::files::writeAtomically(folder / "over.yaml",
                                 "type: ComposedUIObj\ndecor: [" + text +
                                     ", {picture: textures/ui/gear/gear_slot_frame, rect: [80, 0, 340, 240]}]");
  const auto [code, output] = play(
      "start beginner\nshow screen.yaml\nsee \"Behind the frame\"\nheap mark\n"
      "show over.yaml\nabsent \"Behind the frame\"\nshow screen.yaml\nsee \"Behind the frame\"\nheap within 0.5",
      "[" + text + ", {picture: textures/ui/gear/gear_slot_frame, rect: [100, 700, 240, 240]}]");
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, WeighsTheRealmsDocumentsWithTheGame) {
  // What the practice realm keeps of its players grows with play, and a realm that forgot nothing would grow without
  // end: a weighing counts it with the game's. Only the content that it read, once for the run, is left out.
  const std::string ballast = "start beginner\nheap mark\ngiven ballast \"" + std::string(3'000'000, 'x') + "\"\n";
  const auto [code, output] = play(ballast + "heap within 1", "[]");
  EXPECT_EQ(code, 1) << output.substr(0, 2000);
  EXPECT_THAT(output, HasSubstr("more than 1 MB"));
  EXPECT_THAT(output, testing::MatchesRegex(R"((.|\n)*the realm's documents by [3-9]\.[0-9][0-9] MB(.|\n)*)"));
}

TEST_F(DriverTest, ChoosesAmongTheWidgetsThatOnePathReaches) {
  // Two fields of one name, as every row of a list has: a chooser picks the one a player means.
  const auto [code, output] = play(
      "show screen.yaml\n"
      "tap ComposedUIObj.component near \"Row two\"\ntype \"42\"\nsee \"42\" under \"Row two\"\n"
      "tap ComposedUIObj.component 1st\ntype \"7\"\nsee \"7\" under \"Row one\"\nabsent \"42\" under \"Row one\"",
      "[{text: Row one, rect: [20, 100, 250, 40]}, {text: Row two, rect: [340, 100, 250, 40]}]\n"
      "component:\n"
      "  - {type: InputText, rect: [20, 150, 90, 64], style: inputNumber}\n"
      "  - {type: InputText, rect: [340, 150, 90, 64], style: inputNumber}");
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, PlaysAJourneyInItsLanguageAndOnItsScreen) {
  // A journey played by another speaks its own language on its own screen, as it does alone, unless the journey that
  // plays it asks for its own; its other options, such as its platform, are the player's.
  engine::files::writeAtomically(folder / "french-tablet.journey",
                                 "option language fr\noption size 1536x2048\nstart established\n");
  const auto width = [&](const std::string& shot) {
    const std::string png = engine::files::read(folder / "shots" / (shot + ".png")).value_or("");
    if (png.size() < 24) return 0;
    return (std::uint8_t(png[18]) << 8) | std::uint8_t(png[19]);
  };
  const std::string shots = "--shots '" + (folder / "shots").string() + "'";
  auto [code, output] = play("play french-tablet.journey\npref language 14\nshot alone\n", "[]", shots);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(width("alone"), 1536);
  std::tie(code, output) =
      play("option size 320x480\nplay french-tablet.journey\npref language 14\nshot small\n", "[]", shots);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(width("small"), 320) << "the journey that plays it chose the screen";
}

TEST_F(DriverTest, KeepsThePhonesLanguageAcrossARelaunch) {
  // The second device is new after the restart, so it takes the language of the phone, which French (14) must still be.
  const auto [code, output] =
      play("device ann bert\nstart established\nrelaunch\npref language 14", "[]", "--no-shots --language fr");
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, ReadsTheFrenchOfAScreenInEnglish) {
  // Texts that the screens put together from several tables, and what the realm says, which no table holds.
  const std::vector<Reading> cases = {
      {"Rang : Chancelier", "Rank: Chancellor"},
      {"Bois Niv.5  (414,414)", "Woods Lv5  (414,414)"},
      {"J'ai besoin de 2,50m Or en (410,410).", "I need 2.50m Gold at (410,410)."},
      {"Aujourd'hui encore 37,5k", "Today still 37.5k"},
      {"Entretien\u00a0: 3\u202f850 Nourriture", "Upkeep: 3,850 Food"},
      {"Le raid des moissons a commencé", "The Harvest Raid has begun"},
      {"Tribut de la semaine 3", "Tribute of week 3"},
      {"J'ai besoin de 5k Or,2k Nourriture en ( 417,405 ).", "5k Gold,2k Food"},
      {"Warden1002 [à Vous]", "Warden1002 [to You]"},
      {"Réserve\u00a0: 10/54", "Storage:10/54"},
      {"Bâtisseurs libres dans 2j22h59m", "Builders free in 2d22h59m"},
      {"Fin dans\u00a0: 2j 5h 3m", "Ends in: 2d 5h 3m"},
      {"Encore 1\u202f000 gemmes - chaque gemme compte", "1,000 gems to go"},
      {"Breuvage de vigueur x 1", "Draught of Vigour x 1"},
      {"1-Sablier de l'écuyer", "1-Squire's Hourglass"},
      {"UN ÉCLAIREUR ENNEMI EST PASSÉ", "AN ENEMY SCOUT GOT THROUGH"},
      {"Bride du Coursier isabelle*1", "Dun Courser's Bridle*1"},
      {"--- Message transféré ---\\nMeet me at the ford.", "--- Forwarded message ---"},
      // Half written out, letter by letter.
      {"Les chevaliers du royaume étudient dans cette bibliothèque. Avec le", "Knights of the realm study in this"},
      {"Aidez-moi, s'il vous plaît : Ferme, niveau 4.", "Please help me with Farm, level 4."},
      // Sentences of several texts, a text within a sentence, and a text that several tables say in English.
      {"Nous avons pris d'assaut Elmhearts. Honneur : 5. Tombés : 10. Les murs ont perdu 50.", "The walls lost 50."},
      {"(Warden1001) a attaqué le Dragon (413,408)", "Attacked the Dragon (413,408)"},
      {"(Warden1001) a attaqué le Boss d'alliance", "Attacked Alliance Boss"},
      {"Lâché par Gorran aux Défenses", "Dropped by Gorran the Tusked"},
      // Blanks side by side, of which only the last holds anything.
      {"Vous pouvez encore en acheter 3 aujourd'hui.", "You may buy 3 more today."},
      {"Palier 1 (dépensez 50 gemmes)", "Milestone 1 (spend 50 gems)"},
      {"Jusqu'à la compétence suivante\u00a0: 240", "To the next skill: 240"},
      // A long line of the names of several things.
      {"Vous recevez Sablier du baron × 1, Éclat de disque solaire × 1, Rune du loup × 1.",
       "You receive Baron's Hourglass × 1, Sun Disc Shard × 1, Rune of the Wolf × 1."},
  };
  // "Help" is "Aide" in French, which only a whole word is: "Aidez-moi" is no help button. The colon that French
  // spaces off reads as English writes it.
  const auto [code, output] = readInFrench(cases, "absent \"Help\" \"skill :\"\n", 32);
  EXPECT_EQ(code, 0) << output;
  // A "de" that the game elides before a name that begins with a vowel.
  const std::vector<Reading> elided = {{"Compétences d'Aldous Fenwick", "Skills of Aldous Fenwick"}};
  const auto [elidedCode, elidedOutput] = readInFrench(elided, "", 40);
  EXPECT_EQ(elidedCode, 0) << elidedOutput;
}

TEST_F(DriverTest, ReadsFrenchDatesAndSpacedColonsInEnglish) {
  // French writes the day first on a clock of 24 hours, English the month first on one of twelve; a screen may space
  // a colon or a percent sign off in every language, or French alone, and may put a figure right before a text.
  const std::vector<Reading> cases = {
      {"15 juin, 13:01", "Jun 15, 1:01 PM"},
      {"Vous ne pourrez pas recommencer avant 2 janv., 00:00.", "until Jan 2, 12:00 AM"},
      {"1 déc., 12:30 (410,410)", "Dec 1, 12:30 PM (410,410)"},
      {"Fondée le 15 août   2001", "Aug 15   2001"},
      // A day in figures, which French writes day first.
      {"Souverains depuis le 01/01/1970 ; vous êtes arrivé le 14/11/2023.",
       "since 1970-01-01; you came on 2023-11-14."},
      {"Gloire : 123456789012345", "Glory : 123456789012345"},
      {"Gloire d'alliance\u00a0: 0", "Alliance glory: 0"},
      // A percent sign that French sets off its figure, and a share that English spaces too.
      {"Nourrie\u00a0: 30\u00a0%", "Fed: 30%"},
      {"Coup critique 0,05/2\u00a0%", "0.05/2%"},
      {"Gain 12,50\u00a0%", "12.50 %"},
      // A name that no table holds before a colon that French spaces off, and a count that French sets apart.
      {"Aldric\u00a0: hello all  12:01", "Aldric: hello all"},
      {"Bride du Coursier isabelle \u00d7\u00a01", "Dun Courser's Bridle*1"},
      // A figure that runs straight into the sentence after it.
      {"code:9004Le royaume ne reconnaît pas cet appareil. Veuillez relancer le jeu.", "code:9004The realm does not"},
  };
  // The English of a date keeps no French clock, and a caption of the game no French word before its colon.
  const auto [code, output] = readInFrench(cases, "absent \"Jun 15, 13:01\" \"Gloire d'alliance:\"\n", 60);
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, ReadsAFrenchCountOfNothingAsEnglishCountsIt) {
  // French counts nothing in the singular, as it counts one, where English says "0 donations"; one stays singular.
  const std::vector<Reading> cases = {{"0 don restant ce jour", "0 donations left today"},
                                      {"1 don restant ce jour", "1 donation left today"},
                                      {"Possédé : 0 Jeton de fortune", "0 Fortune Tokens"},
                                      {"Acheter 1 Jeton de fortune", "1 Fortune Token"}};
  const auto [code, output] = readInFrench(cases, "absent \"1 donations\" \"1 Fortune Tokens\"\n", 40);
  EXPECT_EQ(code, 0) << output;
  // A singular after a greater figure is a fault of the French, which no check may read as the English plural.
  const std::vector<Reading> wrong = {{"5 don restant ce jour", "5 donation left today"},
                                      {"Possédé : 5 Jeton de fortune", "5 Fortune Token"}};
  const auto [wrongCode, wrongOutput] =
      readInFrench(wrong, "absent \"5 donations left today\" \"5 Fortune Tokens\"\n", 40);
  EXPECT_EQ(wrongCode, 0) << wrongOutput;
}

TEST_F(DriverTest, ReadsTheFrenchOfTheSecondRaceAndOfThePhonesReminders) {
  // The second race calls its troops by names of their own, in French as in English; the reminders that the game hands
  // the phone are one text, each between its quotes.
  const auto [code, output] = play(
      "option platform android\nanswer getPlayerStatus.php {\"ok\":true,\"isRegRace\":true,\"race\":2}\n"
      "start established\nshow screen.yaml\nsee \"Grove Watch\"\nabsent \"Militia\"\npause 1m\n"
      "native PushNotification \"awaits your orders, my lord.'\" without \"awaits your orders.\"\n",
      "[{text: \"Garde du bosquet\", rect: [9, 300, 620, 40]}]", "--no-shots --language fr");
  EXPECT_EQ(code, 0) << output;
}

TEST_F(DriverTest, EndsACardUnderTheLowestOfWhatItHolds) {
  // A card, the words at its top, and a line further down that it does not hold.
  const std::string labels =
      "[{text: Far below, rect: [20, 300, 250, 40]}]\n"
      "component:\n"
      "  - {type: Label, rect: [20, 90, 250, 70], style: card}\n"
      "  - {type: Label, text: Its words, rect: [20, 100, 250, 40]}";
  judgesEach(
      "show screen.yaml\n", labels,
      {
          {"ends ComposedUIObj.component \"Its words\" within 40", ""},
          {"ends ComposedUIObj.component \"Its words\" within 10", "below the end of \"Its words\""},
          {"ends ComposedUIObj.component \"Its words\" \"Far below\" within 40", "below the end of \"Far below\""},
          {"ends ComposedUIObj.component \"Not there\" within 40", "\"Not there\" is not on screen"},
      });
}

TEST_F(DriverTest, OrdersTheWordsOfATitleAsTheGamesLanguageSaysThem) {
  // French says the words of a title in its own words and puts some of them on the other side of the name.
  const std::string labels =
      "[{text: \"(Warden1001) a attaqué (422,410)\", rect: [9, 100, 620, 40]}, "
      "{text: \"Ralliement de Aldric\", rect: [9, 200, 620, 40]}, "
      "{text: \"À 1,4 cases de Osric\", rect: [9, 300, 620, 40]}]";
  judgesEach("start beginner\nshow screen.yaml\n", labels,
             {
                 {"order \"(\" \"Warden1001\" \")\" \"Attacked\" \"(422,410)\"", ""},
                 {"order \"Attacked\" \"Warden1001\"", "no text on screen holds them"},
                 {"order key WarHall.Team_Title \"Aldric\"", ""},
                 {"order key WarHall.Team_Title \"Osric\"", "no text on screen holds them"},
                 // A figure that French writes otherwise is left out.
                 {"order key March.Distance \"\" \"Osric\"", ""},
                 {"order key No.Such.Title \"Aldric\"", "the game has no text No.Such.Title"},
             },
             "--no-shots --language fr");
}

/// A list 600 units tall of rows so tall, each with a text at its top, its middle and its foot.
std::string listOfRows(int rowHeight) {
  constexpr int kRows = 6, kGap = 10;
  std::string rows;
  for (int row = 1; row <= kRows; ++row) {
    rows += fmt::format("  - type: ComposedUIObj\n    rect: [0, {}, 600, {}]\n    component:\n",
                        (row - 1) * (rowHeight + kGap), rowHeight);
    rows += fmt::format("      - {{type: Label, rect: [0, 0, 600, {}], style: card}}\n", rowHeight);
    for (const auto& [name, top] : {std::pair("Top", 10), {"Middle", rowHeight / 2 - 25}, {"Foot", rowHeight - 70}})
      rows += fmt::format("      - {{type: Label, text: {} {}, rect: [20, {}, 300, 50]}}\n", name, row, top);
  }
  return fmt::format(
      "type: ScrollView\nrect: [20, 150, 600, 600]\nwindowRect: [0, 0, 600, {}]\nhasMargin: false\n"
      "component:\n{}",
      kRows * (rowHeight + kGap) - 600, rows);
}

TEST_F(DriverTest, ScrollsTheWholeRowOfWhatItLooksForIntoTheList) {
  const struct {
    int rowHeight;
    std::string steps;
  } cases[] = {
      // The row's foot, where its button would be, comes into the list with its top.
      {390, "scroll \"Top 4\"\nsee \"Top 4\" \"Foot 4\"\nabsent \"Top 5\""},
      // A row taller than the list shows what was looked for in the list's middle.
      {900, "scroll \"Middle 2\"\nsee \"Middle 2\"\nabsent \"Top 2\" \"Foot 2\""},
      // A list that showed it already is left as it was.
      {390, "scroll \"Top 2\"\nsee \"Top 1\"\nabsent \"Foot 2\""},
  };
  for (const auto& [rowHeight, steps] : cases) {
    engine::files::writeAtomically(folder / "list.yaml", listOfRows(rowHeight));
    for (const char* size : {"640x960", "480x800"}) {
      const auto [code, output] = play("show list.yaml\n" + steps, "[]", fmt::format("--no-shots --size {}", size));
      EXPECT_EQ(code, 0) << size << "\n" << output;
    }
  }
}

/// A strip of nine buttons so wide along the foot of the screen, which scrolls sideways, each with its name at its
/// left.
std::string stripOfButtons(int buttonWidth) {
  constexpr int kButtons = 9;
  std::string buttons;
  for (int button = 1; button <= kButtons; ++button)
    buttons += fmt::format(
        "  - type: ComposedUIObj\n    rect: [{}, 0, {}, 100]\n    component:\n"
        "      - {{type: Label, rect: [0, 0, {}, 100], style: card}}\n"
        "      - {{type: Label, text: Post {}, rect: [6, 25, 88, 50]}}\n",
        (button - 1) * buttonWidth, buttonWidth, buttonWidth - 4, button);
  return fmt::format(
      "type: ScrollView\nrect: [0, 850, 640, 100]\nwindowRect: [0, 0, {0}, {1}]\nhasMargin: false\n"
      "orientation: HORIZONTAL\ncomponent:\n{2}",
      kButtons * buttonWidth, kButtons * buttonWidth - 640, buttons);
}

TEST_F(DriverTest, ScrollsTheStripSidewaysToAButtonHoweverWideItsButtonsAre) {
  const struct {
    int buttonWidth;
    std::string steps;
  } cases[] = {
      {100, "scroll \"Post 9\" sideways 480 900\nsee \"Post 9\"\nabsent \"Post 1\""},
      {200, "scroll \"Post 9\" sideways 480 900\nsee \"Post 9\"\nabsent \"Post 1\""},
      // A button that the strip already shows whole is left where it is.
      {100, "scroll \"Post 4\" sideways 480 900\nsee \"Post 1\" \"Post 4\""},
      // One cut by the edge of the screen is brought in whole, which pushes the first out.
      {200, "scroll \"Post 4\" sideways 480 900\nsee \"Post 4\"\nabsent \"Post 1\""},
  };
  for (const auto& [buttonWidth, steps] : cases) {
    engine::files::writeAtomically(folder / "strip.yaml", stripOfButtons(buttonWidth));
    const auto [code, output] = play("show strip.yaml\n" + steps, "[]");
    EXPECT_EQ(code, 0) << buttonWidth << "\n" << steps << "\n" << output;
  }
}

TEST_F(DriverTest, PassesWithAnExpectedFaultAndTakesItsShot) {
  const auto [code, output] =
      play("expect \"clipped\"  # on purpose\nshow screen.yaml\nsee \"Say \\\"#1\\\"\"\nshot cut",
           "[{text: 'Say \"#1\" and much more', rect: [9, 9, 50, 30]}]", "--shots .");
  EXPECT_EQ(code, 0) << output;
  EXPECT_TRUE(fs::exists(folder / "cut.png"));
}

}  // namespace
