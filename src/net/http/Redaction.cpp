#include "net/http/Redaction.h"

#include <algorithm>
#include <cctype>

#include "core/Text.h"

namespace vellgard {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool isSecret(std::string_view name) {
  const std::string lower = Text::lower(name);
  // A store's receipt and signature are what the server takes as payment: a copy in a log could be paid with again.
  return lower.ends_with("token") || lower == "authkey" || Text::contains(lower, "password") ||
         Text::contains(lower, "signature") || lower.starts_with("receipt-") || lower == "response-data";
}

/// The member name whose closing quote is the last thing but blanks in `before`.
std::string_view trailingName(std::string_view before) {
  const std::size_t close = before.find_last_not_of(kBlanks);
  if (close == before.npos || before[close] != '"') return {};
  std::size_t start = close;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(before[start - 1])) || before[start - 1] == '_'))
    --start;
  return before.substr(start, close - start);
}

/// The length of the text or bare value at the front of `rest`; all of `rest` if it was cut off.
std::size_t valueLength(std::string_view rest) {
  if (!rest.starts_with('"')) return std::min(rest.find_first_of(",{}[]"), rest.size());
  for (std::size_t i = 1; i < rest.size(); i += rest[i] == '\\' ? 2 : 1)
    if (rest[i] == '"') return i + 1;
  return rest.size();
}

}  // namespace

engine::WebForm withoutSecrets(const engine::WebForm& form) {
  // A re-sent form is an envelope, whose payload holds the token.
  const bool isEnvelope = form.find("signatrue") != nullptr;
  engine::WebForm clean;
  for (const auto& [name, value] : form.fields())
    clean.add(name, isSecret(name) || (isEnvelope && name == "data") ? "" : value);
  return clean;
}

std::string withoutSecrets(std::string_view text) {
  std::string clean;
  for (std::size_t colon = text.find(':'); colon != text.npos; colon = text.find(':')) {
    const bool secret = isSecret(trailingName(text.substr(0, colon)));
    const std::size_t valueStart = std::min(text.find_first_not_of(kBlanks, colon + 1), text.size());
    clean += text.substr(0, valueStart);
    text.remove_prefix(valueStart);
    if (const std::size_t length = secret ? valueLength(text) : 0) {
      clean += "\"\"";
      text.remove_prefix(length);
    }
  }
  return clean += text;
}

}  // namespace vellgard
