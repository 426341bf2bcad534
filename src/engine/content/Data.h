// A parsed YAML document whose every value knows the file and line it came from.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in the content; the message begins with file and line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Data {
 public:
  enum class Kind { Nothing, Scalar, List, Map };

  static Data parse(const std::string& yaml, const std::string& fileName);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Nothing; }
  bool isScalar() const { return kind_ == Kind::Scalar; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }
  /// Whether a scalar stood in quotes, which keeps "12" a text.
  bool isQuoted() const { return quoted_; }

  /// The key under which this value stands in its map.
  const std::string& key() const { return key_; }
  /// The entries of a list or a map, in the order written.
  const std::vector<Data>& items() const { return items_; }
  const Data* find(std::string_view key) const;

  // These throw `ContentError` when the value has another shape.
  const Data& operator[](std::string_view key) const;
  const std::vector<Data>& list() const;
  const std::vector<Data>& map() const;
  const std::string& text() const;
  double number() const;
  bool truth() const;
  std::vector<float> numbers(std::size_t fewest, std::size_t most) const;
  [[noreturn]] void fail(std::string_view reason) const;

  /// This value with `changes` laid over it: maps merge key by key, anything else is replaced.
  Data overlaid(const Data& changes) const;
  Data without(std::string_view key) const;
  /// A map that holds this value as its only entry.
  Data nestedIn(std::string key) const;

 private:
  friend struct DataReader;

  Kind kind_ = Kind::Nothing;
  bool quoted_ = false;
  int line_ = 0;
  std::string key_, text_;
  std::vector<Data> items_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace engine
