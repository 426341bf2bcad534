#include "realm/server/Envelope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "realm/Content.h"
#include "realm/Refusal.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

constexpr std::string_view kUnsigned[] = {"payments.php",        "upgrade.php", "preLoading.php", "getServerTime.php",
                                          "getPlayerStatus.php", "gds.php",     "getMapByte.php"};

constexpr std::string_view kPlainPayloads[] = {
    "sendChat.php", "warmStartTracking.php", "updateSeed.php", "fetchMapTiles.php", "updateMineTiles.php",
    "getChat.php",  "getReport.php",         "help.php",       "march.php"};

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

bool isListed(std::string_view endpoint, std::span<const std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](auto ending) { return endpoint.ends_with(ending); });
}

std::string readable(std::optional<std::string> decoded) {
  require(decoded.has_value(), "the envelope cannot be read", Refusal::Untrusted);
  return std::move(*decoded);
}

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

}  // namespace

bool hasPlainPayload(std::string_view endpoint) { return isListed(endpoint, kPlainPayloads); }

Envelope::Envelope(const Content& content)
    : signingDigest_(crypto::md5Hex(content.key("signingKey"))),
      salt_(content.key("signatureSalt")),
      cipherKey_(crypto::sha256(content.key("passPhrase"))) {}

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
  if (!hasPlainPayload(endpoint))
    encoded = readable(crypto::decrypt(readable(crypto::fromBase64(encoded)), cipherKey_));
  require(crypto::sameDigest(outer.textOr("signatrue"), crypto::md5Hex(encoded + salt_)),
          "the envelope's signature is wrong", Refusal::Untrusted);

  const std::string payload = readable(crypto::fromBase64(encoded));
  Form inner(payload);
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
  protectNumbers(answer);
  return answer.dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace realm
