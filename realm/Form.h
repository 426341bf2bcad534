#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "realm/Json.h"

namespace realm {

/// The fields of one request. A typed read refuses the request when its field is missing or out of range.
class Form {
 public:
  using Fields = std::map<std::string, std::string, std::less<>>;
  static constexpr Amount kLargestAmount = 1'000'000'000'000'000;

  Form() = default;
  /// From a URL-encoded body. Of a repeated field the last one counts.
  explicit Form(std::string_view body);

  /// The world that the request's address names: 1 for an address without a number.
  int world = 1;
  /// The address that the request came from.
  std::string peer;

  bool has(std::string_view field) const { return fields_.contains(field); }
  const std::string& text(std::string_view field) const;
  std::string textOr(std::string_view field, std::string_view otherwise = {}) const;
  /// An id, slot or level.
  int number(std::string_view field, int least = 0, int most = std::numeric_limits<int>::max()) const;
  /// For a field that may be missing or empty.
  int numberOr(std::string_view field, int otherwise) const;
  /// A quantity, price or time.
  Amount amount(std::string_view field, Amount least = 0, Amount most = kLargestAmount) const;
  Amount amountOr(std::string_view field, Amount otherwise) const;
  /// "1" or "true" in any case; false when missing.
  bool flag(std::string_view field) const;
  /// A list such as "3,3,7". No element is negative.
  std::vector<Amount> amounts(std::string_view field, char separator = ',') const;
  /// The fields u1, u2, ... for the prefix "u", as amounts by number; zeros are left out.
  std::map<int, Amount> numbered(std::string_view prefix) const;

  const Fields& fields() const { return fields_; }

 private:
  Fields fields_;
};

std::vector<std::string_view> split(std::string_view text, char separator);
std::string urlDecode(std::string_view encoded);
std::string lowerCase(std::string_view text);
/// How many characters a UTF-8 text holds, whatever the bytes that each one takes.
std::size_t letters(std::string_view text);
/// Without the blanks and control characters at either end.
std::string trimmed(std::string_view text);

}  // namespace realm
