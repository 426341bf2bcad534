// What clients send the realm: the bodies that they post, the packets of its sockets and the campaign keys that they
// use, read as the realm's own handlers read them.
#include "fuzz/RealmReaders.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "realm/Content.h"
#include "realm/features/Campaign.h"
#include "realm/server/Envelope.h"
#include "realm/server/Packets.h"
#include "realm/server/Service.h"

namespace vellgard::fuzzing {

/// A request's body as a client posts it to the realm, opened by the rules of an endpoint that the first byte chooses:
/// one that goes unsigned, one signed in the clear and one enciphered; and its fields read as the handlers read them.
void readRequest(const std::string& bytes) {
  if (bytes.empty()) return;
  static const realm::Content content(engine::resources::root(), {});
  static const realm::Envelope envelope(content);
  static constexpr std::string_view kEndpoints[] = {"payments.php", "sendChat.php", "castle.php"};
  const realm::Form form = envelope.open(kEndpoints[std::uint8_t(bytes[0]) % 3], std::string_view(bytes).substr(1));
  const auto attempt = [](auto work) {
    try {
      work();
    } catch (const std::exception&) {
    }
  };
  for (const auto& [name, value] : form.fields()) {
    attempt([&] { form.number(name, -5, 500); });
    attempt([&] { form.amount(name); });
    attempt([&] { form.amounts(name); });
    form.numberOr(name, 0);
    form.flag(name);
    realm::letters(value);
    realm::trimmed(value);
  }
  form.numbered("u");
}

/// A packet that a client sends either of the realm's sockets: its envelope, and the message that its opcode names,
/// which a relayed chat line is written out again from: what is written must read back the same.
void readPacket(const std::string& bytes) {
  using namespace realm::packets;
  const realm::Json envelope = decode("PBPacket", bytes);
  const int opcode = static_cast<int>(realm::integer(envelope, "Opcode"));
  const std::string data = realm::text(realm::at(envelope, "Data"));
  for (const Channel channel : {Channel::Push, Channel::Chat}) {
    try {
      const std::string type = typeOf(channel, opcode);
      const realm::Json message = decode(type, data);
      if (decode(type, encode(type, message)) != message) std::abort();
    } catch (const std::invalid_argument&) {
    }
  }
}

/// A campaign key that a client uses, from a map's pop-up or from the bag, posted to the endpoint of the campaign that
/// the first byte chooses. Each body meets the same ruler, his keys and bag as they stood after his sign-up.
void readCampaignKey(const std::string& bytes) {
  using namespace realm::campaign;
  if (bytes.empty()) return;
  static constexpr std::string_view kEndpoints[] = {"pveKey.php", "eliteCampaignKey.php", "epicCampaignKey.php"};
  static constexpr Kind kKinds[] = {Normal, Elite, Epic};
  static realm::Service realm(realm::Options{.contentDir = engine::resources::root(),
                                             .scenario = "established",
                                             .clock = [] { return std::int64_t{1'781'524'800}; }});
  static const std::vector<realm::Json> progress = [] {
    realm.answer("signup.php", realm::Form("race=1&mobileid=one"));
    std::vector<realm::Json> kept;
    realm.transact([&](realm::World& world) {
      for (const Kind kind : kKinds) kept.push_back(progressOf(*world.playerOfDevice("one"), kind));
    });
    return kept;
  }();
  realm.transact([](realm::World& world) {
    realm::Player& player = *world.playerOfDevice("one");
    for (std::size_t at = 0; at < progress.size(); ++at) progressOf(player, kKinds[at]) = progress[at];
    for (const int key : {381, 382, 383, 384, 385, 386}) player.addItems(key, 1);
  });
  const std::size_t chosen = std::uint8_t(bytes[0]) % 3;
  realm.answer(std::string(kEndpoints[chosen]), realm::Form("mobileid=one&" + bytes.substr(1)));
}

}  // namespace vellgard::fuzzing
