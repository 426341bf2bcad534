/*
 * Checks and unwraps what a client posts, and makes the text that goes back. A posted body is
 * opened in layers: the cipher comes off first where the endpoint uses one, then the signature
 * over the encoded text is checked, then the one inside the decoded form. A layer that fails ends
 * in an Untrusted refusal. On the way out, wireText settles the numbers and the order of rows in a
 * JSON answer, and seal then enciphers the text or leaves it plain. Lists of endpoint names decide
 * which of these steps apply.
 */
#include "realm/server/Envelope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "realm/Content.h"
#include "realm/Refusal.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

// For these, open returns the posted fields as they came and checks neither signature.
constexpr std::string_view kUnsigned[] = {"payments.php",        "upgrade.php", "preLoading.php", "getServerTime.php",
                                          "getPlayerStatus.php", "gds.php",     "getMapByte.php"};

constexpr std::string_view kPlainPayloads[] = {
    "sendChat.php", "warmStartTracking.php", "updateSeed.php", "fetchMapTiles.php", "updateMineTiles.php",
    "getChat.php",  "getReport.php",         "help.php",       "march.php"};

// This list is separate from those for requests and has to be kept in step by hand. Each name in
// kPlainPayloads is here too, but getMapByte.php, though unsigned, is not: what seal is given for
// it goes out enciphered.
constexpr std::string_view kPlainAnswers[] = {"getServerTime.php",
                                              "getPlayerStatus.php",
                                              "torvaneId.php",
                                              "upgrade.php",
                                              "clientErrLogs.php",
                                              "paymentError.php",
                                              "getChat.php",
                                              "zorvikid.php",
                                              "myServers.php",
                                              "payments.php",
                                              "showShop.php",
                                              "gameCenterCheck.php",
                                              "gds.php",
                                              "preLoading.php",
                                              "successLoginTracking.php",
                                              "knightGearSave.php",
                                              "pushNotification.php",
                                              "sendChat.php",
                                              "warmStartTracking.php",
                                              "updateSeed.php",
                                              "updateMineTiles.php",
                                              "getReport.php",
                                              "help.php",
                                              "march.php",
                                              "fetchMapTiles.php"};

// Compares the end of the name, so a path in front of it makes no difference.
bool isListed(std::string_view endpoint, std::span<const std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](auto ending) { return endpoint.ends_with(ending); });
}

// Turns a failed decoding into a refusal, so that open can nest its steps without testing each
// one.
std::string readable(std::optional<std::string> decoded) {
  require(decoded.has_value(), "the envelope cannot be read", Refusal::Untrusted);
  return std::move(*decoded);
}

// Changes the tree in place, down to its leaves. The integer 9007199254740991 stays a number,
// while 9007199254740992 becomes a text; 4.0 becomes 4, and 4.5 stays as it is. A whole float of
// 2^53 or more is left a float.
void protectNumbers(Json& node) {
  constexpr double kLargestExact = 9007199254740992.0;
  if (node.is_structured()) {
    for (Json& child : node) protectNumbers(child);
  } else if (node.is_number_integer() && std::abs(real(node)) >= kLargestExact) {
    node = node.dump();
  } else if (node.is_number_float() && std::abs(real(node)) < kLargestExact && real(node) == std::trunc(real(node))) {
    node = integer(node);
  }
}

/// Keys that differ only in the number at their end, the rows of a list ("a2", "a10"), in the order of that number:
/// the client takes such rows in the order that they come, as a server that writes them as it numbers them sends them.
bool comesFirst(std::string_view a, std::string_view b) {
  // The digits compare by their count first and as text second, which gives the order of the
  // numbers without converting them, so a long number cannot overflow. "a2" gives ("a", 1, "2")
  // and "a10" gives ("a", 2, "10"), so "a2" comes first. A key of digits alone has an empty stem.
  const auto parts = [](std::string_view key) {
    const std::string_view stem = key.substr(0, key.find_last_not_of("0123456789") + 1),
                           digits = key.substr(stem.size());
    return std::tuple(stem, digits.size(), digits);
  };
  return parts(a) < parts(b);
}

/// Whether the library's own order of the keys, throughout, is already the order of their numbers: it is, unless some
/// object below holds numbered rows past the ninth.
bool inNumberOrder(const Json& node) {
  if (node.is_array()) return std::ranges::all_of(node, inNumberOrder);
  if (!node.is_object()) return true;
  std::string_view last;
  for (auto member = node.begin(); member != node.end(); ++member) {
    // Comparing neighbours is enough, as the order is a total one. The library sorts "a1", "a10",
    // "a2", and the last pair gives it away.
    if (member != node.begin() && comesFirst(member.key(), last)) return false;
    if (!inNumberOrder(member.value())) return false;
    last = member.key();
  }
  return true;
}

