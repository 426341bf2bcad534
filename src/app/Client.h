#pragma once

#include "app/ClientOptions.h"

namespace vellgard {

/// One run of the game, from its options to its last hook. The window and the journey driver both hold one, and
/// step the frames themselves.
class Client {
 public:
  /// Sets up the device, the build settings and the keys. Throws, naming the cause, for an unusable option.
  explicit Client(const ClientOptions& options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  /// Tells the game that it quits, and destroys the scene.
  ~Client();

  /// Points the configuration at the options' server and asks for the first scene.
  void start(const ClientOptions& options);
};

}  // namespace vellgard
