// A realm without its server, for testing a feature's rules: requests go straight to the handler that the realm
// would choose, inside a transaction of their own.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Feature.h"
#include "realm/Form.h"
#include "realm/Realm.h"
#include "realm/World.h"

namespace realm {

class RuleBook : public testing::Test {
 protected:
  /// The player of the device "one".
  void join(Scenario scenario) {
    play([&](World& world) { world.createPlayer(scenario, 1, "one", "one"); });
  }

  void play(const std::function<void(World&)>& work) { realm_.console().transact(work); }

  /// Answers as the realm would, from the device "one" or another, or throws its refusal. A refused request is not
  /// committed.
  Json call(const std::string& endpoint, const std::string& fields, const std::string& device = "one") {
    Json answer;
    play([&](World& world) {
      const Form form("mobileid=" + device + "&" + fields);
      Call request{world, form};
      const Feature::Choice* chosen = nullptr;
      // As the realm routes: a handler chosen by a field first, then the one that takes the rest.
      for (const Feature* feature : Feature::all()) {
        const auto found = feature->endpoints.find(endpoint);
        if (found == feature->endpoints.end()) continue;
        for (const auto& choice : found->second) {
          if (choice.field.empty() ? !chosen : form.textOr(choice.field) == choice.value) chosen = &choice;
        }
      }
      if (!chosen) return ADD_FAILURE() << "nobody answers " << endpoint << " " << fields;
      answer = chosen->handler(request);
    });
    return answer;
  }

  bool refused(const std::string& endpoint, const std::string& fields) {
    try {
      call(endpoint, fields);
      return false;
    } catch (const Refusal&) {
      return true;
    }
  }

  Amount items(int id) {
    Amount count = 0;
    play([&](World& world) { count = world.playerOfDevice("one")->items(id); });
    return count;
  }

  std::atomic<Time> now_ = 1'800'000'000;
  Realm realm_{{.contentDir = engine::resources::root(),
                .clock = [this] { return now_.load(); },
                .onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }}};
};

}  // namespace realm
