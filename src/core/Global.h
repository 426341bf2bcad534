#pragma once

// Static helpers used everywhere: conversions of loose values, number and time formats, table walks, screen
// arithmetic and the debug log. Rarer helpers are in core/Util.h.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/HashObject.h"
#include "engine/Geometry.h"

namespace engine {
struct Style;
class ClassInfo;
}  // namespace engine

namespace vellgard {

/// A value that is not of the form, or not in the range, that a conversion needs.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Wherever a loose value is taken, a node stands for its leaf and nothing reads as 0, false or "".
class Global {
 public:
  using Value = engine::Value;

  static inline const std::string ap = "a";  ///< The prefix of array keys.

  // Conversions.
  /// Reals round half to even and saturate; a text must be an integer ("4.0" throws), the empty text is 0.
  static int INT32(const Value& value);
  static int INT32(const Hash& node) { return INT32(node.value()); }
  /// As INT32, but whatever does not convert gives 0.
  static std::int64_t INT64(const Value& value);
  static std::int64_t INT64(const Hash& node) { return INT64(node.value()); }
  static std::int64_t CeilToInt64(float value);
  static float FLOAT(const Value& value);  ///< Throws for a text that is no number.
  static float FLOAT(const Hash& node) { return FLOAT(node.value()); }
  static double DOULBE64(const Value& value);  ///< 0 for a text that is no number.
  static double DOULBE64(const Hash& node) { return DOULBE64(node.value()); }
  static double DOUBLE(std::string_view text);  ///< Throws for a text that is no number.
  static double parseTime(const Value& value);  ///< Seconds from a node or a text; a bare number gives 0.
  static double parseTime(const Hash& node);
  static bool ToBool(const Value& value);  ///< Texts: "true", "false" or an integer; others throw.
  static bool ToBool(const Hash& node) { return ToBool(node.value()); }
  static std::string GetString(const Value& value);  ///< 3.0 gives "3", true gives "True".
  static std::string GetString(const Hash& node) { return GetString(node.value()); }
  static std::string ToString(const Value& value) { return GetString(value); }
  static std::string ToString(const Hash& node) { return GetString(node); }
  static int Bool2INT(bool value) { return value ? 1 : 0; }

  // Amounts.
  // Written with the marks of the game's culture: "1,234,567" and "2.5" in English, "1 234 567" and "2,5" in French.
  static std::string NumFormat(std::int64_t n);                ///< 1,234,567
  static std::string NumFormatText(std::string_view figure);   ///< "1234567" as 1,234,567; other text as it stands
  static std::string NumDecimal(double value, int decimals);   ///< 1,234.50 for 2 decimals
  static std::string NumShortest(double value, int decimals);  ///< 1,234.5: as NumDecimal, no zeros at the end
  static std::string NumGeneral(double value);  ///< 2,649.6: up to seven significant digits, no zeros at the end
  static std::string NumOnlyToMillion(std::int64_t n);                      ///< 1.23M
  static std::string NumFormatSimlify(std::int64_t n, int len);             ///< 1,234k from `len` digits on
  static std::string NumFormatSimlifyNoPartition(std::int64_t n, int len);  ///< 1234k
  static std::string NumSimlifyWithDemicalLength(std::int64_t n, int decimals);
  static std::string NumSimlify(std::int64_t n);   ///< 1.2k, 1.23m, 12.3b: the usual short form
  static std::string NumSimlify2(std::int64_t n);  ///< Shortened only from a million on
  static std::string FilterStringToNumberStr(std::string_view text);

  // Durations, in seconds.
  static std::string DaysShort(std::int64_t days);                          ///< 2d, in the culture's short unit
  static std::string timeFormatStr(std::int64_t seconds);                   ///< 1d1h1m, 1h2m5s, 1m5s
  static std::string timeFormatStrPlus(std::int64_t seconds);               ///< The same, never negative
  static std::string timeHHMMSSStr(std::int64_t seconds);                   ///< 1d 02:03:04
  static std::string timeHHMMStr(std::int64_t seconds);                     ///< 1d 02:03
  static std::string timeMMSSStr(std::int64_t seconds);                     ///< 03:04
  static std::string timeFormatStrShort(std::int64_t seconds);              ///< 1d 2h
  static std::string timeFormatShortStr(std::int64_t seconds, bool total);  ///< 26h 3m 4s, or 26h3m
  static std::string timeFormatExceptDate(std::int64_t seconds);            ///< 2:03

