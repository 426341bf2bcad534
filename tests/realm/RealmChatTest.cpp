/*
 * Drives the realm through its HTTP chat forms and through its binary chat socket, then checks
 * what each player is told. The tests arrange players by editing their seeds inside transact, send
 * forms or hand-built frames, and compare the polled lines or the decoded frames with what the
 * realm should have passed on. A socket frame is a four-byte length followed by a PBPacket
 * envelope whose Data holds the message itself; chatLines and pairsOf undo those layers. To show
 * that a line was withheld, the socket tests send something permitted after it and require that to
 * be the first thing heard.
 */
#include <gmock/gmock.h>

#include "net/socket/Frame.h"
#include "realm/Feature.h"
#include "realm/features/Chat.h"
#include "realm/server/SocketServer.h"
#include "tests/realm/RealmClient.h"
#include "tests/realm/SocketPeer.h"

// The realm's chat, polled and over its socket: who may say what, and who reads it.
namespace realm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RealmChat = RealmClient;

/// Two rulers signed up on the realm's chat socket: one who speaks and one who listens.
struct Talk {
  // Both sign up here, before a test sends its first line, so that a line from the speaker finds
  // the listener already on the socket.
  Talk(int port, int speakerId, int listenerId) : speaker(port), listener(port) {
    speaker.signUp(speakerId);
    listener.signUp(listenerId);
  }
  Peer speaker, listener;
};

TEST_F(RealmChat, KeepsChatToItsRulesAndShowsEachLineToItsReaders) {
  const int second = signUp("two");
  // An established ruler leads an alliance of his own; this one leaves it, to talk from outside any.
  ASSERT_EQ(post("allianceLeave.php", "mobileid=one")["ok"], true);
  // The chat's forms travel unencrypted.
  const auto chat = [&](const std::string& endpoint, const std::string& fields) {
    // The last argument leaves the form unencrypted, though it still goes out with the signing
    // key.
    return send(endpoint, envelopeOf(fields, content_.key("signingKey"), false));
  };
  std::string secondName;
  realm_->console().transact([&](World& world) {
    secondName = world.player(second).name();
    // The whisper below is addressed by this lower-cased name and must still find its recipient,
    // so the realm has to match names whatever their case. The lambda takes an unsigned char
    // because std::tolower is undefined for a negative char.
    std::ranges::transform(secondName, secondName.begin(), [](unsigned char c) { return std::tolower(c); });
    // Both need a title high enough to chat. The test sees 12 accepted here and 9 refused at its
    // end, so the threshold lies above 9 and no higher than 12.
    for (const int id : {playerId_, second}) world.player(id).seed()["player"]["title"] = 12;
  });
  const Json said = chat("sendChat.php", "mobileid=one&ctype=1&comment=hello");
  ASSERT_EQ(said["ok"], true) << said.dump();
  const Json whisper = chat("sendChat.php", "mobileid=one&ctype=3&name=" + secondName + "&comment=psst");
  ASSERT_TRUE(whisper.contains("data")) << whisper.dump();
  EXPECT_EQ(whisper["data"]["recipientId"], std::to_string(second));
  // A whisper to an unknown name is not answered like the refusals below: the reply still has its
  // data, with an empty recipientId. The socket reports the same case as an error with code 9802.
  EXPECT_EQ(chat("sendChat.php", "mobileid=one&ctype=3&name=nobody&comment=psst")["data"]["recipientId"], "");
  EXPECT_EQ(chat("sendChat.php", "mobileid=one&ctype=1&comment=")["ok"], false);
  EXPECT_EQ(chat("sendChat.php", "mobileid=one&ctype=2&comment=tonobody")["ok"], false) << "in no alliance";
  // One character over the limit: the last test of the chat relays a line of 140.
  EXPECT_EQ(chat("sendChat.php", "mobileid=one&ctype=1&comment=" + std::string(141, 'a'))["ok"], false);

  const auto poll = [&](const std::string& device) {
    // A failed check here must be an EXPECT, since ASSERT returns without a value and cannot stand
    // in a lambda that returns one. The empty object as fallback lets the caller's own assertions
    // report the missing lines.
    const Json answer = chat("getChat.php", "mobileid=" + device + "&ctype=1");
    EXPECT_TRUE(answer.contains("data")) << answer.dump();
    return answer.value("data", Json::object());
  };
  const Json heard = poll("two");
  ASSERT_EQ(heard["newChats"]["1"].size(), 1u);
  // A polled line is an array: index 3 holds the text and index 4 the author's id as a string. The
  // lists are keyed by channel, and asking with ctype=1 brings the whispers of channel 3 as well.
  EXPECT_EQ(heard["newChats"]["1"][0][3], "hello");
  EXPECT_EQ(heard["newChats"]["1"][0][4], std::to_string(playerId_));
  ASSERT_EQ(heard["newChats"]["3"].size(), 1u);
  EXPECT_EQ(heard["newChats"]["3"][0][3], "psst");
  // A client asking for the first time holds none of its ruler's lines; later his own are his client's to show.
  const Json first = poll("one");
  ASSERT_EQ(first["newChats"]["1"].size(), 1u);
  EXPECT_EQ(first["newChats"]["1"][0][3], "hello");
  EXPECT_TRUE(first["newChats"]["3"].empty()) << "his own whisper would read as one written to him";
  // What marks this as a later request is that the curNewest fields are present, even at 0. The
  // first poll left them out and got "hello" back; this one must not, or the client would show its
  // ruler's line twice.
  const Json later = chat("getChat.php", "mobileid=one&ctype=1&curNewest1=0&curNewest3=0");
  EXPECT_TRUE(later["data"]["newChats"]["1"].empty()) << later.dump();

  realm_->console().transact([&](World& world) { world.player(playerId_).seed()["player"]["title"] = 9; });
  EXPECT_EQ(chat("sendChat.php", "mobileid=one&ctype=1&comment=early")["ok"], false);
}

