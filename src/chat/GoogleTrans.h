// The translation of another player's line into the game's language, by the web translation service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "engine/runtime/Task.h"

namespace vellgard {

class GoogleTrans : public engine::Tracked {
 public:
  /// `la` is the game language's file name on success, empty on failure.
  using Callback = std::function<void(bool ok, const std::string& la, const std::string& text)>;
  static GoogleTrans& instance() { return PerSession<GoogleTrans>::get(); }

  /// Where the service answers; empty for the game server's own host, where the practice realm stands in for it.
  static inline std::string host;
  static const std::vector<std::string> userAgents;

  /// Whether rows offer it: the server switches it.
  bool isOn() const;
  /// Calls back once, when the answer has come.
  void Trans(const std::string& text, const Callback& callback);

  /// The request's address for a text and a target language.
  static std::string requestUrl(const std::string& text, const std::string& source, const std::string& target);
  /// The joined segments of an answer; nothing when the body cannot be read.
  static std::optional<std::string> readAnswer(const std::string& body);
  /// The file name of the game language, and the code that the service knows it by.
  static std::pair<std::string, std::string> gameLanguage();
  /// One of the browsers that a request says it comes from, each as likely as the others.
  static const std::string& userAgent();

 private:
  engine::Task TranslateTelegramGoogleString(std::string text, Callback callback, std::string source);
};

}  // namespace vellgard
