#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace realm {

class Service;
class SocketServer;
class World;

/// A request as it arrived: an endpoint with its opened form, or the name of a bundle.
struct Request {
  std::string endpoint;
  std::map<std::string, std::string, std::less<>> fields;
  std::string body;

  /// Whether this has `pattern`'s endpoint and all of its fields.
  bool matches(const Request& pattern) const;
};

/// What is to happen to a request in place of its normal handling.
struct Interference {
  enum Kind {
    None,
    Answer,  ///< Not applied; answered with `text`.
    Garble,  ///< Not applied; answered with broken JSON.
    Drop,    ///< Applied, but the answer is lost on the way.
    Hang,    ///< Neither applied nor answered.
    Delay,   ///< Applied and answered, but only after `releaseHeld`.
    Late,    ///< Applied at once; its answer is sent only after `releaseHeld`.
    Stall,   ///< Applied; `share` of the answer's bytes are sent, and the rest is lost after `releaseHeld`.
    Twice,   ///< Arrives twice, as when the network repeats it; the second answer is sent.
  };

  Kind kind = None;
  std::string text;
  double share = 0;
  /// Changes the text of a real answer on its way.
  std::function<std::string(const std::string&)> edit;
  /// Meets every request that matches from now on, rather than the next one only.
  bool always = false;
};

/// The operator's side of a running realm, for journeys and tests: watch requests, spoil answers, reach the world.
/// Thread-safe.
class Console {
 public:
  using Mischief = std::function<Interference(const Request&)>;

  Console(Service& service, SocketServer& sockets) : service_(service), sockets_(sockets) {}

  /// The requests since the last call, oldest first. Only the latest thousand are kept.
  std::vector<Request> takeRequests();
  /// Applies to the next request that matches, once, or to each of them with `always`.
  void interfere(Request pattern, Interference interference);
  /// Decides for every request that no plan matches; empty leaves them alone. Called from the realm's threads, one at a
  /// time.
  void setMischief(Mischief mischief);
  /// Withdraws the interference that has not met its request yet.
  std::vector<std::pair<Request, Interference>> takePlans();
  /// How many requests are hanging.
  int held();
  /// Waits until every request admitted has been answered or is held, and tells whether that came before `deadline`.
  /// A held request that is let go is applied on the realm's thread, though nobody may be waiting for its answer.
  bool awaitHandled(std::chrono::steady_clock::time_point deadline);

  /// The heap that the realm keeps by its own count, by what it keeps it for. Where the realm shares a process, this
  /// tells its part from the rest.
  struct Held {
    std::size_t content = 0;    ///< The files and tables read so far, each once for the run.
    std::size_t documents = 0;  ///< The database and the documents that it holds in memory.
    std::size_t records = 0;    ///< What arrived, kept for whoever watches the realm until he takes it.
  };
  Held heldBytes();

  /// Runs `work` on the present world and commits it.
  void transact(const std::function<void(World&)>& work);
  /// Lets the events that are due happen now.
  void tick();
  /// Handles a request of the ruler of that name, as from a device of his own, besides what the network brings, and
  /// gives the answer's plain text, a refusal's with its code and reason. Nothing is recorded or planned for it.
  std::string answerFor(const std::string& rulerName, const std::string& endpoint,
                        const std::map<std::string, std::string, std::less<>>& fields);
  SocketServer& sockets() const { return sockets_; }

  /// For the HTTP server: records a request and tells what is planned for it. It is being handled until `answered`.
  Interference admit(Request request);
  /// For the HTTP server: an admitted request has been applied and its answer made, or it never will be.
  void answered();
  /// For the HTTP server: blocks until `releaseHeld`.
  void hold();
  void releaseHeld();
  /// Releases what is held, and holds nothing any more.
  void close();

 private:
  Service& service_;
  SocketServer& sockets_;
  std::mutex mutex_;
  std::condition_variable releasing_;
  std::condition_variable handled_;
  std::deque<Request> requests_;
  std::vector<std::pair<Request, Interference>> plans_;
  int held_ = 0;
  int handling_ = 0;  ///< Admitted and not yet answered, held or not.
  Mischief mischief_;
  int releases_ = 0;
  bool closed_ = false;
};

}  // namespace realm
