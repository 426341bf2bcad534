// What the source files of `LoomNet` share among themselves. Nothing outside this folder includes it.
#pragma once

#include <exception>

#include "engine/runtime/Task.h"
#include "net/http/Request.h"

namespace engine {
class WebRequest;
}

namespace vellgard::road {

/// One request, from the call to the handling of its answer.
struct Request {
  std::string url;  ///< As the caller gave it.
  Form form;
  OkFunc okFunc;
  ErrorFunc errorFunc;
  bool retry = false;
  bool forceNoConnectMenu = false;
  /// Run when the server has accepted, or has not taken, a request whose answer is otherwise ignored.
  std::function<void()> onAccepted;
  ErrorFunc onRefused;

  Form finalForm;  ///< As it was posted.
  bool pushConnectMenu = false;
  float duration = 0;
  /// The place of its last post among all the game's posts, which the realm takes in turn.
  std::uint64_t turn = 0;
  /// For a retry, the place of the first post of the very same bytes, which the realm answers as it answered that one
  /// if it took it; 0 for a first post.
  std::uint64_t repeats = 0;
  /// For a retry, the realm's latest time of the answers read before it was posted, to the fraction of a second that
  /// the realm gives.
  double heardBefore = 0;
};

/// Runs the task on the host component; without one it is dropped.
void run(engine::Task task);
void start(Request request);
/// The place of the next post.
std::uint64_t nextTurn();
/// The realm's latest time among the answers read in this session so far, with its fraction.
double latestMomentHeard();
/// A new session may speak to another realm, whose clock may be behind.
void forgetMomentsHeard();
/// The retry dialog for a request whose answer was lost.
void offerRetry(const Request& request);

/// Decides what the outcome of a post means and who hears of it.
void handleOutcome(const Request& request, const engine::WebRequest& post);

void setNetBlock(bool blocked);
/// A request that blocks the screen holds the block until its outcome; the block lifts when the last such request
/// that still waits lets go, so that the screen never looks idle while an answer it waits for is still out.
void holdNetBlock();
void releaseNetBlock();

/// The jewel screens wait for their answer, so they alone are told when the lock screen or a notice swallows it.
void tellOfDrop(const Request& request);

/// The text of an exception for an error report, which names the kinds that a reload can mend.
std::string describe(const std::exception& failure);

/// Lets the next exception be reported.
void forgetException();

}  // namespace vellgard::road
