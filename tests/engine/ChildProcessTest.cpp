/*
 * Runs real programs and checks the lines read from them, the timeouts and the end of the process
 * with its owner.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include "engine/device/ChildProcess.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, ReadsWhatTheProgramWritesLineByLineAndEndsIt) {
  int pid = 0;
  {
    // The shell prints its own process id, and exec then puts sleep in its place under that same
    // id, so the probes below reach the child itself.
    ChildProcess shell("/bin/sh", {"-c", "echo first; printf 'sec'; sleep 0.2; echo ond; echo $$; exec sleep 60"});
    EXPECT_EQ(shell.readLine(10s), "first");
    EXPECT_EQ(shell.readLine(10s), "second") << "a line written in two pieces";
    const auto own = shell.readLine(10s);
    ASSERT_TRUE(own);
    pid = std::stoi(*own);
    EXPECT_EQ(shell.readLine(100ms), std::nullopt) << "silence";
    EXPECT_EQ(::kill(pid, 0), 0) << "still running";
  }
  // Signal 0 only probes. A killed child that nobody has waited for would still answer, so the
  // destructor must reap it too.
  EXPECT_NE(::kill(pid, 0), 0) << "ended with its owner";
}

TEST(ChildProcess, AProgramThatEndsOrCannotRunGivesNoMoreLines) {
  ChildProcess done("/bin/sh", {"-c", "echo only"});
  EXPECT_EQ(done.readLine(10s), "only");
  EXPECT_EQ(done.readLine(10s), std::nullopt);
  ChildProcess missing("/no/such/program", {});
  EXPECT_EQ(missing.readLine(10s), std::nullopt);
}

}  // namespace
}  // namespace engine
