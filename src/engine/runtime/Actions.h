// What happens on an event: callbacks set in code, and messages named in a template.
#pragma once

#include "engine/runtime/Codecs.h"

namespace engine {

/// In a template, `onClick: Close` sends "Close" to the nearest node, from the source upward, that knows it, and
/// `onClick: [glow.Play, Close]` first sends "Play" to the nearest node named "glow". The argument is the source.
class Actions {
 public:
  /// Replaces everything, the template's messages too.
  void set(std::function<void()> call);
  void add(std::function<void()> call) { calls_.push_back(std::move(call)); }
  void clear() { *this = {}; }
  bool empty() const { return messages_.empty() && calls_.empty(); }
  void run(Component& source) const;

 private:
  friend struct Codec<Actions>;
  std::vector<std::string> messages_;
  std::vector<std::function<void()>> calls_;
};

template <>
struct Codec<Actions> {
  static void read(Actions& actions, const Data& data, Loader&);
  static void copy(Actions& to, const Actions& from, const Cloner&) { to.messages_ = from.messages_; }
};

}  // namespace engine
