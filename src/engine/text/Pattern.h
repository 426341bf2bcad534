// A regular expression over UTF-8 text. ICU's matcher keeps its backtracking on the heap, within a limit, so a long
// text fails to match instead of overflowing the stack as the standard library's recursive matcher does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Pattern {
 public:
  /// Byte offsets into the searched text.
  struct Match {
    std::size_t position = 0;
    std::size_t length = 0;
  };

  /// Throws std::invalid_argument when the expression is not one.
  explicit Pattern(std::string_view expression);
  ~Pattern();
  Pattern(Pattern&&) noexcept;
  Pattern& operator=(Pattern&&) noexcept;

  bool search(std::string_view text) const;
  /// Every match that does not overlap the one before it, from the left.
  std::vector<Match> findAll(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace engine
