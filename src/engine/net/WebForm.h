#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The fields of an HTTP form post, in the order they were added. A name may occur more than once.
class WebForm {
 public:
  using Field = std::pair<std::string, std::string>;

  WebForm& add(std::string_view name, std::string_view value);

  /// Adds a whole number in decimal; true and false become "1" and "0".
  WebForm& add(std::string_view name, std::integral auto value) { return add(name, std::to_string(value)); }

  const std::vector<Field>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  /// The value of the first field of that name, or null.
  const std::string* find(std::string_view name) const;

  /// The request body: URL-encoded `name=value` pairs joined by "&".
  std::string body() const;

  /// The form that `body` encodes.
  static WebForm parse(std::string_view body);

 private:
  std::vector<Field> fields_;
};

/// Escapes all but letters, digits and "-_.~"; a blank becomes "+".
std::string urlEncode(std::string_view text);

/// Undoes `urlEncode`. A malformed escape is kept as it stands.
std::string urlDecode(std::string_view text);

}  // namespace engine