TEST_F(RealmChat, TakesAPlayersTagOnlyOnAnAnswerOrABossInvitationToHisAlliance) {
  const auto chat = [&](const std::string& fields) {
    return send("sendChat.php", envelopeOf("mobileid=one&" + fields, content_.key("signingKey"), false))["ok"];
  };
  // With the title high enough, a refusal below can only come from the tag and its channel, not
  // from the rule on titles.
  realm_->console().transact([&](World& world) { world.player(playerId_).seed()["player"]["title"] = 12; });
  // An established ruler leads an alliance of his own.
  EXPECT_EQ(chat("ctype=2&comment=on+my+way&additionalInfo=alc_rq_answer"), true);
  // A plus sign in a form field stands for a space, so the answer above reads "on my way"; this
  // invitation has none and arrives as written.
  EXPECT_EQ(chat("ctype=2&comment=101:3:bossName.b1&additionalInfo=alliance_boss"), true);
  // The world would read the first under the alliance's name, and the second is the realm's own call for help.
  EXPECT_EQ(chat("ctype=1&comment=free+gems&additionalInfo=alc_rq_answer"), false);
  EXPECT_EQ(chat("ctype=2&comment=1:1:1:1:1&additionalInfo=hConfirm"), false);
  // The same text on the same channel is accepted without a tag in the test above, so here the tag
  // alone causes the refusal.
  EXPECT_EQ(chat("ctype=1&comment=hello&additionalInfo=rule"), false);
}

