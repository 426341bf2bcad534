// The client asks about these features at every start. The realm does not run them, and says so in the form that
// each expects. A feature that gains a handler takes its line out of here.
#include "realm/Feature.h"

namespace realm {
namespace {

const Feature closedFeatures("closed", [](Feature& feature) {
  const Json none = Json::object();
  feature.closed = {
      {"broadcast.php", {{"messageId", 0}, {"message", none}}},
  };
  // The bosses and the war hall answer the rally manager's actions that they know; any other is refused plainly.
  for (const char* path : {"rallyBoss/manage.php"})
    feature.endpoint(
        path, [](Call&) -> Json { throw Refusal(Refusal::NotAllowed, "the rally manager knows no such action"); });
});

}  // namespace
}  // namespace realm
