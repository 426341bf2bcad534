/*
 * Turns UTF-8 JSON text into a tree of Hash nodes in one forward pass. A Reader lives for one
 * Parse call and moves a single cursor, at_; readValue looks at the next byte and hands over to
 * the reader for strings, numbers, words, arrays or objects, and the last two call it again.
 * Finished members wait on the shared stack open_ until their table closes, when closeArray or
 * closeObject moves them into a node. A syntax error at whatever depth leaves through fail, which
 * throws, so no partial tree is returned.
 */
#include "core/JSONParse.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <charconv>
#include <forward_list>

#include "core/Text.h"

namespace vellgard {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// Integers of up to this many digits are exact in a double.
constexpr std::ptrdiff_t kExactDigits = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The two lists run in parallel: 'n' is at position 5 of the first, and position 5 of the second
// holds the line feed. Zero means that there is no such escape.
char unescaped(char c) {
  constexpr std::string_view written = "\"\\/bfnrt";
  constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
  const std::size_t position = written.find(c);
  return position == std::string_view::npos ? '\0' : meant[position];
}

}  // namespace

/// Recursive descent over UTF-8. A zero byte reads as the end of the text.
class JSONParse::Reader {
 public:
  explicit Reader(std::string_view source) : source_(source), at_(source.data()), end_(at_ + source.size()) {}

  Hash readDocument() {
    Member root = readValue(0);
    skipWhite();
    if (peek() != '\0') fail("Syntax error");
    return root.isScalar ? Hash() : std::move(root.node);
  }

 private:
  struct Member {
    Hash node;
    bool isScalar;
    std::string_view key{};
  };

  struct Character {
    UChar32 code;
    int bytes;
  };

  char peek() const { return at_ < end_ ? *at_ : '\0'; }

  Character peekCharacter() const {
    // This also covers the end of the text, where peek gives zero and U8_NEXT_OR_FFFD would have
    // no byte to read.
    if (isAscii(peek())) return {peek(), 1};
    Character character{0, 0};
    const int available = static_cast<int>(std::min<std::ptrdiff_t>(end_ - at_, U8_MAX_LENGTH));
    U8_NEXT_OR_FFFD(at_, character.bytes, available, character.code);
    return character;
  }

  std::string currentText() const {
    std::string text;
    Text::appendUtf8(text, peekCharacter().code);
    return text;
  }

  [[noreturn]] void fail(std::string_view message) const {
    const int position = Text::length({source_.data(), at_}) + 1;
    const std::string report = fmt::format("SyntaxError: \nMessage: {}\nAt: {}\nText: {}", message, position, source_);
    // A zero byte would cut the message short wherever it is read as a C string.
    throw JsonSyntaxError(Text::replaceAll(report, {"\0", 1}, "\\0"));
  }

  [[noreturn]] void failExpecting(char wanted) const {
    fail(fmt::format("Expected '{}' instead of '{}'", wanted, currentText()));
  }

  bool accept(char wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }

  void expect(char wanted) {
    if (!accept(wanted)) failExpecting(wanted);
  }

  void skipWhite() {
    // As signed chars, the bytes from 0x80 up are negative, so one comparison sends both control
    // characters and non-ASCII text to the slow path: 0xC2, which starts a no-break space, reads
    // as -62.
    if (static_cast<signed char>(peek()) <= ' ') skipAnyWhite();
  }

  void skipAnyWhite() {
    for (;;) {
      while (peek() == ' ' || peek() == '\n' || peek() == '\t') ++at_;
      if (static_cast<signed char>(peek()) > ' ') return;
      const Character character = peekCharacter();
      if (!u_isUWhiteSpace(character.code)) return;
      at_ += character.bytes;
    }
  }

  Member readValue(int depth) {
    skipWhite();
    const char first = peek();
    if (first == '"') return {Hash::leaf(std::string(readString())), true};
    if (first == '-' || isDigit(first)) return {Hash::leaf(readNumber()), true};
    if (first != '[' && first != '{') return {Hash::leaf(readWord()), true};
    // The root has depth 0, so 256 tables may nest and the 257th bracket fails. This bounds the
    // recursion, and with it the call stack.
    if (depth == kMaxDepth) fail("Syntax error");
    ++at_;
    skipWhite();
    return {first == '[' ? readArray(depth + 1) : readObject(depth + 1), false};
  }

  engine::Value readWord() {
    const auto spelled = [this](std::string_view word, engine::Value value) {
      // Going letter by letter puts the error at the first wrong one: "trne" is reported at 'n',
      // with 'u' expected.
      for (const char letter : word) expect(letter);
      return value;
    };
    switch (peek()) {
      case 't':
        return spelled("true", true);
      case 'f':
        return spelled("false", false);
      case 'n':
        return spelled("null", nullptr);
      case '\0':
        // Blank text thus passes as null. Where the text ends after an object's colon, the expect
        // for a comma still fails.
        return nullptr;
      default:
        rejectForeignDigit();
        fail(fmt::format("Unexpected '{}'", currentText()));
    }
  }

  void rejectForeignDigit() const {
    if (!isAscii(peek()) && u_isdigit(peekCharacter().code)) fail("Bad number");
  }

  void skipDigits() {
    while (isDigit(peek())) ++at_;
  }

