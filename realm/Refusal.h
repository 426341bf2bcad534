#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace realm {

/// Thrown to turn a request down: nothing it changed is kept, and the client shows "Error.err_" + code.
class Refusal : public std::runtime_error {
 public:
  enum Code { Lacking = 4, Malformed = 9001, NotAllowed = 9002, TooFewGems = 9003, Untrusted = 9004, Broken = 9005 };
  /// What a refusal of code 4 says is missing.
  enum class Lack { Building = 1, Research = 2, Troop = 3, Resource = 5, Item = 8 };

  /// `reason` is for developers; `feedback` fills the gap in some codes' texts.
  Refusal(int code, const std::string& reason, std::string feedback = {})
      : std::runtime_error(reason), code_(code), feedback_(std::move(feedback)) {}

  static Refusal malformed(const std::string& reason) { return {Malformed, reason}; }
  static Refusal lacking(Lack kind, int id, std::int64_t needed) {
    const auto feedback =
        std::to_string(static_cast<int>(kind)) + '-' + std::to_string(id) + '-' + std::to_string(needed);
    return {Lacking, "requirement not met: " + feedback, feedback};
  }

  int code() const { return code_; }
  const std::string& feedback() const { return feedback_; }

 private:
  int code_;
  std::string feedback_;
};

/// Refuses the request unless a rule of the game holds.
inline void require(bool rule, const std::string& otherwise, int code = Refusal::NotAllowed) {
  if (!rule) throw Refusal(code, otherwise);
}

}  // namespace realm
