/*
 * Turns a URL-encoded body into named fields and reads them as typed values. The numeric reads go
 * through parseAmount, which refuses malformed or out-of-range text, and the "Or" variants put a
 * default in place of a missing field. The text helpers below work on bytes and do not depend on
 * the locale.
 */
#include "realm/Form.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "realm/Refusal.h"

namespace realm {
namespace {

Amount parseAmount(std::string_view field, std::string_view digits, Amount least, Amount most) {
  Amount value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must fill the whole text, so an empty text, "12x" and " 12" are all refused.
  if (error != std::errc() || end != digits.data() + digits.size() || value < least || value > most)
    throw Refusal::malformed(fmt::format("field {} must be a number from {} to {}", field, least, most));
  return value;
}

}  // namespace

Form::Form(std::string_view body) {
  for (const auto pair : split(body, '&')) {
    // Splitting comes before decoding, so an encoded & or = stays part of its value. "a=b=c" gives
    // a the value "b=c", and a piece without = is dropped.
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    fields_[urlDecode(pair.substr(0, equals))] = urlDecode(pair.substr(equals + 1));
  }
}

const std::string& Form::text(std::string_view field) const {
  const auto found = fields_.find(field);
  if (found == fields_.end()) throw Refusal::malformed(fmt::format("field {} is missing", field));
  return found->second;
}

std::string Form::textOr(std::string_view field, std::string_view otherwise) const {
  return has(field) ? text(field) : std::string(otherwise);
}

int Form::number(std::string_view field, int least, int most) const {
  // The cast loses nothing, since both bounds are ints.
  return static_cast<int>(amount(field, least, most));
}

int Form::numberOr(std::string_view field, int otherwise) const {
  // The lower bound falls to a negative default, so with -1 as the default a client may also send
  // -1 itself; with 5 the least is 0.
  return textOr(field).empty() ? otherwise : number(field, std::min(otherwise, 0));
}

Amount Form::amount(std::string_view field, Amount least, Amount most) const {
  return parseAmount(field, text(field), least, most);
}

Amount Form::amountOr(std::string_view field, Amount otherwise) const {
  return textOr(field).empty() ? otherwise : amount(field, std::min<Amount>(otherwise, 0));
}

bool Form::flag(std::string_view field) const {
  const auto value = lowerCase(textOr(field));
  return value == "1" || value == "true";
}

std::vector<Amount> Form::amounts(std::string_view field, char separator) const {
  std::vector<Amount> values;
  // Empty elements are skipped: "3,,7," gives 3 and 7.
  for (const auto element : split(text(field), separator))
    if (!element.empty()) values.push_back(parseAmount(field, element, 0, kLargestAmount));
  return values;
}

std::map<int, Amount> Form::numbered(std::string_view prefix) const {
  std::map<int, Amount> values;
  for (const auto& [field, value] : fields_) {
    const int id = idOf(field);
    // The name is compared first, so text in an unrelated field is not parsed and cannot refuse
    // the request.
    if (field == keyOf(prefix, id) && amount(field) > 0) values[id] = amount(field);
  }
  return values;
}

// The pieces point into the given text, which must outlive them. There is one more piece than
// separators: an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string urlDecode(std::string_view encoded) {
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    unsigned char byte = 0;
    // Both characters after % must be hex digits: "%41" becomes "A", while "%4G" and a % at the
    // end stay as they are.
    const char* digits = encoded.data() + i + 1;
    if (encoded[i] == '%' && i + 2 < encoded.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += encoded[i] == '+' ? ' ' : encoded[i];
    }
  }
  return decoded;
}

std::size_t letters(std::string_view text) {
  // Continuation bytes have the top bits 10 and are not counted, so the two bytes C3 A9 make one
  // character.
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; }));
}

std::string trimmed(std::string_view text) {
  // The byte is unsigned because a signed char would make UTF-8 bytes negative and have them
  // trimmed as blanks.
  const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower)
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  return lower;
}

}  // namespace realm
