// Requests as a server sees them, over real loopback HTTP.
#include <fmt/format.h>

#include "tests/net/LoomNetServer.h"

namespace vellgard {
namespace {

using testing::HasSubstr;

TEST_F(LoomNetTest, ActionsSendTheirFieldsInOrder) {
  // Language and world are read from Datas, so the expected texts hold whatever this device and
  // its saved data give.
  const std::string lang = "lang=" + Datas::Instance().GetLanguageAb();
  const std::string world = std::to_string(Datas::Instance().worldid());
  const std::pair<void (*)(), std::string> cases[] = {
      {[] {
         LoomNet::reqBuild({1, 2, 3, 4});
       },
       "construct.php?cid=1&pos=2&lv=3&type=4"},
      {[] {
         // The empty third value is still sent, as "ilist=". Only a null is left out, as in the
         // share.php case below.
         LoomNet::reqInstantBuild({1, 2, "", 3, 4, 5, 6});
       },
       "construct.php?cid=1&gems=2&ilist=&lv=3&pos=4&type=5&" + lang + "&instant=1&bid=6"},
      {[] { LoomNet::UpdateSeedNet(true); }, "updateSeed.php?forceUpdate=1&" + lang},
      {[] {
         LoomNet::reqTreatUnit({{"u2", 5}}, {1, 9});
       },
       "hospital/treat.php?u2=5&cid=1&tid=9"},
      {[] { LoomNet::UsePVEKey(-1, 25, 7); }, "pveKey.php?gem=25&mid=7"},
      {[] {
         // The values do not go out in the order given: the last one, 5, is sent as dstype ahead
         // of did=3 and dlv=4.
         LoomNet::reqGiveHelp({0, 1, 2, 3, 4, 5});
       },
       "allianceHelp.php?htype=giveHelp&inviterId=0&cid=1&dtype=2&dstype=5&did=3&dlv=4"},
      {[] {
         // The -5 does not reach the server as given; the form says subtype=0.
         LoomNet::reqSendChat({3, -5, "Bo", "hi", 1, "Bo", 12});
       },
       "sendChat.php?ctype=3&additionalInfo=&subtype=0&" + lang + "&name=Bo&comment=hi&ctypeId=1&nm=Bo&sid=12"},
      {[] {
         // The "x" is not sent at all.
         LoomNet::reqLeaderboardInfo({1, 0, "x", 2, "d"});
       },
       "getLeaderboard.php?action=1&page=0&type=2&date=d"},
      {[] {
         LoomNet::reqAction({"blockUser", 4, "inbox"});
       },
       "getEmail.php?requestType=ACTION_ON_MESSAGES&selectedAction=blockUser&selectedMessageIds=4&boxType=inbox"},
      {[] {
         // The type sent is "data", although the caller passes "other".
         LoomNet::checkData({"other", 7, 1}, {});
       },
       "upgrade.php?type=data&version=7&worldId=" + world + "&gzip=1"},
      {[] {
         LoomNet::checkGDS({"gear", 7, 1, "csv"}, {});
       },
       "gds.php?type=gear&version=7&worldId=" + world + "&gzip=1&format=csv"},
      {[] {
         // Takes the same four values as checkGDS above, but sends no format.
         LoomNet::checkGDS_Troop({"troop", 7, 1, "csv"}, {});
       },
       "gds.php?type=troop&version=7&worldId=" + world + "&gzip=1"},
      {[] { LoomNet::RequestDragonBossEncourage_Free({}, {}, 9); },
       "wheelGameRoll.php?action=getDragonBossBuy&wheelid=9&wheeltype=2"},
      {[] {
         LoomNet::ClaimMoonReward({"itemdReward", 2, 8, 9});
       },
       "claimMoonReward.php?_ac=itemdReward&moonType=2&eventId=8&itemType=9"},
      {[] {
         LoomNet::reqNewShowMarchReportsList({120, "-1", "-1", "0"});
       },
       "getReport.php?maxMailId=120&" + lang + "&minMailId=-1&fetchLadderReport=0"},
      {[] { LoomNet::SendTorvaneBI(7, 3); }, "tracking.php?type=1400&mainClass=7&subClass=3"},
      {[] { LoomNet::reqMarkRead({"webShop"}); }, "markRead.php%20?action=webShop"},
      {[] {
         LoomNet::reqWWW("share.php", {{"a", nullptr}, {"b", 3}});
       },
       "share.php?b=3"},
  };
  // Each post is read and answered before the next one leaves. The path has /w12 because SetUp
  // chose world 12, and action() cuts the form off before naid, where the common fields begin.
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(receive().action(), "/w12/ajax/" + expected);
    // No report follows these blank answers, or the next receive would read it in place of the
    // next action.
    answer("");
  }
  // Two values where reqBuild needs four: it throws. So does shortRequestByHashtable on a null,
  // which reqWWW above just drops. The zero in flight shows that neither call posted anything.
  EXPECT_THROW(LoomNet::reqBuild({1, 2}), std::out_of_range);
  EXPECT_THROW(LoomNet::shortRequestByHashtable("share.php", {{"a", nullptr}}), std::invalid_argument);
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

// The account lives on the server, not in a world: its three requests leave the world's address behind.
TEST_F(LoomNetTest, TheMakersAccountIsAskedAtTheServerWhateverWorldIsPlayed) {
  const std::pair<void (*)(), std::vector<std::string>> cases[] = {
      {[] { LoomNet::Register("a@b.c", "pw"); },
       {"act=signup", "email", "password", "m_iso", "m_manufacturer", "m_model", "m_language"}},
      {[] { LoomNet::Login("a@b.c", "pw"); },
       {"act=login", "email", "password", "udid", "m_iso", "m_manufacturer", "m_model", "m_language", "lang"}},
      {[] { LoomNet::ResetPassword("a@b.c"); },
       {"act=retrieve", "email", "udid", "m_iso", "m_manufacturer", "m_model", "m_language", "lang"}},
  };
  for (const auto& [send, expected] : cases) {
    send();
    const Post post = receive();
    // SetUp chose world 12, yet the path is /w and not /w12.
    EXPECT_EQ(post.path, "/w/ajax/torvaneId.php");
    const Form form = post.form();
    std::vector<std::string> own;
    // Collects the names up to naid in the order sent. Only act is compared with its value, as the
    // others depend on the device or merely repeat the arguments.
    for (const auto& [name, value] : form.fields()) {
      if (name == "naid") break;
      own.push_back(name == "act" ? name + "=" + value : name);
    }
    EXPECT_EQ(own, expected);
    answer("{}");
  }
}

TEST_F(LoomNetTest, EachFormTakesTheNextCounters) {
  LoomNet::initGameNumber(500);
  for (const char* number : {"500", "501"}) {
    ask();
    const Post post = receive();
    EXPECT_EQ(post.path, "/w/ajax/getServerTime.php");
    // Counts the fields of the outer form; gameNumber is read from post.form(), which opens the
    // data field if there is one.
    EXPECT_EQ(Form::parse(post.body).fields().size(), 15u);
    EXPECT_EQ(*post.form().find("gameNumber"), number);
    answer("{}");
  }
  // An answer without an "ok" field counts as a success; it takes "ok":false to make a refusal.
  EXPECT_EQ(heard, "okok");
}

TEST_F(LoomNetTest, FailuresReachACallerThatHearsLostAnswersAndAreReported) {
  // The status outweighs the body: "{}" is a success with 200 but NET_ERROR with 503. A refusal
  // without a code is heard as UNKNOWN, with an empty message.
  const std::tuple<const char*, int, std::string> cases[] = {
      {R"({"ok":false,"error_code":5,"msg":"No"})", 200, "5:No"},
      {R"({"ok":false})", 200, "UNKNOWN:"},
      {"{}", 503, "NET_ERROR:HTTP status 503"},
      {"", 200, "NET_ERROR:"},
      {"null", 200, "NET_ERROR:"},
  };
  for (const auto& [body, status, expected] : cases) {
    ask();
    receive();
    answer(body, status);
    EXPECT_EQ(std::exchange(heard, ""), expected);
    // The report follows each failure and must be read here, or the next round would take it for
    // its own request.
    const Form report = receive().form();
    EXPECT_EQ(*report.find("error_code") + ":" + *report.find("error_info"), expected);
    answer("{}");
  }
}

TEST_F(LoomNetTest, ErrorTextsAreFilledFromTheFeedbackAndNeverShowAKey) {
  Datas::Instance().loadPreStr();
  // With the debug mode on, each text would start with "code:" and the number, as checked further
  // down.
  const int debug = std::exchange(BuildSetting::DEBUG_MODE, 0);
  const auto text = [](const char* key) { return Datas::getArString(key); };
  // Fixes the clock for error 69, whose feedback is the time when the rest ends.
  GameMain::adjustUnixtime(1'000'000);
  const std::string later = std::to_string(GameMain::unixtime() + 90);
  const std::string earlier = std::to_string(GameMain::unixtime() - 5);
  // The feedback of error 4 has three parts: "3-2-500" is kind 3 (troops), id 2 (unit u2) and
  // amount 500. An unknown kind such as 9, a missing part or an empty feedback gives the general
  // text err_4z. For error 69 a time already past counts as 0 seconds left. A code without a text
  // of its own gives the default, whatever msg says.
  const std::tuple<const char*, const char*, std::string, std::string> cases[] = {
      {"4", "", "3-2-500", "Not enough Troops: you need 500 " + text("unitName.u2") + "."},
      {"4", "", "5-1-20", "Not enough Resources: you need 20 " + text("ResourceName.a1") + "."},
      {"4", "", "1-2-3", "You need " + text("buildingName.b2") + " at level 3."},
      {"4", "", "8-10005-2", "You need 2 of the item " + text("itemName.i10005") + "."},
      {"4", "", "9-1-1", text("Error.err_4z")},
      {"4", "", "3-2", text("Error.err_4z")},
      {"4", "", "", text("Error.err_4z")},
      {"103", "", "the gate is shut", "That cannot be done: the gate is shut"},
      {"219", "", "5 marches", "You have reached the limit of 5 marches."},
      {"69", "", later, "Your troops are resting. You can challenge again in " + Global::timeFormatStr(90) + "."},
      {"69", "", earlier, "Your troops are resting. You can challenge again in " + Global::timeFormatStr(0) + "."},
      {"9002", "ignored", "", "That cannot be done right now."},
      {"1234", "Whatever the realm says", "", text("Error.err_default")},
      {"", "", "", text("Error.err_default")},
  };
  for (const auto& [code, msg, feedback, expected] : cases)
    EXPECT_EQ(LoomNet::localError(code, msg, feedback), expected) << code << " " << feedback;

  BuildSetting::DEBUG_MODE = 1;
  EXPECT_EQ(LoomNet::localError("103", "", "x"), "code:103That cannot be done: x");
  // In debug mode the server's msg is shown for a code without a text, but a msg of nothing but
  // blanks still gives the default.
  EXPECT_EQ(LoomNet::localError("1234", " new ", ""), "code:1234Add new string to arstrings: new ");
  EXPECT_EQ(LoomNet::localError("1234", " ", ""), "code:1234" + text("Error.err_default"));
  BuildSetting::DEBUG_MODE = debug;
  GameMain::adjustUnixtime(0);
}

TEST_F(LoomNetTest, ABlankAnswerIsAFailureThoughNobodyWaitsForTheAnswer) {
  // Neither callback is given, so nothing but the report and the dialog can tell of the failure.
  LoomNet::shortRequest("getServerTime.php", {});
  receive();
  answer("");
  const Form report = receive().form();
  EXPECT_EQ(*report.find("url"), LoomNet::getBaseURL() + "getServerTime.php");
  EXPECT_EQ(*report.find("error_code"), LoomNet::NET_ERROR);
  EXPECT_TRUE(ErrorMgr::exists() && ErrorMgr::instance().IsShowError());  // The retry.
}

TEST_F(LoomNetTest, TimesOutAfterNinetySecondsOfFrames) {
  ask();
  receive();
  // 890 frames of 0.1 s make 89 s, just short of the limit; 20 more make 91 s. The second of slack
  // on each side keeps rounding in the sum of the frames from deciding the test.
  for (int i = 0; i < 890; ++i) frame(0.1);
  EXPECT_EQ(heard, "");
  for (int i = 0; i < 20; ++i) frame(0.1);
  // The caller gets the bare code with no message; that it was a timeout, and its limit, stand
  // only in the report.
  EXPECT_EQ(heard, "NET_ERROR:");
  EXPECT_EQ(*receive().form().find("error_info"), "NET_TIMEOUT (Limit:90s)");
}

TEST_F(LoomNetTest, ACallerHearsTheRealmsRefusalAloneAndALostAnswerGoesToTheRetry) {
  // The helper first loses the answer, which this callback must not hear, then taps "Retry" and
  // has the realm refuse. The plus turns the lambda into the function pointer that the helper
  // takes.
  EXPECT_EQ(refuseTheRetry(+[](ErrorFunc heard) { return heard; }), "5:No shown:false");
}

TEST_F(LoomNetTest, ACallerAfterTheRefusalDialogHearsTheRefusalOnceTheDialogIsUp) {
  // The return type is spelled out because afterRefusalDialog gives a type of its own, and the
  // pointer needs a function that returns ErrorFunc.
  EXPECT_EQ(refuseTheRetry(+[](ErrorFunc heard) -> ErrorFunc { return afterRefusalDialog(std::move(heard)); }),
            "5:No shown:true");
}

TEST_F(LoomNetTest, TheRealmsCallForAReloadIsShownThoughTheCallerHearsIt) {
  Datas::Instance().loadPreStr();
  LoomNet::reqServerTime([this](const Hash&) { heard += "ok"; },
                         [this](const std::string&, const std::string& code) {
                           // Notes whether the dialog is up at the moment of the call. For code 5
                           // a plain callback like this one finds none; for code 1 it does.
                           heard += fmt::format("{} shown:{}", code, ErrorMgr::instance().IsShowError());
                         });
  receive();
  answer(R"({"ok":false,"error_code":"1"})");
  EXPECT_EQ(heard, "1 shown:true");
  EXPECT_EQ(*receive().form().find("error_code"), "1");
  answer("{}");
}

TEST_F(LoomNetTest, ACallerThatHearsLostAnswersGetsNoRetry) {
  Datas::Instance().loadPreStr();
  ask();
  receive();
  answer("");
  EXPECT_EQ(heard, "NET_ERROR:");
  EXPECT_FALSE(ErrorMgr::instance().IsShowError());
  // The report is a request too, so it has to be answered before the count below can show that no
  // retry left.
  receive();  // the report
  answer("{}");
  settle();
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(LoomNetTest, WhereNoRetryCanShowTheCallerHearsTheLostAnswer) {
  Datas::Instance().loadPreStr();
  // The test rests on this: for an endpoint without the network dialog, even a plain callback
  // hears NET_ERROR, since nothing else would tell the player.
  ASSERT_FALSE(endpoints::needShowNetErrorDlg("getPlayerStatus.php"));
  LoomNet::shortRequest(
      "getPlayerStatus.php", {}, [this](const Hash&) { heard += "ok"; },
      [this](const std::string&, const std::string& code) { heard += code; });
  receive();
  answer("");
  EXPECT_EQ(heard, "NET_ERROR");
  EXPECT_FALSE(ErrorMgr::instance().IsShowError());
}

TEST_F(LoomNetTest, TheLockScreenSwallowsAllButTheJewelRequest) {
  PopupMgr::Instance().SetisLockScreen(true);
  ask();
  LoomNet::reqWWW("gearJewel.php", {}, {}, [this](const auto&, const auto& code) { heard += code; });
  // ask() would have added "ok" or a code with a colon, so it was dropped without a word. The
  // jewel request is not posted either, but its caller is told code 2.
  EXPECT_EQ(heard, "2");
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(LoomNetTest, AListenerHearsOneRequest) {
  LoomNet::RegistNetCallbackListener("getServerTime.php", [this](bool ok, const Hash&) { heard += ok ? "+" : "-"; });
  for (int i = 0; i < 2; ++i) {
    ask();
    receive();
    answer("{}");
  }
  // The listener is called ahead of the request's own callback, and is gone by the second answer.
  EXPECT_EQ(heard, "+okok");
}

TEST_F(LoomNetTest, TheClockMovesUpToTheTimeOfAnAnswerItTrailsAndNeverBack) {
  // The realm answered in its second 1,000,001, which the game's clock had not reached yet; a later answer that
  // was written before the clock's time leaves it, and so does one that tells no time.
  const std::pair<const char*, std::int64_t> cases[] = {
      {R"({"ok":true,"resmicrotime":1000001.6})", 1'000'001},
      {R"({"ok":false,"error_code":5,"msg":"No","resmicrotime":1000003})", 1'000'003},
      {R"({"ok":true,"resmicrotime":999990})", 1'000'000},
      {R"({"ok":true})", 1'000'000},
  };
  for (const auto& [body, clock] : cases) {
    // Each round sets the clock anew, as the one before may have moved it.
    GameMain::adjustUnixtime(1'000'000);
    ask();
    receive();
    answer(body);
    EXPECT_EQ(GameMain::unixtime(), clock) << body;
    if (const std::string_view text = body; text.find("false") != text.npos) {
      receive();  // the report
      answer("{}");
    }
  }
  GameMain::adjustUnixtime(0);
}

// The realm takes the posts in turn: an answer to an earlier post knows less than one to a later.
TEST_F(LoomNetTest, AnAnswerTellsThePlaceOfItsPostAmongTheGamesPosts) {
  std::vector<std::uint64_t> turns;
  for (int i = 0; i < 2; ++i) {
    // The turn is read inside the callback, while the answer is being handled; afterwards
    // answerTurn() is 0 again, as the last line checks.
    LoomNet::reqServerTime([&](const Hash&) { turns.push_back(LoomNet::answerTurn()); },
                           hearingLostAnswers([](const std::string&, const std::string&) {}));
    receive();
    answer(R"({"ok":true})");
  }
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_GT(turns[0], 0u);
  EXPECT_GT(turns[1], turns[0]);
  EXPECT_EQ(LoomNet::answerTurn(), 0u);
}

// A retry posts the bytes of a post whose answer was lost. The realm answers it as it answered that post, if it took
// it: an answer made before one that the game read meanwhile belongs at the first post's place; a later one may be
// the realm's first taking of it, at the retry's own place.
TEST_F(LoomNetTest, ARetrysAnswerMadeBeforeAnotherReadMeanwhileTellsThePlaceOfTheFirstPost) {
  // The realm's time may carry a fraction, which tells two answers of one second apart.
  const struct {
    const char* retried;
    const char* between;
    bool isFirstPlace;
  } cases[] = {
      {R"({"ok":true,"resmicrotime":1000001})", "1000003", true},
      {R"({"ok":true,"resmicrotime":1000005})", "1000003", false},
      {R"({"ok":true})", "1000003", false},
      // The game keeps the latest time that it heard, so these come later than all of the above.
      {R"({"ok":true,"resmicrotime":1000007.25})", "1000007.75", true},
      {R"({"ok":true,"resmicrotime":"1000008.250000"})", "1000008.75", true},
      {R"({"ok":true,"resmicrotime":1000009.75})", "1000009.25", false},
  };
  for (const auto& [retried, heardBetween, isFirstPlace] : cases) {
    std::vector<std::uint64_t> turns;
    // The turns are noted in the order the answers are read: 0 is the request before the lost one,
    // 1 the one sent while the dialog is open, 2 the retry, 3 the one after it.
    const auto note = [&](const Hash&) { turns.push_back(LoomNet::answerTurn()); };
    const auto between = [&] {
      LoomNet::reqServerTime(note, hearingLostAnswers([](const std::string&, const std::string&) {}));
      receive();
      answer(fmt::format(R"({{"ok":true,"resmicrotime":{}}})", heardBetween));
    };
    between();
    Datas::Instance().loadPreStr();
    // Given no error callback, so that the lost answer opens the retry dialog.
    LoomNet::reqServerTime(note);
    const Post lost = receive();
    answer("");
    receive();  // the report
    answer("{}");
    between();
    ErrorMgr::instance().OnBackButton();  // "Retry"
    settle();
    EXPECT_EQ(receive().body, lost.body);
    answer(retried);
    between();
    ASSERT_EQ(turns.size(), 4u) << retried;
    // The first post came after the first of the others and before the second; the retry after both.
    EXPECT_EQ(turns[2] > turns[0] && turns[2] < turns[1], isFirstPlace) << retried;
    EXPECT_EQ(turns[2] > turns[1] && turns[2] < turns[3], !isFirstPlace) << retried;
  }
}

TEST_F(LoomNetTest, TheFirstTutorialLetsOnlyItsOwnListThrough) {
  ServiceLocator::RegisterFteMgr(std::make_shared<FTEMgr>());
  ServiceLocator::EnableFteMgr(true);
  // Both the build and the report are dropped during the tutorial, while the request for the
  // server's time below goes out.
  LoomNet::reqBuild({1, 2, 3, 4});
  LoomNet::reportErrorToServer("updateSeed.php", {}, "5", "refused", false);
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
  ask();
  EXPECT_EQ(engine::WebRequest::inFlight(), 1);
  // The locator is static and TearDown does not touch it; a tutorial left in place would hold back
  // the requests of later tests.
  ServiceLocator::RegisterFteMgr(nullptr);
  ServiceLocator::EnableFteMgr(false);
}

TEST_F(LoomNetTest, AFeatureTutorialsFinishLeavesOnlyOnceItsLastStepIsAnswered) {
  // The game's root has to exist, or the answers to these requests would not be handled.
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  NewFteMgr tutorials;
  tutorials.LoomNetReqFteStepFinish(10101, 2, true);
  EXPECT_THAT(receive().action(), HasSubstr("act=progress"));
  // However long the server takes over the step, the finish waits for it.
  for (int frames = 0; frames < 30; ++frames) frame(0.1);
  engine::WebRequest::pump();
  // The one request in flight is the step itself, so the finish has not been sent.
  EXPECT_EQ(engine::WebRequest::inFlight(), 1);
  // Unlike the plain answers above, the answer to this request is enciphered before it is sent.
  answer(Envelope::current().DESEnCode(R"({"ok":true,"succ":1})"));
  EXPECT_THAT(receive().action(), HasSubstr("act=finish"));
  answer(Envelope::current().DESEnCode(R"({"ok":true,"succ":1})"));
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);

  // A step that is not the last sends nothing after its answer.
  tutorials.LoomNetReqFteStepFinish(10101, 1);
  receive();
  answer(Envelope::current().DESEnCode(R"({"ok":true,"succ":1})"));
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(LoomNetTest, AChaptersHistoryFillsTheChapterThatAskedThoughTheCampaignDroppedItMeanwhile) {
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  auto chapter = makeShared<PVEChapter>(JSONParse::Parse(R"({"attributes": {"id": 4, "group": 1}, "maps": {"1":
      {"attributes": {"id": 4001}, "levels": {"1": {"id": 4001001, "type": "normal"}}}}})"),
                                        CampaignType::Normal);
  // The callback holds the chapter weakly, so it does not keep it alive itself. Once the test lets
  // go below, merged can only become true if the request holds the chapter until its answer.
  std::weak_ptr<PVEChapter> asked = chapter;
  bool merged = false;
  chapter->CheckPastPveData(4, CampaignType::Normal, [&] {
    const auto held = asked.lock();
    merged = held && held->hasSyncHistory && !held->getMapbyId(4001)->locked;
  });
  chapter = nullptr;  // as a rebuild of the campaign replaces its chapters
  EXPECT_THAT(receive().action(), HasSubstr("pastCampaign.php?chapterId=4"));
  const std::string history =
      R"({"ok": true, "chapterId": 4, "level_data": {"4001": {"4001001": {"wincnt": 0}}}, "map_data": {},
      "map_keys": {"mid": 4001, "collected_keys": 0, "activated": 0}})";
  // The endpoint decides whether the game deciphers an answer, so the reply is made in the form it
  // will be read in.
  answer(endpoints::UnneedDecryption("pastCampaign.php") ? history : Envelope::current().DESEnCode(history));
  EXPECT_TRUE(merged);
  // TearDown does not clear the campaign manager, so the test does it.
  PVEManager::Clear();
}

}  // namespace
}  // namespace vellgard
