/*
 * Turns YAML text into a tree of values that carry their own key, file and line. `DataReader`
 * walks the parser's nodes and copies them; afterwards the accessors check the shape asked for and
 * report a mismatch through `fail`, which puts file and line before the reason. `overlaid`,
 * `without` and `nestedIn` leave the value as it is and return a changed copy.
 */
#include "engine/content/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

namespace engine {

struct DataReader {
  /// An alias that contains itself would otherwise never end.
  static constexpr int deepest = 100;

  std::shared_ptr<const std::string> file;

  // A node that is neither scalar, list nor map stays `Nothing`. Marks count lines from 0,
  // messages from 1.
  Data read(const YAML::Node& node, int depth) const {
    Data data;
    data.file_ = file;
    data.line_ = node.Mark().line + 1;
    if (depth > deepest) data.fail("nested too deeply");
    if (node.IsScalar()) {
      data.kind_ = Data::Kind::Scalar;
      data.text_ = node.Scalar();
      // The parser tags a scalar "!" when it was not written plain.
      data.quoted_ = node.Tag() == "!";
    } else if (node.IsSequence()) {
      data.kind_ = Data::Kind::List;
      for (const auto& item : node) data.items_.push_back(read(item, depth + 1));
    } else if (node.IsMap()) {
      data.kind_ = Data::Kind::Map;
      for (const auto& entry : node) {
        Data item = read(entry.second, depth + 1);
        item.key_ = entry.first.Scalar();
        // An entry is reported at the line of its key, even where its value begins further down.
        item.line_ = entry.first.Mark().line + 1;
        if (data.find(item.key_)) item.fail(fmt::format("'{}' is given twice", item.key_));
        data.items_.push_back(std::move(item));
      }
    }
    return data;
  }
};

Data Data::parse(const std::string& yaml, const std::string& fileName) {
  try {
    return DataReader{std::make_shared<const std::string>(fileName)}.read(YAML::Load(yaml), 0);
  } catch (const YAML::Exception& failure) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
  }
}

const Data* Data::find(std::string_view key) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const Data& item) { return item.key_ == key; });
  return found == items_.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view key) const {
  if (const Data* found = find(key)) return *found;
  fail(fmt::format("'{}' is missing", key));
}

const std::vector<Data>& Data::list() const {
  // A key with nothing after it passes as an empty list.
  if (!isList() && !isNull()) fail("expected a list");
  return items_;
}

const std::vector<Data>& Data::map() const {
  if (!isMap() && !isNull()) fail("expected keys and values");
  return items_;
}

const std::string& Data::text() const {
  if (!isScalar() && !isNull()) fail("expected a text");
  return text_;
}

double Data::number() const {
  double number = 0;
  const char* end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(text_.data(), end, number);
  // The whole text must be the number: "12px" stops before its end and fails, and so does an empty
  // text.
  if (error != std::errc() || stop != end) fail("expected a number");
  return number;
}

bool Data::truth() const {
  if (text_ != "true" && text_ != "false") fail("expected true or false");
  return text_ == "true";
}

std::vector<float> Data::numbers(std::size_t fewest, std::size_t most) const {
  if (!isList() || items_.size() < fewest || items_.size() > most) fail(fmt::format("expected {} numbers", most));
  std::vector<float> numbers;
  for (const Data& item : items_) numbers.push_back(float(item.number()));
  return numbers;
}

void Data::fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}:{}: {}", file_ ? *file_ : "?", line_, reason));
}

Data Data::overlaid(const Data& changes) const {
  // Maps merge at every depth: {a: 1, b: {c: 2}} overlaid with {b: {d: 3}} gives {a: 1, b: {c: 2,
  // d: 3}}. If either side is no map, the change wins whole, even when it is null.
  if (!isMap() || !changes.isMap()) return changes;
  Data merged = *this;
  merged.key_ = changes.key_;
  for (const Data& change : changes.items_) {
    // Old entries keep their place and new ones go to the end. `find` gives a const pointer, so
    // its distance from the start serves as the index to write at.
    if (const Data* old = merged.find(change.key_))
      merged.items_[old - merged.items_.data()] = old->overlaid(change);
    else
      merged.items_.push_back(change);
  }
  return merged;
}

Data Data::without(std::string_view key) const {
  Data rest = *this;
  std::erase_if(rest.items_, [&](const Data& item) { return item.key_ == key; });
  return rest;
}

Data Data::nestedIn(std::string key) const {
  Data outer;
  outer.kind_ = Kind::Map;
  outer.file_ = file_;
  outer.items_.push_back(*this);
  // A value holds its own key, so nesting it means renaming the copy.
  outer.items_.back().key_ = std::move(key);
  return outer;
}

}  // namespace engine
