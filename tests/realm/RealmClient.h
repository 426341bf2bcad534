// A realm over loopback, and a client's way of speaking to it: signed, enciphered forms, as the game sends them.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Content.h"
#include "realm/Form.h"
#include "realm/Realm.h"
#include "realm/World.h"
#include "realm/server/Crypto.h"
#include "realm/server/Envelope.h"
#include "tests/realm/ScratchFolder.h"

namespace realm {

class RealmClient : public testing::Test {
 protected:
  void SetUp() override {
    open();
    playerId_ = signUp("one");
  }

  void open() {
    realm_.reset();
    realm_.emplace(Options{.dataDir = folder_.path(),
                           .contentDir = engine::resources::root(),
                           .scenario = "established",
                           .clock = [this] { return now_.load(); },
                           .onProblem =
                               [this](const std::string& problem) {
                                 const std::lock_guard lock(problemsMutex_);
                                 problems_.push_back(problem);
                               }});
  }

  /// `fields` as they go on the wire, escaped where they need it.
  std::string envelopeOf(const std::string& fields, const std::string& signingKey, bool isEncrypted = true) {
    const std::string form = fmt::format("{}&gameslot={}", fields, ++slot_);
    // The digest is of the pairs in lower case and unescaped, as the realm reads them.
    std::vector<std::string> pairs;
    for (const auto pair : split(form, '&')) pairs.push_back(urlDecode(lowerCase(pair)));
    std::sort(pairs.begin(), pairs.end());
    const auto gameKey = crypto::md5Hex(fmt::format("{}{}", crypto::md5Hex(signingKey), fmt::join(pairs, "&")));
    const auto payload = crypto::toBase64(form + "&gameKey=" + gameKey);
    return httplib::detail::params_to_query_str(
        {{"data", isEncrypted ? crypto::toBase64(crypto::encrypt(payload, cipherKey_)) : payload},
         {"signatrue", crypto::md5Hex(payload + content_.key("signatureSalt"))}});
  }

  /// To the address of one of the realm's worlds.
  Json send(const std::string& endpoint, const std::string& body, int world = 1) {
    httplib::Client client("127.0.0.1", realm_->port());
    // A sanitized realm on a busy machine may take longer than the library's five seconds to found a world.
    client.set_read_timeout(std::chrono::seconds(60));
    const auto result =
        client.Post(fmt::format("/w{}/ajax/{}", world, endpoint), body, "application/x-www-form-urlencoded");
    if (!result) return nullptr;
    return answerOf(result->body);
  }

  /// The JSON of an answer's body, deciphered where it needs it.
  Json answerOf(const std::string& body) {
    if (body.starts_with('{')) return Json::parse(body);
    return Json::parse(crypto::decrypt(crypto::fromBase64(body).value(), cipherKey_).value());
  }

  Json post(const std::string& endpoint, const std::string& fields = "mobileid=one", int world = 1) {
    return send(endpoint, envelopeOf(fields, content_.key("signingKey"), !hasPlainPayload(endpoint)), world);
  }

  int signUp(const std::string& device) { return post("signup.php", "race=1&mobileid=" + device).at("tvuid"); }

  /// As the game on `device` sends it, on the first world.
  Json postFrom(const std::string& device, const std::string& endpoint, const std::string& fields = {}) {
    return post(endpoint, "mobileid=" + device + (fields.empty() ? "" : "&" + fields));
  }
  /// The answer's error code, or "ok".
  static std::string refusal(const Json& answer) { return answer.value("error_code", std::string("ok")); }

  /// Runs `work` on the present world and commits what it changed.
  void play(const std::function<void(World&)>& work) { realm_->console().transact(work); }
  /// The ruler who signed up on `device`, and his first city.
  std::string idOf(const std::string& device) {
    int id = 0;
    play([&](World& world) { id = world.playerOfDevice(device)->id(); });
    return std::to_string(id);
  }
  std::string cityOf(const std::string& device) {
    Amount cityId = 0;
    play([&](World& world) { cityId = world.playerOfDevice(device)->capital().id(); });
    return std::to_string(cityId);
  }

  /// What the realm has reported so far, from whichever of its threads.
  std::vector<std::string> problems() {
    const std::lock_guard lock(problemsMutex_);
    return problems_;
  }

  template <class Read>
  Amount ask(Read read) {
    Amount value = 0;
    realm_->console().transact([&](World& world) { value = read(world.player(playerId_)); });
    return value;
  }
  /// The same of the ruler who signed up on `device`.
  template <class Read>
  Amount ask(const std::string& device, Read read) {
    Amount value = 0;
    play([&](World& world) { value = read(*world.playerOfDevice(device)); });
    return value;
  }
  Amount gems() {
    return ask([](Player& player) { return player.gems(); });
  }
  /// Musters `count` more troops of `type` in the ruler's capital and gives him `gems` more gems; answers the
  /// capital's id.
  int armCapital(int type, Amount count, Amount gems = 0) {
    int cityId = 0;
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.capital().addTroops(type, count);
      player.addGems(gems);
      cityId = player.capital().id();
    });
    return cityId;
  }

  ScratchFolder folder_;
  const Content content_{engine::resources::root(), {}};
  const std::string cipherKey_ = crypto::sha256(content_.key("passPhrase"));
  std::atomic<Time> now_ = 1'800'000'000;
  std::mutex problemsMutex_;
  std::vector<std::string> problems_;
  std::optional<Realm> realm_;
  int playerId_ = 0;
  int slot_ = 0;
};

}  // namespace realm
