// A practice realm whose clock a test moves by hand, for tests that drive the world directly rather than through
// the client's requests.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Realm.h"
#include "realm/World.h"

namespace realm {

class ClockedRealm {
 public:
  void play(const std::function<void(World&)>& work) { realm_.console().transact(work); }
  void wait(Time seconds) { now_ += seconds; }
  /// What the realm answers a ruler's request from a device of his own.
  std::string answerFor(const std::string& ruler, const std::string& endpoint,
                        const std::map<std::string, std::string, std::less<>>& fields) {
    return realm_.console().answerFor(ruler, endpoint, fields);
  }

 protected:
  std::atomic<Time> now_ = 1'800'000'000;

 private:
  Realm realm_{{.contentDir = engine::resources::root(),
                .clock = [this] { return now_.load(); },
                .onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }}};
};

}  // namespace realm