/// The chat lines in some frames, as the realm relays them.
std::vector<Json> chatLines(const std::string& frames) {
  // The input must start at a frame boundary. An empty string gives an empty list, so a caller's
  // at(0) throws and fails the test instead of reading a line that never came.
  std::vector<Json> lines;
  for (std::size_t at = 0; at + 4 <= frames.size();) {
    std::size_t length = 0;
    // The length is big-endian: the bytes 00 00 01 02 give 1 * 256 + 2 = 258. Without the cast, a
    // byte of 0x80 or more could be a negative char, and its sign bits would overwrite the bytes
    // already gathered.
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(frames[at + i]);
    const Json envelope = packets::decode("PBPacket", frames.substr(at + 4, length));
    lines.push_back(packets::decode("wrs_chat.chatinfo", text(realm::at(envelope, "Data"))));
    // The length counts the envelope only, so the four bytes of the prefix are added to reach the
    // next frame.
    at += 4 + length;
  }
  return lines;
}

/// The extra pairs of a relayed chat line, by key.
std::map<std::string, std::string> pairsOf(const Json& line) {
  // If a key occurs twice, emplace keeps the first value. A line with no extattr yields an empty
  // map, on which the callers' at() throws.
  std::map<std::string, std::string> pairs;
  for (const Json& pair : line.value("extattr", Json::array()))
    pairs.emplace(pair.value("key", ""), pair.value("val", ""));
  return pairs;
}

TEST_F(RealmChat, RelaysChatOnlyFromItsSenderAndToItsReadersUnderWhatTheRealmKnowsOfHim) {
  const int second = signUp("two");
  const int third = signUp("three");
  const int port = realm_->console().sockets().chatPort();
  Peer speaker(port), listener(port), bystander(port), vandal(port);
  speaker.signUp(playerId_);
  listener.signUp(second);
  bystander.signUp(third);
  std::string secondName, ownName, ownAlliance;
  int ownRace = 0;
  Amount ownOffice = 0;
  realm_->console().transact([&](World& world) {
    secondName = world.player(second).name();
    ownName = world.player(playerId_).name();
    ownRace = world.player(playerId_).race();
    ownOffice = realm::integer(world.player(playerId_).seed(), "player.officerType");
    world.player(playerId_).seed()["gloryIcons"] = {{"a", "glory_vanguard"}, {"b", "glory_knight"}};
    const Json& seed = world.player(playerId_).seed();
    // The names are keyed by the letter a and the alliance's id, so alliance 7 is read from
    // "allianceNames.a7".
    ownAlliance = realm::at(seed, "allianceNames.a" + std::to_string(realm::integer(seed, "player.allianceId")))
                      .get<std::string>();
  });
  ASSERT_FALSE(ownAlliance.empty()) << "an established ruler leads an alliance";
  // The lines below claim the title 5. If the speaker really held that office, the check on the
  // title could not tell the claim from the truth.
  ASSERT_NE(ownOffice, 5);
  // Each line claims another name, race, rank and alliance than the speaker's own.
  const auto line = [](int sender, const std::string& type, const std::string& to, const std::string& text) {
    Json pairs = Json::array({{{"key", "type"}, {"val", type}},
                              {{"key", "privateuserName"}, {"val", to}},
                              {{"key", "race"}, {"val", "7"}},
                              {{"key", "title"}, {"val", "5"}},
                              {{"key", "allianceName"}, {"val", "The Crown"}},
                              {{"key", "allianceID"}, {"val", "99"}}});
    Json message{{"senderid", sender}, {"sendernick", "Somebody Else"}, {"msg", text}, {"extattr", pairs}};
    return packets::frame(packets::ChatLine, packets::encode("wrs_chat.chatinfo", message));
  };
  // The first two lines must vanish: one names another player as its sender, and one has a type
  // that the realm keeps for its own prizes. They go first on purpose, because if either were
  // relayed, it would reach the listener ahead of "Psst" and fail the checks.
  speaker.send(line(third, "globle", "", "Forged") + line(playerId_, "award", "", "Free gems") +
               line(playerId_, "whisper", secondName, "Psst") + line(playerId_, "globle", "", "Hail"));

  const Json whispered = chatLines(listener.receiveFrame()).at(0);
  const Json shouted = chatLines(listener.receiveFrame()).at(0);
  // The bystander's first frame must equal the public line in full, so neither the whisper nor the
  // forged lines came to him before it.
  EXPECT_EQ(chatLines(bystander.receiveFrame()).at(0), shouted) << "a whisper reaches only its recipient";
  EXPECT_EQ(whispered["msg"], "Psst");
  EXPECT_EQ(whispered["receiverid"], second);
  EXPECT_EQ(shouted["msg"], "Hail");
  for (const Json& heard : {whispered, shouted}) {
    EXPECT_EQ(heard["senderid"], playerId_);
    EXPECT_EQ(heard["sendernick"], ownName);
    const auto pairs = pairsOf(heard);
    EXPECT_EQ(pairs.at("race"), std::to_string(ownRace));
    EXPECT_EQ(pairs.at("allianceName"), ownAlliance);
    EXPECT_EQ(pairs.at("gloryBadge"), "glory_knight") << "the last badge of the seed comes first";
    EXPECT_EQ(pairs.at("gloryBadge2"), "glory_vanguard");
    EXPECT_NE(pairs.at("allianceID"), "99");
    // Only offices 1 to 5 are shown as a title, and others become 0: an office of 3 gives "3",
    // while 6, an ordinary member's, gives "0".
    EXPECT_EQ(pairs.at("title"), std::to_string(ownOffice >= 1 && ownOffice <= 5 ? ownOffice : 0));
  }
  // Read as a length, these bytes announce a frame of 4,294,967,295 bytes. This peer never signed
  // up, and it must get nothing back.
  vandal.send("\xFF\xFF\xFF\xFF");
  EXPECT_EQ(vandal.receive(1), "");
}

