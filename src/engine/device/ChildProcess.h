// A program that the game starts beside itself and that ends with it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ChildProcess {
 public:
  /// Starts `program` with `arguments`; its standard output comes to `readLine`, its errors go where the game's go.
  /// It is ended when the game ends, however the game ends. Throws when it cannot be started.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  /// Asks the program to end, and waits for it.
  ~ChildProcess();

  /// The next line that the program writes, without its end; nothing when it ends or stays silent for that long.
  std::optional<std::string> readLine(std::chrono::milliseconds patience);

 private:
  int pid_ = -1;
  int output_ = -1;
  std::string pending_;
};

}  // namespace engine