  // Dates, from Unix time; UTC unless stated.
  static std::string DateTime(std::int64_t time);
  static std::string DateTime24(std::int64_t time);
  /// A calendar day as "MMM d   yyyy" in the game's culture, or "yyyy-MM-dd" without one.
  static std::string CultureDay(int year, int month, int day);
  static std::string CurNewDateTime(std::int64_t time);
  static std::string NewDateTime(std::int64_t milliseconds);
  static std::int64_t ConverStampToTime(std::int64_t time);       ///< Shifted so that it formats as local time.
  static std::string HourTime24WithoutSecond(std::int64_t time);  ///< Local time.

  // Texts. Indices and lengths count UTF-16 units, as the server's limits do.
  /// Replaces "{0}", "{1}", ... in turn by the text forms of the arguments.
  static std::string Format(std::string_view pattern, std::span<const Value> arguments);
  static std::string Format(std::string_view pattern, std::initializer_list<Value> arguments) {
    return Format(pattern, std::span(arguments.begin(), arguments.size()));
  }
  /// The pattern with each "de {n}" written "d'{n}" where the n-th argument begins with a vowel, as French elides
  /// it ("Compétences d'Aldous Fenwick"); a capital "De" stays one. An argument that begins with "h" is left alone,
  /// since only some names let it elide.
  static std::string ElideBeforeVowels(std::string_view pattern, std::span<const Value> arguments);
  /// Whether French writes the "de" or "De" that closes the lead as "d'" before the word: the lead ends in that word
  /// of its own and the word begins with a vowel.
  static bool ElidesDe(std::string_view lead, std::string_view word);
  static std::string TrimStringByAsciiLength(std::string_view text, int limit);
  static std::string ReplaceAt(std::string_view text, int index, int count, std::string_view replacement);
  static bool IsStringInArray(std::span<const std::string> texts, std::string_view text);  ///< Ignores case.
  static std::vector<std::string> GetStringListByString(std::string_view text);            ///< Split at ":".
  static std::vector<std::string> GetStringListByStr(std::string_view text);               ///< "a_b_c:d_e_f": c, f.

  // Tables.
  static std::vector<std::string> GetHashObjectKeys(const Hash& node);
  static std::vector<Hash> GetObjectValues(const Hash& node) { return node.values(); }
  static std::vector<std::string> GetHashTableValues(const Hash& table);
  static Value getValue(const Hash& node) { return node.value(); }
  static Hash getValue(const Hash& node, std::string_view path) { return node.at(path); }
  /// The child's leaf when it is a non-empty *text*, else the fallback.
  static std::string GetParamStringFromHashObj(const Hash& node, std::string_view key, std::string_view fallback);
  static int GetParamIntFromHashObj(const Hash& node, std::string_view key, int fallback);
  static Hash CopyHashObject(const Hash& node);
  static int IndexOf(std::span<const int> values, int value);

  // The screen, whose design size is 640 by 960.
  static constexpr float kDesignWidth = 640;
  static constexpr float kDesignHeight = 960;
  static void setGUIMatrix(float width = kDesignWidth, float height = kDesignHeight);
  /// Holds the art, which is made at twice the design size, at half of it when the screen is no larger than the
  /// design size and so shows no more than that; and has the menus' text measured as they draw it on this screen.
  /// Called once, before anything is drawn.
  static void fitToScreen();
  static engine::Mat4 getGUIMatrix();
  static void MultiplyRotateScaleMatrix(const engine::Rect& rect, float angle, engine::Vec3 scale);
  static float GetDeviceLayout();
  static engine::Rect LoomSizeToReal(const engine::Rect& rect);
  static engine::Rect ToAbsoluteRect(const engine::Rect& rect);
  static engine::Rect CalculateLeftTopFromCenter(float centerX, float centerY, float width, float height);
  static engine::Rect CalculateLeftTopFromCenter(const engine::Rect& centered);
  static engine::Vec2 CalculateCenterFromLeftTop(const engine::Rect& rect);
  static bool isIphoneX();
  static constexpr float IphoneXTopFrameHeight() { return 53.20197f; }
  static constexpr float IphoneXBottomFrameHeight() { return 47.29064f; }
  static float CalculateKeyboardSpeed(float maxStep = 0);
  static float angleTan(float x, float y);
  static std::string GetiPhoneDocumentsPath();