TEST_F(RealmChat, AFrameOrALineCutShortEndsOnlyItsOwnConnection) {
  // The garbler and the cutter sign up as the same player as the speaker. The speaker's later line
  // therefore also shows that the loss of one connection does not silence the player's others.
  const int second = signUp("two");
  const int port = realm_->console().sockets().chatPort();
  Peer speaker(port), listener(port), garbler(port);
  speaker.signUp(playerId_);
  listener.signUp(second);
  garbler.signUp(playerId_);
  const auto payloadOf = [&](const std::string& text) {
    const Json pairs = Json::array({{{"key", "type"}, {"val", "globle"}}});
    return packets::encode("wrs_chat.chatinfo", {{"senderid", playerId_}, {"msg", text}, {"extattr", pairs}});
  };
  {
    Peer cutter(port);
    cutter.signUp(playerId_);
    const std::string whole = packets::frame(packets::ChatLine, payloadOf("Unfinished"));
    // The length in front still promises three bytes more than are sent, so the realm is left
    // waiting for the rest when the block ends and the peer goes away.
    cutter.send(whole.substr(0, whole.size() - 3));
  }
  // The frame's length holds, but the line inside it ends within its last pair.
  const std::string cut = payloadOf("Garbled");
  garbler.send(packets::frame(packets::ChatLine, cut.substr(0, cut.size() - 1)));
  // Waiting for the garbler's end before the speaker talks makes sure that the broken line has
  // been dealt with, so that "Hail" is a fair test of what the listener hears first.
  EXPECT_EQ(garbler.receive(1), "") << "cut off";
  speaker.send(packets::frame(packets::ChatLine, payloadOf("Hail")));
  EXPECT_EQ(chatLines(listener.receiveFrame()).at(0)["msg"], "Hail") << "the first line that the listener hears";
  EXPECT_THAT(problems(), testing::Contains(HasSubstr("wrs_chat.chatinfo")));
}

