#pragma once

// The less common static helpers: strict conversions, date patterns, digests, small files and look-ups by name.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Global.h"

namespace engine {
class Node;
}

namespace vellgard {

class Util {
 public:
  using Value = engine::Value;

  static int ToInt32(const Value& value);           ///< Throws for the empty text and out of range.
  static std::int64_t ToInt64(const Value& value);  ///< A text with a fraction is cut toward zero.
  static bool ToBool(const Value& value) { return Global::ToBool(value); }
  static std::string ToString(const Value& value) { return Global::GetString(value); }
  static double ToDouble(std::string_view text) { return Global::DOULBE64(text); }

  static inline bool UsingLocalTime = false;
  /// Pattern letters: yyyy MM MMM dd d HH h mm ss fff tt.
  static std::string FormatUnixTime(std::int64_t time, std::string_view pattern);
  static std::string FormatUnixTimeHMM(std::int64_t time) { return FormatUnixTime(time, "h:mm"); }
  static std::string FormatUnixTimeHHMM(std::int64_t time) { return FormatUnixTime(time, "HH:mm"); }

  /// What stands between `name` and the next delimiter.
  static std::string GetStringParam(std::string_view text, std::string_view name, std::string_view delimiter);
  static bool StartWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
  /// Splits at any of the separators and drops empty pieces.
  static std::vector<std::string> GetStrings(std::string_view text, const std::vector<std::string_view>& separators);

  template <class Enum>
  static bool CheckEnumContainsValue(std::span<const Enum> defined, int value) {
    for (const Enum candidate : defined)
      if (static_cast<int>(candidate) == value) return true;
    return false;
  }

  static std::string getMD5Hash(std::string_view text);
  static std::uint32_t GetCRCHash(std::string_view text);

  static float GUICalcWidth(const engine::Style& style, std::string_view text) {
    return _Global::GUICalcWidth(style, text);
  }
  static std::string GUIClipToWidth(const engine::Style& style, std::string_view text, float width) {
    return _Global::GUIClipToWidth(style, text, width);
  }
};

class tools {
 public:
  static int Number(const engine::Value& value);  ///< The low 32 bits of an integer text, else 0.
  static std::string charAt(const engine::Value& value, int index);
  static int charCodeAt(const engine::Value& value, int index);
};

class UtilityTools {
 public:
  static int GetNumberInt(std::string_view text);  ///< "tab12" gives 12; -1 without a plain integer.
  static Hash Find(const Hash& node, const std::vector<engine::Value>& keys);

  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& items, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(items) - index) throw std::out_of_range("SubArray");
    return {items.begin() + index, items.begin() + index + length};
  }

  static std::string ComputeMD5FromByte(std::string_view bytes) { return Util::getMD5Hash(bytes); }
  static std::string ComputeSHA1HexStringFromString(std::string_view text);
  static bool IsValidEmail(std::string_view text);

  /// From pixels with the origin at the bottom left to design units with the origin at the top left.
  static engine::Vec2 TransCoordFromScrren(engine::Vec2 point);
  static engine::Ref<engine::Node> FindChildStageObject(engine::Node* parent, std::string_view path);

  // Look-ups by name, with which the tutorial points at controls.
  static engine::Value GetMenuMgrObject();
  static engine::Value GetMenuObject(std::string_view menuName);
  /// "Menu.field.field"; a part that names no field is skipped.
  static engine::Value GetMenuMemberObject(std::string_view path);
  static engine::Value GetClassMemberObject(const engine::Value& object, std::string_view name);
  static engine::Ref<engine::Node> GetVistaMenuMemberObject(std::string_view path, char separator);
  static engine::Ref<engine::Node> GetVistaMenuMemberObject(std::span<const std::string> parts);
  static engine::Ref<engine::Node> GetVistaTabMemberObject(std::span<const std::string> parts);
};

namespace Assets::Script::Common {

class Utility {
 public:
  static std::string NumberSimlify(std::int64_t n);  ///< Always one decimal: 1.0k.
  static std::string TimeformatStr(std::int64_t seconds) { return Global::timeFormatStr(seconds); }
  static std::string DateTime(std::int64_t time, std::string_view pattern);

  template <class Enum>
  static Enum RandomEnum(std::span<const Enum> defined) {
    return defined[randomIndex(defined.size())];
  }

  /// `axes` names the coordinate that each value goes to, as in "xz".
  static void SetPosition(engine::Node& node, std::string_view axes, bool local, const std::vector<float>& values);
  static void ActiveStageObjects(const std::vector<std::pair<engine::Node*, bool>>& pairs);

  static std::string GetStringMd5(std::string_view text) { return Util::getMD5Hash(text); }
  static std::optional<std::string> GetFileMd5(const std::filesystem::path& path);
  static void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
  static void AppendTextToFile(const std::filesystem::path& path, std::string_view text);
  static std::optional<std::string> ReadAllTextFromFile(const std::filesystem::path& path);
  /// Stores a tree of texts as XML under a root element named after its record type. Never throws.
  static void SaveData(const std::filesystem::path& path, std::string_view typeName, const Hash& record);
  /// Empty when the file is missing or holds another type; throws when it is not well-formed.
  static Hash LoadData(const std::filesystem::path& path, std::string_view typeName);

 private:
  static std::size_t randomIndex(std::size_t count);
};

}  // namespace Assets::Script::Common

namespace TransformExtension {
void SetX(engine::Node& node, float x);
void SetY(engine::Node& node, float y);
void SetZ(engine::Node& node, float z);
void SetXY(engine::Node& node, float x, float y);
void SetScaleX(engine::Node& node, float x);
}  // namespace TransformExtension

namespace VectorExstension {
inline engine::Vec2 ToVector2(engine::Vec3 v) { return {v.x, v.y}; }
inline engine::Vec3 ToVector3(engine::Vec2 v, float z = 0) { return {v.x, v.y, z}; }
}  // namespace VectorExstension

namespace SceneTools {
void RemoveAllChild(engine::Node& node);
}

}  // namespace vellgard