  // Scans the extent of the number first. Up to 15 plain digits are summed on the way, so "-42"
  // needs no second pass; a fraction, an exponent or a longer run goes to Text::parseReal, sign
  // included.
  double readNumber() {
    const char* start = at_;
    const bool negative = accept('-');
    const char* digits = at_;
    std::uint64_t whole = 0;
    // A long run may wrap around, which is defined for unsigned types; the sum is then not used.
    for (; isDigit(peek()); ++at_) whole = whole * 10 + (*at_ - '0');
    const char* wholeEnd = at_;
    if (accept('.')) skipDigits();
    if (accept('e') || accept('E')) {
      if (!accept('-')) accept('+');
      skipDigits();
    }
    rejectForeignDigit();
    if (at_ == wholeEnd && at_ > digits && at_ - digits <= kExactDigits)
      return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    const auto number = Text::parseReal({start, at_});
    if (!number) fail("Bad number");
    return *number;
  }

  /// A view of the source, or of the scratch buffer when there were escapes; valid until the next string.
  std::string_view readString() {
    if (!accept('"')) fail("Bad string");
    const char* start = at_;
    const char* stop = start;
    while (stop < end_ && *stop != '"' && *stop != '\\' && *stop != '\0') ++stop;
    at_ = stop;
    if (accept('"')) return {start, stop};
    scratch_.assign(start, stop);
    while (!accept('"')) {
      if (peek() == '\0') fail("Bad string");
      if (accept('\\'))
        readEscape();
      else
        scratch_ += *at_++;
    }
    return scratch_;
  }

  void readEscape() {
    if (accept('u')) return readUnicodeEscapes();
    const char meant = unescaped(peek());
    // The cursor moves on only after this check, so the error points at the unknown letter.
    if (meant == '\0') fail("Bad string");
    scratch_ += meant;
    ++at_;
  }

  // Joins a surrogate pair into one character: D83D followed by DE00 becomes U+1F600. A lead
  // without its trail becomes U+FFFD, and the unit after it is judged afresh, since it may itself
  // begin a pair.
  void readUnicodeEscapes() {
    char32_t unit = readHexUnit();
    while (U16_IS_LEAD(unit) && std::string_view(at_, end_).starts_with("\\u")) {
      at_ += 2;
      const char32_t next = readHexUnit();
      if (U16_IS_TRAIL(next)) return Text::appendUtf8(scratch_, U16_GET_SUPPLEMENTARY(unit, next));
      Text::appendUtf8(scratch_, kReplacementCharacter);
      unit = next;
    }
    Text::appendUtf8(scratch_, U16_IS_SURROGATE(unit) ? kReplacementCharacter : unit);
  }

  char32_t readHexUnit() {
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
      unsigned digit = 0;
      if (at_ == end_ || std::from_chars(at_, at_ + 1, digit, 16).ec != std::errc()) fail("Bad string");
      unit = unit * 16 + digit;
    }
    return unit;
  }

  Hash readArray(int depth) {
    // Marks where this table's members begin in open_. Nested tables cut the stack back to their
    // own mark before they return: in [1,[2,3]] the inner one starts at 1, grows the stack to 3
    // and leaves it at 1.
    const std::size_t first = open_.size();
    if (accept(']')) return Hash::make();
    while (peek() != '\0') {
      open_.push_back(readValue(depth));
      skipWhite();
      if (accept(']')) return closeArray(first);
      expect(',');
      skipWhite();
    }
    fail("Bad array");
  }

  Hash readObject(int depth) {
    const std::size_t first = open_.size();
    if (accept('}')) return Hash::make();
    while (peek() != '\0') {
      std::string_view key = readString();
      // The value may hold a string with escapes too, which would overwrite scratch_, so a key
      // found there is copied first.
      if (key.data() == scratch_.data()) key = escapedKeys_.emplace_front(key);
      skipWhite();
      expect(':');
      open_.push_back(readValue(depth));
      open_.back().key = key;
      skipWhite();
      if (accept('}')) return closeObject(first);
      expect(',');
      skipWhite();
    }
    fail("Bad object");
  }

  Hash closeArray(std::size_t first) {
    Hash array = Hash::make();
    auto& entries = array->entries_;
    entries.reserve(open_.size() - first);
    for (std::size_t i = first; i < open_.size(); ++i)
      entries.emplace_back(Hash::arrayKey(std::ssize(entries)), std::move(open_[i].node));
    open_.resize(first);
    return array;
  }

  Hash closeObject(std::size_t first) {
    Hash object = Hash::make();
    auto& entries = object->entries_;
    entries.reserve(open_.size() - first);
    for (std::size_t i = first; i < open_.size(); ++i)
      entries.emplace_back(std::string(open_[i].key), std::move(open_[i].node));
    object->sequential_ = false;
    // The merge reads the isScalar flags that are still in open_, so the stack is cut back only
    // afterwards.
    if (!object->rebuildIndex()) object = mergeRepeatedKeys(entries, first);
    open_.resize(first);
    return object;
  }

  /// A later table replaces the earlier child; a later scalar only sets its leaf.
  Hash mergeRepeatedKeys(const std::vector<HashEntry>& entries, std::size_t first) const {
    Hash object = Hash::make();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (open_[first + i].isScalar)
        object.setLeaf(entries[i].key, entries[i].node.value());
      else
        object.set(entries[i].key, entries[i].node);
    }
    return object;
  }

  std::string_view source_;
  const char* at_;
  const char* end_;
  std::string scratch_;
  // A list, because its strings never move: keys in open_ may be views of them.
  std::forward_list<std::string> escapedKeys_;
  /// The members of every table still open, so that each table is allocated once, at its final size.
  std::vector<Member> open_;
};

// Leaves and keys are copied into the tree as strings, so the result does not depend on the source
// text.
Hash JSONParse::Parse(std::string_view source) { return Reader(source).readDocument(); }

}  // namespace vellgard