TEST_F(RealmChat, RelaysAnAllianceLineToItsMembersAsTheyAreNowAndAnOfficersLineOnlyToOfficers) {
  const int member = signUp("two");
  const int former = signUp("three");
  Amount alliance = 0;
  const auto enrol = [&](World& world, int id, bool in) {
    // Membership is kept in two places, the alliance's own list and the player's seed, and both
    // must change together. The key is built from the captured alliance id, so that must be set
    // before the first call.
    Json& members = world.shared("alliances")["list"]["a" + std::to_string(alliance)]["members"];
    world.player(id).seed()["player"]["allianceId"] = in ? alliance : 0;
    world.player(id).seed()["player"]["officerType"] = in ? 6 : 0;
    if (in)
      members[std::to_string(id)] = {{"type", 6}};
    else
      members.erase(std::to_string(id));
  };
  realm_->console().transact([&](World& world) {
    world.player(playerId_).seed()["player"]["title"] = 12;
    // This has to come before the loop, which enrols both players under the id read here.
    alliance = integer(world.player(playerId_).seed(), "player.allianceId");
    for (const int id : {member, former}) enrol(world, id, true);
  });
  ASSERT_NE(alliance, 0) << "an established ruler leads an alliance";
  const int port = realm_->console().sockets().chatPort();
  Peer leader(port), ally(port), leaver(port);
  leader.signUp(playerId_);
  ally.signUp(member);
  leaver.signUp(former);
  // He leaves after signing up on the socket, and his client never signs up again.
  realm_->console().transact([&](World& world) { enrol(world, former, false); });
  const auto line = [](int sender, const std::string& type, const std::string& text) {
    const Json pairs = Json::array({{{"key", "type"}, {"val", type}}});
    return packets::frame(
        packets::ChatLine,
        packets::encode("wrs_chat.chatinfo", {{"senderid", sender}, {"msg", text}, {"extattr", pairs}}));
  };
  // The officers' line goes first. If it leaked to the ally, it would be the first frame he
  // receives; in the other order, his first frame would prove nothing.
  leader.send(line(playerId_, "officer", "for officers") + line(playerId_, "alliance", "for all"));
  const Json heard = chatLines(ally.receiveFrame()).at(0);
  EXPECT_EQ(heard["msg"], "for all") << "a member holds no office";
  EXPECT_EQ(heard["channelid"], alliance);
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  // The ally has heard the line by now, so the relay has taken place. Had the leaver been sent it
  // too, its bytes would stand before the echo and the comparison would fail.
  leaver.send(heartbeat);
  EXPECT_EQ(leaver.receive(heartbeat.size()), heartbeat) << "nothing of the alliance he left";
}