  // Colours, from components of 0 to 255.
  static engine::Color ARGB(std::string_view hex);  ///< AARRGGBB; the empty text is white.
  static engine::Color ARGB(float a, float r, float g, float b);
  static engine::Color RGB(float r, float g, float b) { return ARGB(255, r, g, b); }
  static std::string ColorToHex(const engine::Color& color);
  static engine::Color HexToColor(std::string_view hex);

  /// The family (42000, 42100, 42200 or 42300) of a gem stone's item id, else -1.
  static int GetStoneType(int itemId);

  /// A described class by its plain or dotted name; null when there is none.
  static const engine::ClassInfo* GetType(std::string_view name);

  /// Decodes a socket message; missing required fields are no error. Throws when the bytes are absent or malformed.
  template <class Message>
  static Message DeserializePBMsgFromBytes(const std::optional<std::string>& bytes) {
    Message message;
    if (!bytes || !message.ParsePartialFromString(*bytes))
      throw std::runtime_error("The bytes are not a " + message.GetTypeName());
    return message;
  }

  /// Keeps a numbered line in the LogStack of internal builds. Any thread may call it.
  static void Log(std::string_view message);
};

class _Global : public Global {
 public:
  static constexpr char RELEASE_SERVER_ID[] = "product";

  /// As ToBool, but a node's leaf is read through its text, so that 0.5 throws.
  static bool GetBoolean(const Value& value);
  static bool GetBoolean(const Hash& node);

  static std::vector<std::string> GetObjectKeys(const Hash& node) { return node.keys(); }
  static std::vector<Value> GetHashValues(const Hash& array);
  /// A copy of `old` overlaid with a copy of `update`.
  static Hash MergeHashObject(const Hash& old, const Hash& update);

  static int IsValueIndex(std::span<const Hash> nodes, int value);
  static int indexOfValueInArray(std::span<const Hash> nodes, int value) { return IsValueIndex(nodes, value); }
  static bool IsValueInArray(std::span<const Hash> nodes, int value);
  static bool IsValueInArray(std::span<const int> values, int value) { return IndexOf(values, value) >= 0; }
  static bool IsValueInObject(const Hash& table, int value) { return IsValueIndex(table.values(), value) >= 0; }
  static bool IsStrInArray(std::span<const std::string> texts, std::string_view text, bool ignoreCase);
  static int MaxValue(std::span<const int> values);
  static std::string joinArray2Str(std::span<const std::string> texts, std::string_view link);

  template <class T, class Function>
  static auto CollectArray(const std::vector<T>& items, Function function) {
    std::vector<std::invoke_result_t<Function, const T&>> results;
    for (const T& item : items) results.push_back(function(item));
    return results;
  }

  template <class T, class Test>
  static std::vector<T> SelectArray(std::vector<T> items, Test test) {
    std::erase_if(items, [&](const T& item) { return !test(item); });
    return items;
  }

  /// Repeats the list's own elements until it holds `count`.
  template <class T>
  static void expandArray(std::vector<T>& items, int count) {
    for (std::size_t next = 0; std::ssize(items) < count; ++next) items.push_back(T(items.at(next)));
  }

  static float GUICalcWidth(const engine::Style& style, std::string_view text);
  /// The longest prefix that fits the width.
  static std::string GUIClipToWidth(const engine::Style& style, std::string_view text, float width);
};

}  // namespace vellgard
