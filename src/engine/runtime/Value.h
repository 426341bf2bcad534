// The one dynamic value: message arguments, row data, click parameters and the leaves of value trees.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/Ref.h"

namespace engine {

/// Thrown when a value is read as a type that it does not hold.
struct TypeError : std::logic_error {
  using std::logic_error::logic_error;
};

namespace detail {
template <class T>
struct Box final : Record {
  explicit Box(T boxed) : value(std::move(boxed)) {}
  T value;
};

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;
template <class T>
concept SharedHandle = std::derived_from<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept TrackedPointer = std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Tracked>;
}  // namespace detail

/// Holds nothing, a truth value, a number, a text, a weak handle to a tracked object, a shared record, or a copy of
/// anything else. A class can decide how it travels, with `Value toValue() const` and `static T fromValue(const
/// Value&)`.
class Value {
 public:
  enum class Kind : std::uint8_t { Nothing, Bool, Integer, Real, Text, Object, Record };

  Value() noexcept {}
  Value(std::nullptr_t) noexcept {}
  template <std::same_as<bool> T>
  Value(T truth) noexcept : integer_(truth), kind_(Kind::Bool) {}
  template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>))
  Value(T number) noexcept : integer_(std::int64_t(number)), kind_(Kind::Integer) {}
  template <std::floating_point T>
  Value(T number) noexcept : real_(number), kind_(Kind::Real) {}
  Value(std::string text) noexcept : text_(std::move(text)), kind_(Kind::Text) {}
  Value(std::string_view text) : text_(text), kind_(Kind::Text) {}
  Value(const char* text) : text_(text), kind_(Kind::Text) {}
  template <detail::TrackedPointer T>
  Value(T object) : object_(object), kind_(Kind::Object) {}
  template <class T>
  Value(const Ref<T>& object) : Value(object.get()) {}
  template <detail::SharedHandle T>
  Value(const T& record) {
    using Element = typename T::element_type;
    if (!record) return;
    if constexpr (std::derived_from<Element, Record>)
      setRecord(record);
    else
      *this = box(std::shared_ptr<Element>(record));
  }
  template <class T>
    requires requires(const T& t) { t.toValue(); }
  Value(const T& custom) : Value(custom.toValue()) {}

  /// Wraps a copy of anything: a list, a callback, a plain struct. Read it back as exactly that type.
  template <class T>
  static Value box(T thing) {
    Value value;
    value.setRecord(std::make_shared<detail::Box<T>>(std::move(thing)));
    return value;
  }

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value() {
    if (kind_ >= Kind::Text) release();
  }

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Nothing || (kind_ == Kind::Object && !object_); }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isInteger() const { return kind_ == Kind::Integer; }
  bool isReal() const { return kind_ == Kind::Real; }
  bool isNumber() const { return isInteger() || isReal(); }
  bool isText() const { return kind_ == Kind::Text; }

  /// Lenient reads: numbers, truth values and numeric texts convert, reals are cut toward zero and clamped, and
  /// anything else gives zero.
  bool toBool() const;
  std::int64_t toInt64() const;
  int toInt() const;
  double toDouble() const;
  /// A text as it is, a number or truth value written out, and "" for anything else.
  std::string toString() const;
  /// The held text without a copy; empty for any other kind.
  std::string_view text() const { return isText() ? std::string_view(text_) : std::string_view(); }

  /// The tracked object, record or boxed thing, if it is a `T`.
  template <class T>
  T* find() const {
    if constexpr (std::is_class_v<T>) {
      if (kind_ == Kind::Object) return dynamic_cast<T*>(object_.object());
      if (auto* record = dynamic_cast<T*>(this->record())) return record;
    }
    if constexpr (std::copy_constructible<T>)
      if (auto* box = dynamic_cast<detail::Box<T>*>(record())) return &box->value;
    auto* shared = dynamic_cast<detail::Box<std::shared_ptr<T>>*>(record());
    return shared ? shared->value.get() : nullptr;
  }

  /// Reads as `T`. Scalars convert leniently, handles come back empty when they do not match, and a boxed type that
  /// does not match throws `TypeError`.
  template <class T>
  T as() const {
    if constexpr (std::same_as<T, Value>)
      return *this;
    else if constexpr (std::same_as<T, bool>)
      return toBool();
    else if constexpr (std::integral<T> || std::is_enum_v<T>)
      return sizeof(T) > sizeof(int) ? T(toInt64()) : T(toInt());
    else if constexpr (std::floating_point<T>)
      return T(toDouble());
    else if constexpr (std::same_as<T, std::string>)
      return toString();
    else if constexpr (std::same_as<T, std::string_view>)
      return text();
    else if constexpr (std::is_pointer_v<T>)
      return find<std::remove_pointer_t<T>>();
    else if constexpr (detail::isRef<T>)
      return as<decltype(T().get())>();
    else if constexpr (requires { T::fromValue(*this); })
      return T::fromValue(*this);
    else if constexpr (detail::SharedHandle<T>) {
      auto* found = kind_ == Kind::Record ? find<typename T::element_type>() : nullptr;
      return found ? T(std::shared_ptr<typename T::element_type>(record_, found)) : T();
    } else {
      if (auto* found = find<T>()) return *found;
      throwMismatch(__PRETTY_FUNCTION__);
    }
  }

  /// Scalars compare by value, everything else by identity.
  bool operator==(const Value& other) const;

 private:
  Record* record() const { return kind_ == Kind::Record ? record_.get() : nullptr; }
  void setRecord(std::shared_ptr<Record> record);
  void take(Value&& other) noexcept;
  void release() noexcept;
  [[noreturn]] static void throwMismatch(const char* where);

  union {
    std::int64_t integer_;
    double real_;
    std::string text_;
    Lifeline object_;
    std::shared_ptr<Record> record_;
  };
  Kind kind_ = Kind::Nothing;
};

}  // namespace engine
