/*
 * Collects the features that register themselves on construction and hands them out in dependency
 * order, which is also the order in which Call::player runs their admission checks.
 */
#include "realm/Feature.h"

#include <set>

namespace realm {
namespace {

// A local static is built on first use, so features at namespace scope can register whatever order
// their source files are initialised in.
std::map<std::string, const Feature*>& registry() {
  static std::map<std::string, const Feature*> features;
  return features;
}

void appendInOrder(const std::string& name, std::set<std::string>& seen, std::vector<const Feature*>& ordered) {
  const auto found = registry().find(name);
  // Marking a name before visiting its predecessors ends the recursion on a cycle; unknown names
  // are skipped.
  if (found == registry().end() || !seen.insert(name).second) return;
  for (const auto& earlier : found->second->after) appendInOrder(earlier, seen, ordered);
  ordered.push_back(found->second);
}

}  // namespace

Player& Call::player() const {
  Player* sender = world.playerOfDevice(form.text("mobileid"), form.world);
  require(sender != nullptr, "this device has not signed up", Refusal::Untrusted);
  for (const Feature* feature : Feature::all())
    if (feature->admit) feature->admit(*this, *sender);
  return *sender;
}

Feature::Feature(std::string featureName, const std::function<void(Feature&)>& describe)
    : name(std::move(featureName)) {
  if (!registry().emplace(name, this).second) throw std::logic_error("two realm features are named " + name);
  describe(*this);
}

const std::vector<const Feature*>& Feature::all() {
  // The order is fixed by the first call, so features must be registered before it.
  static const auto ordered = [] {
    std::set<std::string> seen;
    std::vector<const Feature*> features;
    appendInOrder("basics", seen, features);
    for (const auto& entry : registry()) appendInOrder(entry.first, seen, features);
    return features;
  }();
  return ordered;
}

}  // namespace realm
