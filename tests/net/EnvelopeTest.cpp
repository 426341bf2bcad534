// The expected values were computed with the openssl command: md5, sha256, base64 and "enc -aes-256-cbc".
#include "net/http/Envelope.h"

#include <gmock/gmock.h>

#include "core/Keys.h"
#include "net/http/Redaction.h"

namespace vellgard {
namespace {

using engine::WebForm;
using testing::ElementsAre;
using testing::Pair;

// The strings are fixed, so hashes and ciphertext come out the same on each run. The values
// expected of seal, DESDeCode and mapRequestHash were computed for them: change one string and
// those must be computed anew.
Envelope testEnvelope() {
  return Envelope({.signingKey = "0123456789abcdef0123456789abcdef",
                   .passPhrase = "pass-phrase",
                   .signatureSalt = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE",
                   .mapHashFirst = "123456789",
                   .mapHashSecond = "abcdefgh"});
}

// The value of name needs escaping for its space, its ampersand and its non-ASCII letter, and a2
// is empty. By bytes "a10=" sorts before "a2=", so the order added here is not the sorted one.
WebForm testForm() { return WebForm().add("name", "Sir Étienne & Co").add("a2", "").add("a10", 1); }

TEST(Envelope, SealsAFormAsOpenSslDoes) {
  const std::pair<bool, std::string> payloads[] = {
      {true,
       "bmFtZT1TaXIrJWMzJTg5dGllbm5lKyUyNitDbyZhMj0mYTEwPTEmZ2FtZUtleT0xZmNiM2U2Y2E1MmNkYzNiNzgyM2Q0NzlkMjA4YjI3Ng=="},
      {false,
       "Y2eSg9axJ2rPzLIrVvilaGZdGTmPCrZOGq3VCa3Rln05gby58x8MINjYH1HUD6RiaRDPny8jww6+IZ3H"
       "zNxqqMClktbdtIZXIr1PM8B54hhg2x7r4vVKO4skt9FocKz9bU7nFEsg2zoSObmMk/kjOA=="},
  };
  for (const auto& [plain, data] : payloads) {
    // seal appends gameKey to the form it is given, so each round needs a fresh one.
    WebForm form = testForm();
    // Both rounds expect one signature though their data differ: it does not depend on how the
    // payload is encoded.
    EXPECT_THAT(
        testEnvelope().seal(form, "1.2", plain).fields(),
        ElementsAre(Pair("data", data), Pair("vcs", "1.2"), Pair("signatrue", "4c8c7424a0e12f909250b8f84f9cc8eb")));
    EXPECT_THAT(form.fields().back(), Pair("gameKey", "1fcb3e6ca52cdc3b7823d479d208b276"));
  }
}

TEST(Envelope, SignsThePairsInTheOrderOfTheirBytes) {
  // "k=z&k=é&k_=1": a dictionary would put "é" before "z".
  WebForm form = WebForm().add("k_", 1).add("k", "é").add("k", "Z");
  // The pairs were added in the reverse of that order, so hashing them as they came would give
  // another key. In bytes "=" is 0x3D and "_" is 0x5F, which puts both k pairs ahead of k_.
  testEnvelope().seal(form, "1.2", true);
  EXPECT_THAT(form.fields().back(), Pair("gameKey", "1e225963966a0101d4e082fd3a2285c5"));
}

TEST(Envelope, DeciphersAnswersAsAscii) {
  // The second text is the first with a space, a line break and a final newline put in; white
  // space must not change the result.
  for (const char* text :
       {"NCdTI3v8k31jXQHvgJJDkpYvwL/FjR+xsK+QORw9LL0=", " NCdTI3v8k31jXQHvgJJD\r\nkpYvwL/FjR+xsK+QORw9LL0=\n"})
    EXPECT_EQ(testEnvelope().DESDeCode(text), R"({"ok":true,"n":"??"})");
}

TEST(Envelope, RefusesDamagedAnswers) {
  // The 24 characters starting with "NCdT" decode to 18 bytes, not a multiple of the 16-byte
  // block. The last text makes exactly one block, so its length alone does not refuse it.
  for (const char* text : {"", "====", "A=AA", "AA=A", "<html>Bad gateway</html>", "NCdTI3v8k31jXQHvgJJDkpYv",
                           "NCdTI3v8k31jXQHvgJJDkpYvwL/FjR+xsK+QORw9LL0", "AAAAAAAAAAAAAAAAAAAAAA=="})
    EXPECT_THROW(testEnvelope().DESDeCode(text), CipherError) << text;
}

TEST(Envelope, HashesAMapRequest) {
  // Each number picks the word for the name at its place: 1 gives "changed", 2 gives "lang".
  EXPECT_EQ(testEnvelope().mapRequestHash({"blk", "chg", "en"}, {1, 1, 2}),
            "782dd9a1ebd8553ef584e464572ea714_changed|changed|lang");
}

TEST(WebForm, ReadsBackWhatItWrites) {
  EXPECT_EQ(WebForm::parse(testForm().body()).fields(), testForm().fields());
  // A percent sign without two hex digits after it stays as it is, while %41 becomes "A" and a
  // plus becomes a space.
  EXPECT_EQ(engine::urlDecode("100%+%zz%41%4"), "100% %zzA%4");
}

TEST(Redaction, BlanksSecretsInAnyText) {
  // Only a value behind a secret key goes: "token" as the value of name stays. An escaped quote
  // does not end a value, a number becomes an empty string, and a value that was cut off is
  // closed.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"access_token":"abc","name":"token"})", R"({"access_token":"","name":"token"})"},
      {R"({"a":{"authKey" : "x\"y:z"},"n":1})", R"({"a":{"authKey" : ""},"n":1})"},
      {R"({"authKey":12345,"token":{"n":1}})", R"({"authKey":"","token":{"n":1}})"},
      {R"(Bad JSON: {"accessToken":"cut of)", R"(Bad JSON: {"accessToken":"")"},
      {R"(":"password":)", R"(":"password":)"},
  };
  for (const auto& [text, clean] : cases) EXPECT_EQ(withoutSecrets(text), clean);
}

TEST(Redaction, KeepsTheFieldsOfAForm) {
  const auto clean = [](const char* body) { return withoutSecrets(WebForm::parse(body)).body(); };
  EXPECT_EQ(clean("email=a&password=b&passwordRepeat=b&access_token=c&become_password=d&data=e"),
            "email=a&password=&passwordRepeat=&access_token=&become_password=&data=e");
  // data is emptied here but kept in the form above, which has no vcs or signatrue beside it.
  EXPECT_EQ(clean("data=abc&vcs=1&signatrue=f"), "data=&vcs=1&signatrue=f");
  EXPECT_EQ(clean("type=verifyitunes&receipt-data=r&receipt-signature=s&response-data=d&response-signature=t&sku=x"),
            "type=verifyitunes&receipt-data=&receipt-signature=&response-data=&response-signature=&sku=x");
}

}  // namespace
}  // namespace vellgard
