#include "tools/drive/RealmHost.h"

#include "app/Datas.h"
#include "engine/content/Resources.h"
#include "engine/net/TcpConnection.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Clock.h"
#include "gamedata/SaveGdsToLocal.h"
#include "realm/World.h"
#include "realm/server/SocketServer.h"

namespace drive {
namespace {

/// Interference that is still waiting for its request is kept in the realm, so that it outlasts a relaunch.
constexpr char kSavedPlans[] = "journeyPlans";
/// Real time that bytes on the loopback sockets may take to arrive, on a loaded machine under sanitizers.
constexpr auto kDeliveryPatience = std::chrono::seconds(60);

void savePlans(realm::Console& console) {
  console.transact([plans = console.takePlans()](realm::World& world) {
    for (const auto& [pattern, interference] : plans)
      world.shared(kSavedPlans)
          .push_back({pattern.endpoint, pattern.fields, interference.kind, interference.text, interference.always});
  });
}

void restorePlans(realm::Console& console) {
  realm::Json plans;
  console.transact([&](realm::World& world) { plans.swap(world.shared(kSavedPlans)); });
  for (const realm::Json& plan : plans)
    console.interfere({plan[0], plan[1]}, {.kind = plan[2], .text = plan[3], .always = plan[4]});
}

}  // namespace

realm::Console& RealmHost::console() {
  if (!realm_) throw Failure("there is no realm yet: start the game first");
  return realm_->console();
}

void RealmHost::whenOpen(std::function<void(realm::Console&)> work) {
  if (realm_) return work(console());
  postponed_.push_back(std::move(work));
}

void RealmHost::withPlayer(const std::function<void(realm::Player&)>& work) {
  const int player = vellgard::Datas::Instance().tvuid();
  if (player == 0) throw Failure("the game has signed in no player");
  console().transact([&](realm::World& world) { work(world.player(player)); });
}

std::vector<RealmHost::Seen>& RealmHost::requests() {
  for (auto& request : console().takeRequests()) requests_.push_back({std::move(request)});
  return requests_;
}

void RealmHost::beforeLaunch(Driver& driver) {
  vellgard::ClientOptions& client = driver.options();
  if (!client.serverUrl.empty()) return;
  realm_.emplace(realm::Options{.dataDir = client.dataDir / "realm",
                                .contentDir = engine::resources::root(),
                                .keysFile = client.keysFile,
                                .scenario = client.scenario,
                                .clock = [] { return static_cast<std::int64_t>(engine::clock::unixTime()); },
                                // Due events happen as the journey's clock passes their second, not the machine's.
                                .tickingByTheMachine = false,
                                .onProblem = [&driver](const std::string& problem) { driver.report(problem); }});
  client.serverUrl = realm_->url();
  restorePlans(console());
  for (const auto& work : std::exchange(postponed_, {})) work(console());
}

void RealmHost::beforeFrame(Driver& driver) {
  // The virtual clock would outrun the writer's thread.
  vellgard::SaveGdsToLocal::GetInstance().finishWriting();
  if (!realm_) return;
  // What a due event pushes reaches the game in the frame after the moment that it is due, and in no other.
  const auto second = static_cast<std::int64_t>(engine::clock::unixTime());
  if (std::exchange(tickedAt_, second) == second) return;
  try {
    console().tick();
  } catch (const std::exception& error) {
    driver.report(fmt::format("the realm's due events: {}", error.what()));
  }
  awaitDelivery();
}

void RealmHost::awaitDelivery() {
  releasing_ = false;
  if (!realm_) return;
  // The game takes what its sockets received at its next frame: so everything either end has sent must have come,
  // or the frame that finds a push would depend on how quick the threads were. Bytes are lost only where they went
  // into a connection that had closed, and that is known when the tallies still differ though no queue of an open
  // connection holds a byte: how long they take to come on a busy machine never decides it.
  const auto deadline = std::chrono::steady_clock::now() + kDeliveryPatience;
  // A request that the game gave up, and that the realm then let go, is applied with nobody waiting for its answer;
  // the next step must find it done, and whatever it pushed on its way.
  if (!console().awaitHandled(deadline)) throw Failure("the realm does not finish the requests that it has let go");
  const auto delivered = [&] {
    const auto game = engine::TcpConnection::tally();
    const auto realm = console().sockets().tally();
    return std::tuple(realm.unsent, game.sent - realm.read, realm.written - game.received);
  };
  for (;;) {
    if (delivered() == std::tuple(0, lostToRealm_, lostToGame_)) return;
    // Bytes leave the sender's queue only once they lie in the receiver's: so the game's queues are seen before the
    // realm's, for what the game sent, and after them, for what the realm sent.
    std::size_t queued = engine::TcpConnection::queuedBytes();
    queued += console().sockets().queuedBytes();
    queued += engine::TcpConnection::queuedBytes();
    // Counted after the queues were seen empty, so that nothing can have been on its way meanwhile.
    const auto [unsent, toRealm, toGame] = delivered();
    if (unsent == 0 && queued == 0) {
      lostToRealm_ = toRealm;
      lostToGame_ = toGame;
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) throw Failure("the sockets do not deliver what was sent to them");
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
}

int RealmHost::heldRequests() {
  if (!realm_) return 0;
  // A request that the client has given up must not count as held, or the next one would go unawaited: so what is held
  // is let go. So is all that comes to be held until the wait ends, as a request asked in the same frame may be held
  // before that moment or after it, as the realm's threads are quick, and would be answered now or steps later.
  const int abandoned = engine::WebRequest::abandoned();
  releasing_ |= std::exchange(abandonedSeen_, abandoned) != abandoned;
  if (!releasing_) return console().held();
  console().releaseHeld();
  return 0;
}

void RealmHost::shutDown() {
  if (realm_) savePlans(console());
  realm_.reset();
}

VG_EXTENSION(RealmHost);

}  // namespace drive
