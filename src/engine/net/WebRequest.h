#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebForm.h"

namespace engine {

/// One HTTP transfer that never blocks: start it, then ask `isDone` once a frame. Main thread only.
/// Dropping the object abandons the transfer.
class WebRequest {
 public:
  static WebRequest get(const std::string& url);
  /// With further header lines, such as "User-Agent: ...".
  static WebRequest get(const std::string& url, const std::vector<std::string>& headers);
  static WebRequest post(const std::string& url, const WebForm& form);

  /// Posts a form whose answer nobody reads.
  static void postAndForget(const std::string& url, const WebForm& form);
  /// Opens the web's library now, as the first request would. Throws where it cannot be opened.
  static void openLibrary();

  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  /// Advances the transfers and tells whether this one has ended, well or badly.
  bool isDone() const;

  /// Why the transfer failed (an HTTP status of 400 or more is a failure); empty while all is well.
  const std::string& error() const;

  /// The bytes of the answer; complete once the transfer is done.
  const std::string& body() const;

  /// The share of the answer received, from 0 to 1.
  float progress() const;

  /// Advances every transfer without waiting.
  static void pump();

  /// How many transfers have not ended yet.
  static int inFlight();
  /// How many transfers have been given up before their end so far.
  static int abandoned();
  /// How many transfers have begun and how many have ended so far, added up: it changes whenever one begins or ends,
  /// whatever the threads that carry them do meanwhile.
  static std::uint64_t traffic();

  /// Blocks until nothing is in flight or `limit` of real time has passed; true when nothing is. For drivers that
  /// run on a virtual clock, which would otherwise outrun the server.
  static bool settle(std::chrono::milliseconds limit);

  struct Transfer;

 private:
  explicit WebRequest(std::unique_ptr<Transfer> transfer);

  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
