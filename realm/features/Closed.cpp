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
  // Bosses do not come to this realm, but a stored state can hold a march in a rally or a summoning item, and the
  // client may ask about them: the answer is a plain no.
  for (const char* path : {"rallyBoss/manage.php"})
    feature.endpoint(path, [](Call&) -> Json { throw Refusal(Refusal::NotAllowed, "this realm runs no bosses"); });
});

}  // namespace
}  // namespace realm
