// The driver is run as a program of its own on journeys written for the test, most of which must fail.
#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/device/Files.h"

namespace driver_test {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct DriverTest : testing::Test {
  ~DriverTest() override { fs::remove_all(folder); }

  /// Plays the journey, beside which "screen.yaml" holds the labels; gives its exit code and what it printed.
  std::pair<int, std::string> play(const std::string& journey, const std::string& labels,
                                   const std::string& options = "--no-shots") const {
    engine::files::writeAtomically(folder / "screen.yaml", "type: ComposedUIObj\ndecor: " + labels);
    engine::files::writeAtomically(folder / "test.journey", journey);
    const fs::path program = engine::resources::root().parent_path() / "vellgard-drive";
    const std::string command =
        fmt::format("cd '{}' && '{}' {} test.journey >output 2>&1", folder.string(), program.string(), options);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::files::read(folder / "output").value()};
  }

  struct Reading {
    std::string shown, english;
  };
  /// Shows each French text in a row of its own, and plays a journey in French that sees each as its English, and then
  /// takes the last steps.
  std::pair<int, std::string> readInFrench(const std::vector<Reading>& cases, const std::string& lastSteps,
                                           int rowHeight) const {
    std::string steps = "start beginner\nshow screen.yaml\n", labels;
    int top = -40;
    for (const auto& [shown, english] : cases) {
      steps += "see \"" + english + "\"\n";
      labels += fmt::format("{}{{text: \"{}\", rect: [9, {}, 620, {}]}}", labels.empty() ? "" : ", ", shown,
                            top += rowHeight + 2, rowHeight);
    }
    return play(steps + lastSteps, "[" + labels + "]", "--no-shots --language fr");
  }

  struct Verdict {
    std::string step, reason;
  };
  /// Plays each step on its own after the opening, on the labels: a step given no reason must pass, and any other must
  /// fail, saying that reason.
  void judgesEach(const std::string& opening, const std::string& labels, const std::vector<Verdict>& cases,
                  const std::string& options = "--no-shots") const {
    for (const auto& [step, reason] : cases) {
      const auto [code, output] = play(opening + step, labels, options);
      EXPECT_EQ(code, reason.empty() ? 0 : 1) << step << "\n" << output;
      EXPECT_THAT(output, HasSubstr(reason)) << step;
    }
  }

  /// Plays a journey of random play, which must pass without noting that fault.
  void playsWithout(const std::string& journey, const std::string& fault) const {
    const auto [code, output] = play(journey, "[]");
    EXPECT_EQ(code, 0) << output;
    EXPECT_THAT(output, Not(HasSubstr(fault))) << output;
  }

  const fs::path folder = fs::temp_directory_path() / fmt::format("vellgard-driver-test-{}", getpid());
};

}  // namespace driver_test
