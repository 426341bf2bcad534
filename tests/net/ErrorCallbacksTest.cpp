#include <gtest/gtest.h>

#include "engine/runtime/Ref.h"
#include "net/http/LoomNet.h"
#include "net/http/Request.h"

namespace vellgard {
namespace {

// Wrapped in a guard, an opted-out callback would read as a plain one and its caller would get the retry dialog.
template <class F>
concept Guardable = requires(const engine::Tracked& screen, F callback) { screen.guard(callback); };
static_assert(!Guardable<FailureFunc>, "guard the callback inside hearingLostAnswers, not the other way round");
static_assert(Guardable<ErrorFunc>);

TEST(ErrorCallbacks, AnOptOutKeepsItsKindAsAnErrorFuncWithAGuardInside) {
  const engine::Tracked screen;
  std::string lost;
  const ErrorFunc failed =
      hearingLostAnswers(screen.guard([&](const std::string&, const std::string& code) { lost = code; }));
  EXPECT_TRUE(hearsLostAnswers(failed));
  EXPECT_TRUE(hearsLostAnswers(hearingLostAnswers(nullptr)));
  EXPECT_FALSE(hearsLostAnswers(ErrorFunc(afterRefusalDialog(failed))));
  failed("", LoomNet::NET_ERROR);
  EXPECT_EQ(lost, LoomNet::NET_ERROR);
}

}  // namespace
}  // namespace vellgard
