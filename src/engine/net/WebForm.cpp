/*
 * Turns form fields into a URL-encoded request body and back. Both ways of encoding share one
 * routine, which also escapes "&", "=" and "+", so data cannot pass for a separator when a body is
 * cut into pairs. Cutting therefore comes first and decoding after it, piece by piece.
 */
#include "engine/net/WebForm.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

void appendEncoded(std::string& out, std::string_view text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (const char c : text) {
    if (isUnreserved(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      // Unsigned, because a plain char may be negative and would index outside the digits; the
      // byte 0xE9 becomes "%e9".
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xf];
    }
  }
}

}  // namespace

WebForm& WebForm::add(std::string_view name, std::string_view value) {
  fields_.emplace_back(name, value);
  return *this;
}

const std::string* WebForm::find(std::string_view name) const {
  const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.first == name; });
  return found == fields_.end() ? nullptr : &found->second;
}

std::string WebForm::body() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out += '&';
    appendEncoded(out, name);
    out += '=';
    appendEncoded(out, value);
  }
  return out;
}

WebForm WebForm::parse(std::string_view body) {
  WebForm form;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    const std::size_t equals = pair.find('=');
    // A pair without "=" is a name with an empty value; an empty pair, as in "a=1&&b=2", adds a
    // field with both empty.
    form.add(urlDecode(pair.substr(0, equals)), equals == pair.npos ? "" : urlDecode(pair.substr(equals + 1)));
    // The last pair has no "&" behind it, hence the cap.
    body.remove_prefix(std::min(pair.size() + 1, body.size()));
  }
  return form;
}

std::string urlEncode(std::string_view text) {
  std::string out;
  appendEncoded(out, text);
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const char* digits = text.data() + i + 1;
      unsigned char byte = 0;
      // Both digits must be read: "%4g" stops after the 4 and stays as text.
      if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
        out += static_cast<char>(byte);
        i += 2;
        continue;
      }
    }
    out += text[i] == '+' ? ' ' : text[i];
  }
  return out;
}

}  // namespace engine
