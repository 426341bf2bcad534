#pragma once

// How a file adds to the journey language. There is no central list:
//
//   VG_VERB(top, "top MENU: that menu is in front") {
//     driver.waitFor(step.word(0), [&] { return frontName() == step.word(0); });
//   }
//
// (`frontName` is a helper of MenuVerbs.cpp, where the real `top` is written.)

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

namespace engine {
class Described;
}

namespace drive {

struct Verb {
  std::string usage;
  void (*run)(Driver&, const Step&);
};

inline std::map<std::string, Verb>& verbs() {
  static std::map<std::string, Verb> all;
  return all;
}

/// Something that lives beside the game for the whole journey, such as the realm. Register it with `VG_EXTENSION`.
class Extension {
 public:
  virtual ~Extension() = default;
  /// Before the client starts: the moment to start a server and set `driver.options().serverUrl`.
  virtual void beforeLaunch(Driver&) {}
  /// After the virtual clock has moved and before the frame runs.
  virtual void beforeFrame(Driver&) {}
  /// How many of the client's requests are being left unanswered on purpose, and so must not be awaited.
  virtual int heldRequests() { return 0; }
  /// Blocks until what it carries between the game and its peers has arrived, once the frame's requests are answered.
  virtual void awaitDelivery() {}
  /// True keeps `Driver::settle` running, as during a menu transition.
  virtual bool busy() { return false; }
  /// The objects that field paths may start from, front first, beyond the components of the scene.
  virtual std::vector<engine::Described*> roots() { return {}; }
  /// The moment to `report` faults.
  virtual void afterStep(Driver&) {}
  /// After the client has quit, at the end of the journey or for a relaunch.
  virtual void shutDown() {}
};

inline std::vector<std::unique_ptr<Extension>>& extensions() {
  static std::vector<std::unique_ptr<Extension>> all;
  return all;
}

/// Two verbs of one name would leave a journey to whichever registered first, so that ends the program at once.
inline bool addVerb(const char* name, Verb verb) {
  if (verbs().emplace(name, std::move(verb)).second) return true;
  std::fprintf(stderr, "vellgard-drive: two verbs are called %s\n", name);
  std::abort();
}

/// The little that the first scene would have set up for widgets.
void prepareWithoutGame(Driver& driver);

}  // namespace drive

#define VG_VERB(name, usage)                                                                                        \
  static void verb_##name(::drive::Driver&, const ::drive::Step&);                                                  \
  [[maybe_unused]] static const bool verbAdded_##name = ::drive::addVerb(#name, ::drive::Verb{usage, verb_##name}); \
  static void verb_##name([[maybe_unused]] ::drive::Driver& driver, [[maybe_unused]] const ::drive::Step& step)

#define VG_EXTENSION(Type)                                   \
  [[maybe_unused]] static const bool extensionAdded_##Type = \
      (::drive::extensions().push_back(std::make_unique<Type>()), true)
