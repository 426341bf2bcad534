/*
 * Compiles a regular expression once with ICU and runs it over UTF-8 bytes. Both searches go
 * through `Compiled::each`, which makes a new matcher per call and hands matches to a callback
 * that decides whether to go on. Text is wrapped in place, so the caller's bytes must outlive the
 * call.
 */
#include "engine/text/Pattern.h"

#include <stdexcept>

#include <unicode/regex.h>
#include <unicode/utext.h>

namespace engine {
namespace {

/// The matcher's own stack, in bytes; past it a search ends without a match.
constexpr int32_t kBacktrackLimit = 8 << 20;

struct OpenText {
  UText* text = nullptr;
  explicit OpenText(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    text = utext_openUTF8(nullptr, bytes.data(), int64_t(bytes.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  }
  ~OpenText() { utext_close(text); }
  OpenText(const OpenText&) = delete;
  OpenText& operator=(const OpenText&) = delete;
};

}  // namespace

struct Pattern::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;

  /// Calls `found` with each match until it returns false.
  template <class Found>
  void each(std::string_view bytes, Found&& found) const {
    // Declared before the matcher, so that it is closed only after the matcher reading from it is
    // gone.
    OpenText text(bytes);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    matcher->reset(text.text);
    matcher->setStackLimit(kBacktrackLimit, status);
    // An error while matching, such as reaching the stack limit, ends the loop without throwing;
    // matches already handed over stand.
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
      const int64_t start = matcher->start64(status), end = matcher->end64(status);
      // Native indexes of a UTF-8 UText are byte offsets: start 3 and end 7 give {3, 4}.
      if (U_FAILURE(status) || !found(Match{std::size_t(start), std::size_t(end - start)})) return;
    }
  }
};

Pattern::Pattern(std::string_view expression) : compiled_(std::make_unique<Compiled>()) {
  OpenText text(expression);
  UParseError where{};
  UErrorCode status = U_ZERO_ERROR;
  compiled_->pattern.reset(icu::RegexPattern::compile(text.text, 0, where, status));
  if (U_FAILURE(status))
    throw std::invalid_argument("not a regular expression: " + std::string(expression) + " (" + u_errorName(status) +
                                ")");
}

// Defaulted here, where `Compiled` is complete, as `unique_ptr` needs to delete it.
Pattern::~Pattern() = default;
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;

bool Pattern::search(std::string_view text) const {
  bool any = false;
  // The assignment yields true, so the callback returns false and stops at the first match.
  compiled_->each(text, [&](Match) { return !(any = true); });
  return any;
}

std::vector<Pattern::Match> Pattern::findAll(std::string_view text) const {
  std::vector<Match> matches;
  compiled_->each(text, [&](Match match) {
    matches.push_back(match);
    return true;
  });
  return matches;
}

}  // namespace engine
