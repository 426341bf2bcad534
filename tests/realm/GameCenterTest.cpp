// The phone's game service as the realm sees it: an id ties a ruler to the service's player, and takes a device to
// that ruler, only with the service's proof of the id.
#include <gmock/gmock.h>

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class GameCenter : public RealmClient {
 protected:
  std::string proofOf(const std::string& id) {
    return crypto::hmacSha256Hex(content_.key("gameServicesSigningKey"), id);
  }

  /// A sign-up from `device`, with the ids and the proof given.
  int signUpWith(const std::string& device, const std::string& fields) {
    return post("signup.php", "race=1&mobileid=" + device + "&" + fields).at("tvuid");
  }

  /// To whom the realm holds the id tied; 0 for nobody.
  int tiedTo(const std::string& id) {
    const Json answer = post("gameCenterCheck.php", "mobileid=one&gcUidAuth=" + id);
    return answer.value("exists", false) ? answer.at("tvuid").get<int>() : 0;
  }
};

TEST_F(GameCenter, AnIdTiesARulerAndFindsHimAgainOnlyWithTheServicesProof) {
  signUpWith("one", "gcUidAuth=G17&gcNickAuth=Ada");
  signUpWith("one", "gcUidAuth=G17&gcNickAuth=Ada&gcSignature=" + proofOf("G18"));
  EXPECT_EQ(tiedTo("G17"), 0);
  signUpWith("one", "gcUidAuth=G17&gcNickAuth=Ada&gcSignature=" + proofOf("G17"));
  EXPECT_EQ(tiedTo("G17"), playerId_);

  const int other = post("signup.php", "race=2&mobileid=two").at("tvuid");
  EXPECT_EQ(signUpWith("two", "gcuid=G17"), other);
  EXPECT_EQ(signUpWith("two", "gcuid=G17&gcSignature=" + proofOf("G18")), other);
  EXPECT_EQ(signUpWith("two", "gcuid=G17&gcSignature=" + proofOf("G17")), playerId_);
  // From then on the device plays him, with or without the service.
  EXPECT_EQ(signUpWith("two", "gcuid=G17"), playerId_);
  // Its own kingdom waits meanwhile: turned from the linked one, the device plays it again.
  EXPECT_EQ(post("gameCenterCheck.php", "mobileid=two&gcUidAuth=G99").at("guestexists"), true);
  // Asked before the sign-up, as the race of the kingdom to come.
  EXPECT_EQ(send("getPlayerStatus.php", "mobileid=two&gcuid=").at("race"), 2);
  EXPECT_EQ(signUpWith("two", "gcuid="), other);
}

// A phone that names no service player at all has turned from the linked kingdom to one of its own, in any world;
// the linked kingdom waits for its service player, in its own world.
TEST_F(GameCenter, ADeviceThatNamesNoServicePlayerLeavesTheLinkedKingdomToHim) {
  signUpWith("one", "gcUidAuth=G17&gcSignature=" + proofOf("G17"));
  const int own = signUpWith("one", "gcuid=");
  EXPECT_NE(own, playerId_);
  EXPECT_EQ(signUpWith("one", "gcuid="), own) << "the new kingdom is the device's own";
  EXPECT_EQ(tiedTo("G17"), playerId_);
  EXPECT_EQ(signUpWith("one", "gcuid=G17&gcSignature=" + proofOf("G17")), playerId_);

  const int second = signUpWith("one", "worldid=2&switchworld=1&gcUidAuth=G20&gcSignature=" + proofOf("G20"));
  const int ownSecond = signUpWith("one", "worldid=2&gcuid=");
  EXPECT_NE(ownSecond, second) << "no switch of worlds is asked for to start anew where the linked kingdom was";
  const Json back = post("signup.php", "race=1&mobileid=three&gcuid=G20&gcSignature=" + proofOf("G20"));
  EXPECT_EQ(back.at("tvuid"), second);
  EXPECT_EQ(back.at("worldid").at(0), 2);
}

// Asked before the sign-up, a phone that proves to be the service's player hears of the people of the kingdom linked
// to him, which its sign-up will play; an id alone tells of nobody's.
TEST_F(GameCenter, ThePeopleOfALinkedKingdomGoesOnlyWithTheServicesProof) {
  post("signup.php", "race=2&mobileid=two&gcUidAuth=G30&gcSignature=" + proofOf("G30"));
  EXPECT_EQ(send("getPlayerStatus.php", "mobileid=three&gcuid=G30&gcSignature=" + proofOf("G30")).at("race"), 2);
  EXPECT_EQ(send("getPlayerStatus.php", "mobileid=three&gcuid=G30").at("race"), 1);
  EXPECT_EQ(send("getPlayerStatus.php", "mobileid=three&gcuid=G30&gcSignature=" + proofOf("G31")).at("race"), 1);
}

TEST_F(GameCenter, TyingAnIdAgainUndoesTheOlderTies) {
  signUpWith("one", "gcUidAuth=G17&gcSignature=" + proofOf("G17"));
  signUpWith("one", "gcUidAuth=G18&gcSignature=" + proofOf("G18"));
  EXPECT_EQ(tiedTo("G17"), 0);
  EXPECT_EQ(tiedTo("G18"), playerId_);

  const int other = signUp("two");
  const Json answer = post("signup.php", "race=1&mobileid=two&gcUidAuth=G18&gcSignature=" + proofOf("G18"));
  EXPECT_EQ(answer["clientData"]["gcuid"], "G18");
  EXPECT_EQ(tiedTo("G18"), other);
  EXPECT_EQ(post("signup.php", "race=1&mobileid=one")["clientData"]["gcuid"], "");
}

}  // namespace
}  // namespace realm
