// Reaches the hidden fields of a component by their names, for the tester's chat commands.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vellgard::Cheat {

/// The fields of one type that the commands may read, and of those the numbers that they may write.
class NamedFields {
 public:
  enum class Kind { Int32, Float, Double, Other };

  struct Field {
    Kind kind = Kind::Other;
    /// The field's value in its plain text form, or nothing while it holds nothing.
    std::function<std::optional<std::string>(const void* instance)> read;
    /// Stores a number; only fields of a number kind have one.
    std::function<void(void* instance, double value)> write;
  };

  template <class T, class V>
  NamedFields& add(const std::string& name, V T::*member);
  /// A field of no number kind, shown by `text`.
  template <class T, class V>
  NamedFields& add(const std::string& name, V T::*member, std::function<std::string(const V&)> text);

  const Field* find(const std::string& name) const;

  static std::string textOf(int value) { return std::to_string(value); }
  static std::string textOf(float value);
  static std::string textOf(double value);
  static std::string textOf(bool value) { return value ? "True" : "False"; }

 private:
  std::map<std::string, Field> fields;
};

template <class T, class V>
NamedFields& NamedFields::add(const std::string& name, V T::*member) {
  Field field;
  if constexpr (std::is_same_v<V, int>)
    field.kind = Kind::Int32;
  else if constexpr (std::is_same_v<V, float>)
    field.kind = Kind::Float;
  else if constexpr (std::is_same_v<V, double>)
    field.kind = Kind::Double;
  field.read = [member](const void* instance) -> std::optional<std::string> {
    return textOf(static_cast<const T*>(instance)->*member);
  };
  if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
    field.write = [member](void* instance, double value) {
      static_cast<T*>(instance)->*member = static_cast<V>(value);
    };
  fields[name] = std::move(field);
  return *this;
}

template <class T, class V>
NamedFields& NamedFields::add(const std::string& name, V T::*member, std::function<std::string(const V&)> text) {
  Field field;
  field.read = [member, text](const void* instance) -> std::optional<std::string> {
    return text(static_cast<const T*>(instance)->*member);
  };
  fields[name] = std::move(field);
  return *this;
}

}  // namespace vellgard::Cheat