TEST_F(RealmChat, TurnsAwayAPrivateLineToAPlayerWhoIgnoresItsAuthorOverEitherChat) {
  const int second = signUp("two");
  std::string secondName;
  realm_->console().transact([&](World& world) {
    secondName = world.player(second).name();
    for (const int id : {playerId_, second}) world.player(id).seed()["player"]["title"] = 12;
  });
  const auto chat = [&](const std::string& endpoint, const std::string& fields) {
    return send(endpoint, envelopeOf(fields, content_.key("signingKey"), false));
  };
  // With after left at 0, the whole history is asked for, as ids of lines are above that.
  const auto history = [&](const std::string& device, int partner, int after = 0) {
    return post("privatechat.php",
                fmt::format("mobileid={}&type=detail&userId={}&lastChatId={}", device, partner, after));
  };
  ASSERT_EQ(chat("sendChat.php", "mobileid=one&ctype=3&name=" + secondName + "&comment=first")["ok"], true);
  ASSERT_EQ(chat("sendChat.php", "mobileid=one&ctype=3&name=" + secondName + "&comment=second")["ok"], true);
  ASSERT_EQ(chat("sendChat.php", "mobileid=two&ctype=3&name=" + std::string("warden1001") + "&comment=back")["ok"],
            true);

  // The history holds what the partner wrote to the asker, after the newest line that the asker names.
  const Json told = history("two", playerId_);
  ASSERT_EQ(told["ok"], true) << told.dump();
  ASSERT_EQ(told["data"].size(), 2u);
  std::vector<std::string> texts;
  Amount firstId = 0;
  // The data is an object keyed by the line's id, with the text at index 0 of each entry. The
  // first key met is kept, with 0 meaning that none is set yet, to serve as the cursor below.
  for (const auto& [id, entry] : told["data"].items()) {
    texts.push_back(entry.at(0));
    if (firstId == 0) firstId = std::stoll(id);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
  // Two lines were written to this player; asking after the id of one leaves the other.
  EXPECT_EQ(history("two", playerId_, firstId)["data"].size(), 1u);
  // Of the three whispers, only "back" was written to this player. His own two are not part of
  // what he is given.
  EXPECT_EQ(history("one", second)["data"].size(), 1u);
  EXPECT_TRUE(history("one", 99999)["data"].empty()) << "nobody has that id";
  const auto report = [&](int userId) {
    return post("reportUserComments.php", fmt::format("mobileid=one&userId={}&ctype=0&chatId=0", userId));
  };
  EXPECT_EQ(report(second)["ok"], true);
  EXPECT_EQ(report(playerId_)["ok"], false) << "nobody reports himself";
  EXPECT_EQ(report(99999)["ok"], false);

  // It is the reader who ignores the author, so the refusal that follows falls on the author's
  // next whisper.
  ASSERT_EQ(post("ignore.php", fmt::format("mobileid=two&set=1&ignoreId={}", playerId_))["ok"], true);
  const Json refused = chat("sendChat.php", "mobileid=one&ctype=3&name=" + secondName + "&comment=third");
  EXPECT_EQ(refused["ok"], false);
  // The form's answer carries the code as a string, while the socket's error message below carries
  // the same 9801 as a number.
  EXPECT_EQ(refused["error_code"], "9801");
  EXPECT_TRUE(history("two", playerId_)["data"].empty()) << "nor does he read what came before";

  Talk talk(realm_->console().sockets().chatPort(), playerId_, second);
  Peer &speaker = talk.speaker, &listener = talk.listener;
  const Json pairs =
      Json::array({{{"key", "type"}, {"val", "whisper"}}, {{"key", "privateuserName"}, {"val", secondName}}});
  speaker.send(packets::frame(
      packets::ChatLine,
      packets::encode("wrs_chat.chatinfo",
                      {{"senderid", playerId_}, {"sendernick", ""}, {"msg", "psst"}, {"extattr", pairs}})));
  const std::string notice = speaker.receiveFrame();
  // Decoding starts after the four bytes of the length. The Opcode tells an error from a chat
  // line, and has to be checked before Data is read as a wrs_nerror.nerror.
  const Json envelope = packets::decode("PBPacket", notice.substr(4));
  EXPECT_EQ(realm::integer(envelope, "Opcode"), packets::Error);
  const Json error = packets::decode("wrs_nerror.nerror", text(realm::at(envelope, "Data")));
  EXPECT_EQ(error["code"], 9801);
  EXPECT_EQ(error["chatmsg"], 1) << "the sender's chat tells him";
  const Json toNobody =
      Json::array({{{"key", "type"}, {"val", "whisper"}}, {{"key", "privateuserName"}, {"val", "nobody"}}});
  speaker.send(packets::frame(
      packets::ChatLine,
      packets::encode("wrs_chat.chatinfo",
                      {{"senderid", playerId_}, {"sendernick", ""}, {"msg", "hello?"}, {"extattr", toNobody}})));
  const Json unknown = packets::decode("PBPacket", speaker.receiveFrame().substr(4));
  EXPECT_EQ(packets::decode("wrs_nerror.nerror", text(realm::at(unknown, "Data")))["code"], 9802);
  // The listener hears only his own heartbeat's echo: the line went nowhere.
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  // Both refusals have reached the speaker by now, so a whisper relayed by mistake would be ahead
  // of this echo in the listener's stream.
  listener.send(heartbeat);
  EXPECT_EQ(listener.receive(heartbeat.size()), heartbeat);
}

TEST_F(RealmChat, RelaysARenameOnlyFromItsPlayerAndUnderTheNameThatTheRealmHolds) {
  const int second = signUp("two");
  Talk talk(realm_->console().sockets().chatPort(), playerId_, second);
  Peer &speaker = talk.speaker, &listener = talk.listener;
  std::string ownName;
  realm_->console().transact([&](World& world) { ownName = world.player(playerId_).name(); });
  const auto rename = [](int player, const std::string& nick) {
    return packets::frame(packets::Rename, packets::encode("wrs_rename.rename",
                                                           Json{{"playerid", player}, {"nick", nick}, {"realmid", 1}}));
  };
  // Only the size of this frame is used. It tells how many bytes to read for a notice that carries
  // the player's true name.
  const std::string heard = rename(playerId_, ownName);
  // The forged notice about the other player goes first, so if it were passed on, it would be what
  // the listener reads. The second is about the speaker himself and is relayed, but with his
  // stored name in place of "Somebody Else".
  speaker.send(rename(second, "Forged") + rename(playerId_, "Somebody Else"));
  const std::string frames = listener.receive(heard.size());
  ASSERT_EQ(frames.size(), heard.size());
  const Json envelope = packets::decode("PBPacket", frames.substr(4));
  const Json notice = packets::decode("wrs_rename.rename", text(realm::at(envelope, "Data")));
  // A notice that named the other player would rename him, in every listener's chat, to the speaker's name.
  EXPECT_EQ(notice["playerid"], playerId_);
  EXPECT_EQ(notice["nick"], ownName);
}

TEST_F(RealmChat, TellsTheWorldOfANoticeAsALineOfNobodysThatTheClientMarksAsSuch) {
  realm_->console().transact([](World& world) { addChatNotice(world, "Mira:10030:Chat.WheelGame"); });
  const Json answer = send("getChat.php", envelopeOf("mobileid=one&ctype=1", content_.key("signingKey"), false));
  const Json& lines = answer["data"]["newChats"]["1"];
  // The notice is searched for by its text, so the test does not depend on its place among the
  // channel's lines. The assertion below guards the iterator before it is dereferenced.
  const auto notice =
      std::ranges::find_if(lines, [](const Json& line) { return line[3] == "Mira:10030:Chat.WheelGame"; });
  ASSERT_NE(notice, lines.end()) << answer.dump();
  // An author of "0" stands for nobody in a polled line; over the socket, the same kind of notice
  // has a senderid of -1.
  EXPECT_EQ((*notice)[4], "0");
  EXPECT_EQ((*notice)[5], 1);
}

TEST_F(RealmChat, OverTheChatSocketTellsTheRealmsOwnLinesAtOnceToThoseWhoMayReadThem) {
  const int ally = signUp("two");
  const int stranger = signUp("three");
  const int port = realm_->console().sockets().chatPort();
  Peer caller(port), listener(port), outsider(port);
  caller.signUp(playerId_);
  listener.signUp(ally);
  outsider.signUp(stranger);
  std::string callerName;
  realm_->console().transact([&](World& world) {
    world.shared("settings")["chatSocket"] = 1;
    callerName = world.player(playerId_).name();
    const Amount alliance = realm::integer(world.player(playerId_).seed(), "player.allianceId");
    // The ally is entered both in the alliance's list and in his own seed, so that he counts as a
    // reader of the call. The stranger is left out of both.
    world.shared("alliances")["list"]["a" + std::to_string(alliance)]["members"][std::to_string(ally)] = {{"type", 6}};
    world.player(ally).seed()["player"]["allianceId"] = alliance;
    // The call is added before the notice, and the listener must hear them in that order. The
    // other two are expected to hear the notice as their first frame, which shows that the call
    // passed them by.
    addChatLine(world, world.player(playerId_),
                {.channel = 4,
                 .text = "resources",
                 .fromGame = true,
                 .fields = {{"fromCityName", "Ravensby"},
                            {"fromCityXCoord", 417},
                            {"fromCityYCoord", 405},
                            {"requestType", 1},
                            {"gold", 5000},
                            {"resource1", 2000}}});
    addChatNotice(world, "Mira:10030:Chat.WheelGame");
  });
  const Json call = chatLines(listener.receiveFrame()).at(0);
  EXPECT_EQ(call["senderid"], playerId_);
  EXPECT_EQ(call["sendernick"], callerName);
  auto pairs = pairsOf(call);
  EXPECT_EQ(pairs.at("type"), "alliance_req");
  EXPECT_EQ(pairs.at("fromUserId"), std::to_string(playerId_));
  EXPECT_EQ(pairs.at("fromCityXCoord"), "417");
  EXPECT_EQ(pairs.at("requestType"), "1");
  // The amounts do not travel as pairs of their own: gold and the resources are gathered into one
  // pair as JSON text, which has to be parsed again. Numbers such as the coordinates become
  // strings.
  const Json amounts = Json::parse(pairs.at("resoureArr"));
  EXPECT_EQ(amounts["gold"], 5000);
  EXPECT_EQ(amounts["resource1"], 2000);
  const Json prize = chatLines(listener.receiveFrame()).at(0);
  EXPECT_EQ(prize["senderid"], -1) << "a line of nobody's";
  // The notice's text is divided for the socket: "Mira:10030:Chat.WheelGame" becomes the message
  // "Mira:10030" and a rewardFrom of "Chat.WheelGame".
  EXPECT_EQ(prize["msg"], "Mira:10030");
  EXPECT_EQ(pairsOf(prize).at("rewardFrom"), "Chat.WheelGame");
  EXPECT_EQ(pairsOf(prize).at("type"), "award");
  // The caller and the stranger hear the prize only: the call is no news to the one who made it, and is the
  // alliance's.
  for (Peer* other : {&caller, &outsider})
    EXPECT_EQ(pairsOf(chatLines(other->receiveFrame()).at(0)).at("type"), "award");
}

// The chat socket carries one line a frame, and the push socket one event; lists such as the chat's history, the mail
// or an alliance's members come over HTTP. The longest line the realm relays, of its longest characters, with all
// that it adds of its author, stays far under what the game's sockets take in one frame.
TEST_F(RealmChat, TheLargestLineTheRealmRelaysIsFarUnderTheGamesLargestFrame) {
  const int second = signUp("two");
  Talk talk(realm_->console().sockets().chatPort(), playerId_, second);
  Peer &speaker = talk.speaker, &listener = talk.listener;
  realm_->console().transact([&](World& world) {
    // Badges are sent along with the author's lines, so three of them make the frame larger than
    // the text alone would.
    world.player(playerId_).seed()["gloryIcons"] = {
        {"a", "glory_vanguard"}, {"b", "glory_knight"}, {"c", "glory_bannerlord"}};
  });
  // The text comes to 140 * 3 = 420 bytes. A character of four bytes would not make it longer,
  // because it counts as two units in UTF-16: 70 of them fill the limit with 280 bytes.
  std::string longest;
  // Three bytes and one unit of length each: the most bytes that a line of the longest length holds.
  for (int i = 0; i < 140; ++i) longest += "\u8a9e";
  const Json pairs = Json::array({{{"key", "type"}, {"val", "globle"}}});
  speaker.send(packets::frame(
      packets::ChatLine,
      packets::encode("wrs_chat.chatinfo", {{"senderid", playerId_}, {"msg", longest}, {"extattr", pairs}})));
  const std::string frame = listener.receiveFrame();
  // The text must arrive whole, or the size measured below would be that of a shortened line.
  ASSERT_EQ(chatLines(frame).at(0)["msg"], longest);
  std::printf("the largest chat frame: %zu bytes\n", frame.size());
  // The size is also kept in the test's report, where growth can be noticed long before the limit
  // below is reached.
  RecordProperty("bytes", static_cast<int>(frame.size()));
  EXPECT_LT(frame.size(), vellgard::FrameReader::kLargestFrame / 256);
}

}  // namespace
}  // namespace realm
