/*
 * Checks the realm's wire format in both directions. Envelope opens a request body only when its
 * encrypted data and signature agree, throwing Refusal otherwise, and seals the answer with the
 * form it opened. The other tests need no keys: they compare the output of wireText and
 * packets::frame byte for byte, and read a Form's fields through its typed accessors.
 */
#include "realm/server/Envelope.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/Content.h"
#include "realm/Refusal.h"
#include "realm/server/Packets.h"
#include "tests/realm/ScratchFolder.h"

namespace realm {
namespace {

// The vectors were computed with the openssl command.
constexpr char kKeys[] = R"({"signingKey": "0123456789abcdef0123456789abcdef", "passPhrase": "open-sesame",
                            "signatureSalt": "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"})";
const std::string kData =
    "data=BIaODXdkGNxEDzf1x0suVSvfKeELPJRcQRIAddZWSFUEU1TEb1yLbF72qjlO35qmyyP5Fa10C%2Bv1LL"
    "yRXlWuPZk8DjDLtJpkqrHefjDFzds0v6mbcP0xb5JgtFT1%2BPZOWHRHsk0%2BbHOUpHqRm0aDsw%3D%3D";
const std::string kSignature = "&signatrue=546f3d83affefeb9f8e1c5fed61bbeee";
// The same form for the device Dev2, still under Dev1's gameKey, in an envelope whose own signature is right.
const std::string kForged =
    "data=BIaODXdkGNxEDzf1x0suVSvfKeELPJRcQRIAddZWSFXvThP2%2FtgMbTuAK1WAF%2FTef%2FpXCIcWJwnjcNVK3dLXx5LI0vMDboALHCeAV"
    "n%2FtQ9Oc8HZ9FsDhKfYbn7nDGQnVn7H%2FKVbt5lFotjpcuFmIfQ%3D%3D&signatrue=99d6afd8a04bb88deb14f3fc9b8a95dc";

class RealmEnvelope : public testing::Test {
 protected:
  Content content() const {
    // The temporary stream closes at the end of this statement, so the keys are on disk before
    // Content is built.
    std::ofstream(folder_.path() / "keys.json") << kKeys;
    return {folder_.path(), {}};
  }

  // Must stay declared before envelope_, whose initialiser calls content() and writes into this
  // folder.
  ScratchFolder folder_;
  const Envelope envelope_{content()};
};

TEST_F(RealmEnvelope, OpensAndSealsAsOpenSslDoes) {
  const Form form = envelope_.open("train.php", kData + kSignature);
  EXPECT_EQ(form.text("Name"), "ä B");
  EXPECT_EQ(envelope_.seal("train.php", form, R"({"ok":true})"), "ss4leZWpAVkVLOPcDUcD4w==");
  // The form that was sealed encrypted for train.php comes back as plain text here, so the
  // endpoint decides.
  EXPECT_EQ(envelope_.seal("updateSeed.php", form, "{}"), "{}");
  EXPECT_EQ(envelope_.seal("getEmail.php", Form("selectedAction=blockUser"), "{}"), "{}");
}

// In bytes "=" is 0x3D and "_" is 0x5F, so both "k=" pairs precede "k_=1"; "z" is 0x7A and "é"
// starts with 0xC3, so "k=z" comes first. Any other order gives another signature, and open would
// throw.
TEST_F(RealmEnvelope, ChecksThePairsInTheOrderOfTheirBytes) {
  // "k_=1&k=%C3%A9&k=Z", signed over "k=z&k=é&k_=1": a dictionary would put "é" before "z".
  const Form form = envelope_.open(
      "train.php",
      "data=V74Iv3y2JpolbHYykRp%2BXrks5gBdfp8Pee6%2Bsssz1rqgqzAkvc1mH%2BWLYjpOWbpy%2BH7Dy%2FqRiggseeb4sRTDZSn240aml42AF"
      "ufuxvlrDY5N%2FuDyBaDUUaMScVhP7XAW&signatrue=e8b27a5b20ee100c84a42fe4b72cd60f");
  EXPECT_EQ(form.text("k_"), "1");
}