/// What is already in order goes to the library whole, which writes it several times as fast as a member at a time.
void write(const Json& node, std::string& text) {
  if (!node.is_structured() || inNumberOrder(node)) {
    // Escapes whatever is not ASCII, and puts a replacement character for bytes that are not
    // UTF-8, where the library would otherwise throw.
    text += node.dump(-1, ' ', true, Json::error_handler_t::replace);
  } else if (node.is_array()) {
    text += '[';
    for (std::size_t index = 0; index < node.size(); ++index) {
      if (index > 0) text += ',';
      write(node[index], text);
    }
    text += ']';
  } else if (node.is_object()) {
    // Sorts iterators rather than members, so that no value is copied.
    std::vector<Json::const_iterator> members;
    members.reserve(node.size());
    for (auto member = node.begin(); member != node.end(); ++member) members.push_back(member);
    std::ranges::stable_sort(members, comesFirst,
                             [](const Json::const_iterator& member) -> std::string_view { return member.key(); });
    text += '{';
    for (std::size_t index = 0; index < members.size(); ++index) {
      if (index > 0) text += ',';
      // A key goes through the library as well, for its quotes and escapes.
      text += Json(members[index].key()).dump(-1, ' ', true, Json::error_handler_t::replace);
      text += ':';
      write(members[index].value(), text);
    }
    text += '}';
  }
}

}  // namespace

bool hasPlainPayload(std::string_view endpoint) { return isListed(endpoint, kPlainPayloads); }

// The keys are read from the content once, here. Hashing the pass phrase gives a cipher key of
// fixed size, however long the phrase is.
Envelope::Envelope(const Content& content)
    : signingDigest_(crypto::md5Hex(content.key("signingKey"))),
      salt_(content.key("signatureSalt")),
      cipherKey_(crypto::sha256(content.key("passPhrase"))) {}

// The digest does not depend on the order of the fields: "b=2&A=1&gameKey=x" is signed as
// "a=1&b=2", behind the digest of the signing key. Each pair is put in lower case before it is
// decoded, so a capital that was sent percent-encoded stays a capital.
std::string Envelope::gameKeyOf(std::string_view payload) const {
  std::vector<std::string> pairs;
  for (const auto pair : split(payload, '&'))
    if (!pair.starts_with("gameKey=")) pairs.push_back(urlDecode(lowerCase(pair)));
  std::sort(pairs.begin(), pairs.end());
  return crypto::md5Hex(fmt::format("{}{}", signingDigest_, fmt::join(pairs, "&")));
}

Form Envelope::open(std::string_view endpoint, std::string_view body) const {
  const Form outer(body);
  if (isListed(endpoint, kUnsigned)) return outer;

  std::string encoded = outer.textOr("data");
  // What the cipher gives is still Base64. From here on `encoded` is the same kind of text for
  // both sorts of endpoint.
  if (!hasPlainPayload(endpoint))
    encoded = readable(crypto::decrypt(readable(crypto::fromBase64(encoded)), cipherKey_));
  // The signature covers the Base64 text with the salt behind it, not the cipher text, so it can
  // be checked only after deciphering.
  require(crypto::sameDigest(outer.textOr("signatrue"), crypto::md5Hex(encoded + salt_)),
          "the envelope's signature is wrong", Refusal::Untrusted);

  const std::string payload = readable(crypto::fromBase64(encoded));
  Form inner(payload);
  // The inner signature is computed from the raw payload, as the parsed form no longer shows how
  // the pairs were written.
  require(crypto::sameDigest(inner.textOr("gameKey"), gameKeyOf(payload)), "the form's signature is wrong",
          Refusal::Untrusted);
  return inner;
}

std::string Envelope::seal(std::string_view endpoint, const Form& request, const std::string& answer) const {
  // The client posts blockUser.php to the mail endpoint, but reads the answer by the original name.
  if (isListed(endpoint, kPlainAnswers) || request.textOr("selectedAction") == "blockUser") return answer;
  return crypto::toBase64(crypto::encrypt(answer, cipherKey_));
}

std::string wireText(Json answer) {
  // Has to come before writing, since write may hand a whole subtree to the library at once.
  protectNumbers(answer);
  std::string text;
  write(answer, text);
  return text;
}

}  // namespace realm
