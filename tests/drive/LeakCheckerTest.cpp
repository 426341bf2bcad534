#include <gmock/gmock.h>

#include <string_view>
#include <tuple>

#include "tools/drive/LeakChecker.h"

namespace drive {
namespace {

// A journey whose output tells only that the leak checker died at exit is run again; one that says anything else has
// failed, and stands.
TEST(LeakChecker, RunsAgainOnlyAJourneyWhoseOutputTellsOnlyThatTheLeakCheckerDied) {
  constexpr std::string_view kDied =
      "Tracer caught signal 11: addr=0x8bb0 pc=0x563bab7aec9a sp=0x7fb6b67ffd10\n"
      "==8193==LeakSanitizer has encountered a fatal error.\n"
      "==8193==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n"
      "==8193==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n";
  const std::tuple<std::string, bool, const char*> cases[] = {
      {std::string(kDied), true, "the checker's own death alone"},
      {"", false, "no word at all: it failed some other way"},
      {"test.journey:4: see \"Farm\"\n  not on screen\n" + std::string(kDied), false, "a step failed too"},
      {std::string(kDied) + "==8193==ERROR: LeakSanitizer: detected memory leaks\n", false, "a leak was found"},
      {"src/city/Building.cpp:10:3: runtime error: signed integer overflow\n" + std::string(kDied), false,
       "undefined behaviour"},
      {"Tracer caught signal 11: addr=0x0\n", false, "a tracer's word without the checker's end"},
  };
  for (const auto& [output, again, why] : cases) EXPECT_EQ(onlyTheLeakCheckerDied(output), again) << why;
}

}  // namespace
}  // namespace drive