TEST_F(RealmEnvelope, RefusesWhatIsDamagedOrUnsigned) {
  // Keeps "data=" and 64 base64 characters, which decode to 48 bytes, three whole 16-byte blocks,
  // so the length alone does not betray the cut.
  const std::string truncated = kData.substr(0, 69);
  for (const std::string& body : {kData, kData + "&signatrue=" + std::string(32, '0'), truncated + kSignature,
                                  "data=%%%" + kSignature, std::string("mobileid=Dev1"), std::string()})
    EXPECT_THROW(envelope_.open("train.php", body), Refusal) << body;
  // Caught by hand because the message must show that the inner form's signature was refused, not
  // the envelope's.
  try {
    envelope_.open("train.php", kForged);
    ADD_FAILURE() << "a form under another form's gameKey was opened";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.code(), Refusal::Untrusted);
    EXPECT_THAT(refusal.what(), testing::HasSubstr("form's signature"));
  }
}

TEST(RealmWire, WritesNumbersAndTextsThatTheClientReadsWithoutLoss) {
  // The third number is 2^53 + 1, which a double cannot hold, so it travels as text.
  EXPECT_EQ(wireText({4.0, 0.5, 9'007'199'254'740'993, "ä"}), R"([4,0.5,"9007199254740993","\u00e4"])");
  // The first four bytes give the length of the five that follow. The explicit 9 is needed because
  // the literal starts with a zero byte.
  EXPECT_EQ(packets::frame(packets::Heartbeat, {}), std::string("\0\0\0\5\x08\xC2\x3E\x12\0", 9));
}

TEST(RealmWire, WritesTheRowsOfAListInTheOrderOfTheirNumbers) {
  Json rows = Json::object();
  // Json sorts its keys as text, a1, a10, a11, a2, so wireText has to reorder them.
  for (int row = 0; row < 12; ++row) rows["a" + std::to_string(row)] = row;
  std::string expected = "{";
  for (int row = 0; row < 12; ++row) expected += fmt::format("{}\"a{}\":{}", row > 0 ? "," : "", row, row);
  EXPECT_EQ(wireText({{"memberInfo", rows}}), R"({"memberInfo":)" + expected + "}}");
  // Other keys keep their order, a number in the middle of a key included.
  EXPECT_EQ(wireText({{"b", 1}, {"a1b", 2}, {"a10", 3}, {"a", 4}, {"a2", 5}, {"u1002", 6}, {"u999", 7}}),
            R"({"a":4,"a2":5,"a10":3,"a1b":2,"b":1,"u999":7,"u1002":6})");
  // What is in order already, beside and within rows that are not, is written alike.
  const Json mixed = {{"head", {{"x", {1, 2.0}}, {"y", "\u00e4"}}},
                      {"list", {{"a10", {{"k", 4.0}, {"rows", {{"a1", 1}, {"a11", 2}, {"a2", 3}}}}}, {"a9", {5, "b"}}}},
                      {"pages", {{{"a3", 0}}, {{"a12", 1}, {"a4", 2}}}}};
  EXPECT_EQ(wireText(mixed), R"({"head":{"x":[1,2],"y":"\u00e4"},"list":{"a9":[5,"b"],"a10":{"k":4,"rows":)"
                             R"({"a1":1,"a2":3,"a11":2}}},"pages":[{"a3":0},{"a4":2,"a12":1}]})");
}

TEST(RealmForm, RefusesNumbersThatAreMissingMalformedOrOutOfRange) {
  const Form form("a=12&b=-1&c=1.5&d=&e=99999999999&list=3,3,7&u1=5&u2=0&u3x=9");
  EXPECT_EQ(form.number("a"), 12);
  for (const char* field : {"b", "c", "d", "e", "missing"}) EXPECT_THROW(form.number(field), Refusal) << field;
  EXPECT_THROW(form.number("a", 0, 11), Refusal);
  EXPECT_EQ(form.numberOr("d", 4), 4);
  EXPECT_THAT(form.amounts("list"), testing::ElementsAre(3, 3, 7));
  // Only u1 remains: u2 is zero, and "3x" is not a number.
  EXPECT_THAT(form.numbered("u"), testing::ElementsAre(std::pair(1, 5)));
}

}  // namespace
}  // namespace realm
