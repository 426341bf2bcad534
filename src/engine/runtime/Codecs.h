// How the common field types are read from templates and copied into clones. Include it wherever `VG_DESCRIBE` stands.
//
// A new field type specialises `Codec` with `static void read(T&, const Data&, Loader&)`. It is cloned by assignment
// unless the codec also has `copy`, and has `visit` if it holds described objects.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/runtime/Templates.h"

namespace engine {

/// Two or three numbers; `z` stands in for a missing third.
Vec3 readVec3(const Data& data, float z);

/// Lets colours be written by name; the theme installs it.
void setColorNames(std::function<std::optional<Color>(std::string_view name)> lookUp);

#define VG_DECLARE_CODEC(Type)                                       \
  template <>                                                        \
  struct Codec<Type> {                                               \
    static void read(Type& value, const Data& data, Loader& loader); \
  }

VG_DECLARE_CODEC(bool);
VG_DECLARE_CODEC(std::string);
VG_DECLARE_CODEC(Value);
VG_DECLARE_CODEC(Vec2);
VG_DECLARE_CODEC(Vec3);
VG_DECLARE_CODEC(Vec4);
VG_DECLARE_CODEC(Rect);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a], or a name of the theme.
VG_DECLARE_CODEC(Color);

template <class T>
  requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void read(T& value, const Data& data, Loader&) {
    if constexpr (std::integral<T>)
      value = saturate<T>(data.number());
    else
      value = T(data.number());
  }
};

/// By name if the enumeration has a `VG_ENUM`, else by number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void read(T& value, const Data& data, Loader&) {
    if constexpr (requires { enumNames(value); }) {
      for (const auto& [name, named] : enumNames(value))
        if (name == data.text()) return void(value = named);
      data.fail("unknown choice '" + data.text() + "'");
    } else {
      value = T(saturate<int>(data.number()));
    }
  }
};

/// A described class held by value.
template <std::derived_from<Described> T>
struct Codec<T> {
  static void read(T& value, const Data& data, Loader& loader) { loader.readFields(value, data); }
  static void copy(T& to, const T& from, const Cloner& cloner) { cloner.copyFields(to, from); }
  static void visit(T& value, const std::string& name, const Described::MemberVisitor& visitor) {
    visitor(name, value);
  }
};

/// A node, a component, or an interface that a component implements.
template <class T>
struct Codec<Ref<T>> {
  static void read(Ref<T>& value, const Data& data, Loader& loader) {
    value = nullptr;
    if constexpr (std::same_as<T, Node>)
      loader.readHandle(data, nullptr, [&value](Node& node) { return bool(value = &node); });
    else
      loader.readHandle(data, &T::staticClass(), [&value](Node& node) { return bool(value = node.get<T>()); });
  }
  static void copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
    to = static_cast<T*>(cloner.counterpart(from.get()));
  }
  static void visit(Ref<T>& value, const std::string& name, const Described::MemberVisitor& visitor) {
    if constexpr (std::derived_from<T, Described>)
      if (value) visitor(name, *value);
  }
};

/// Lists and arrays.
template <class List>
struct ListCodec {
  using Item = typename List::value_type;

  static void read(List& list, const Data& data, Loader& loader) {
    const auto& items = data.list();
    if constexpr (requires { list.clear(); }) list = List(items.size());
    if (items.size() > list.size()) data.fail("at most " + std::to_string(list.size()) + " entries fit");
    for (std::size_t i = 0; i < items.size(); ++i) Codec<Item>::read(list[i], items[i], loader);
  }
  static void copy(List& to, const List& from, const Cloner& cloner) {
    if constexpr (requires { to.clear(); }) to = List(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) copyField(to[i], from[i], cloner);
  }
  static void visit(List& list, const std::string& name, const Described::MemberVisitor& visitor) {
    for (std::size_t i = 0; i < list.size(); ++i) visitField(list[i], name + '.' + std::to_string(i), visitor);
  }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t count>
struct Codec<std::array<T, count>> : ListCodec<std::array<T, count>> {};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;

  static void read(Map& map, const Data& data, Loader& loader) {
    for (const Data& entry : data.map()) Codec<T>::read(map[entry.key()], entry, loader);
  }
  static void copy(Map& to, const Map& from, const Cloner& cloner) {
    for (const auto& [key, value] : from) copyField(to[key], value, cloner);
  }
  static void visit(Map& map, const std::string& name, const Described::MemberVisitor& visitor) {
    for (auto& [key, value] : map) visitField(value, name + '.' + key, visitor);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void read(std::optional<T>& value, const Data& data, Loader& loader) {
    Codec<T>::read(value.emplace(), data, loader);
  }
};

}  // namespace engine
