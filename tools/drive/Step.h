#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// Ends a journey. The driver adds the file, the line and what was on screen.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A step that is written wrongly. The driver adds how the verb is used.
struct UsageFailure : Failure {
  using Failure::Failure;
};

/// One line of a journey: a verb and its arguments. Asking for an argument that is missing or malformed fails.
class Step {
 public:
  /// Splits at blanks outside double quotes. A "#" that starts a word starts a comment.
  explicit Step(std::string_view text, int line = 0);
  /// The steps of a file, without its blank lines and comments.
  static std::vector<Step> readAll(const std::filesystem::path& file);

  /// Of the journey that this step was read from.
  const std::filesystem::path& folder() const { return folder_; }
  int line() const { return line_; }
  const std::string& text() const { return text_; }
  const std::string& verb() const { return verb_; }

  std::size_t size() const { return arguments_.size(); }
  /// Without its quotes, if it is a quoted text.
  const std::string& word(std::size_t index) const;
  bool quoted(std::size_t index) const;
  bool isNumber(std::size_t index) const;
  double number(std::size_t index) const;
  /// "90", "1.5s", "21m", "2h30m" or "3d", in seconds.
  double duration(std::size_t index) const;
  /// The line as written from this argument on, as for JSON. Empty when there is no such argument.
  std::string rest(std::size_t index) const;

 private:
  struct Argument {
    std::string word;
    std::size_t offset;
    bool quoted;
  };
  const Argument& at(std::size_t index) const;

  std::filesystem::path folder_;
  int line_;
  std::string text_;
  std::string verb_;
  std::vector<Argument> arguments_;
};

}  // namespace drive
