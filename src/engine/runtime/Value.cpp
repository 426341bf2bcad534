/*
 * Manages a hand-made tagged union and converts between the kinds it can hold. `kind_` says which
 * member is alive, so copying, moving and releasing construct or destroy exactly that member and
 * keep the tag in step. The reads fall back from exact to looser conversions and end at zero or an
 * empty text rather than failing.
 */
#include "engine/runtime/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/Geometry.h"

namespace engine {

Value::Value(const Value& other) : kind_(other.kind_) {
  switch (kind_) {
    case Kind::Nothing:
      break;
    case Kind::Bool:
    case Kind::Integer:
      integer_ = other.integer_;
      break;
    case Kind::Real:
      real_ = other.real_;
      break;
    case Kind::Text:
      std::construct_at(&text_, other.text_);
      break;
    case Kind::Object:
      std::construct_at(&object_, other.object_);
      break;
    case Kind::Record:
      std::construct_at(&record_, other.record_);
      break;
  }
}

Value::Value(Value&& other) noexcept { take(std::move(other)); }

// The argument is already a copy, so assigning a value to itself works, and a copy that throws
// leaves this one unchanged.
Value& Value::operator=(Value other) noexcept {
  release();
  take(std::move(other));
  return *this;
}

// Expects no live text, handle or record here, as it constructs over the raw storage. The source
// keeps its kind and a moved-from member, which its own destructor ends.
void Value::take(Value&& other) noexcept {
  kind_ = other.kind_;
  switch (kind_) {
    case Kind::Nothing:
      break;
    case Kind::Bool:
    case Kind::Integer:
      integer_ = other.integer_;
      break;
    case Kind::Real:
      real_ = other.real_;
      break;
    case Kind::Text:
      std::construct_at(&text_, std::move(other.text_));
      break;
    case Kind::Object:
      std::construct_at(&object_, std::move(other.object_));
      break;
    case Kind::Record:
      std::construct_at(&record_, std::move(other.record_));
      break;
  }
}

void Value::release() noexcept {
  const Kind kind = std::exchange(kind_, Kind::Nothing);
  if (kind == Kind::Text) std::destroy_at(&text_);
  if (kind == Kind::Object) std::destroy_at(&object_);
  if (kind == Kind::Record) std::destroy_at(&record_);
}

// Only for a value that holds nothing, since nothing is released first.
void Value::setRecord(std::shared_ptr<Record> record) {
  std::construct_at(&record_, std::move(record));
  kind_ = Kind::Record;
}

// "True" and "0.5" are true; "TRUE" is false, because it reads as the number 0.
bool Value::toBool() const { return text() == "true" || text() == "True" || toDouble() != 0; }

std::int64_t Value::toInt64() const {
  if (isBool() || isInteger()) return integer_;
  if (isText()) {
    std::int64_t number = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, number);
    if (error == std::errc() && stop == end) return number;
  }
  return saturate<std::int64_t>(toDouble());
}

int Value::toInt() const {
  // 3000000000 becomes 2147483647 instead of wrapping.
  return int(std::clamp<std::int64_t>(toInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Value::toDouble() const {
  if (isReal()) return real_;
  if (isBool() || isInteger()) return double(integer_);
  double number = 0;
  // Reads the leading number, so "12px" gives 12; without one, `number` stays 0.
  if (isText()) std::from_chars(text_.data(), text_.data() + text_.size(), number);
  return number;
}

std::string Value::toString() const {
  switch (kind_) {
    case Kind::Bool:
      return integer_ ? "true" : "false";
    case Kind::Integer:
      return std::to_string(integer_);
    case Kind::Real:
      return fmt::format("{}", real_);
    case Kind::Text:
      return text_;
    default:
      return {};
  }
}

bool Value::operator==(const Value& other) const {
  // A handle whose object has gone counts as null and equals an empty value.
  if (isNull() || other.isNull()) return isNull() && other.isNull();
  // Integer 1 equals real 1.0, but not the truth value true.
  if (kind_ != other.kind_) return isNumber() && other.isNumber() && toDouble() == other.toDouble();
  switch (kind_) {
    case Kind::Real:
      return real_ == other.real_;
    case Kind::Text:
      return text_ == other.text_;
    case Kind::Object:
      return object_.object() == other.object_.object();
    case Kind::Record:
      return record_ == other.record_;
    default:
      return integer_ == other.integer_;
  }
}

void Value::throwMismatch(const char* where) {
  throw TypeError(fmt::format("the value holds another type: {}", where));
}

}  // namespace engine
