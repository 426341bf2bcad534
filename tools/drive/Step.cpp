/*
 * Cuts a line into a verb and arguments, then converts words only when asked. The constructor
 * stores each argument's unquoted word, its offset and whether it began with a quote. Readers
 * reach an argument through at(), which throws UsageFailure for a missing index; isNumber and rest
 * test the index first and answer false or an empty string instead.
 */
#include "tools/drive/Step.h"

namespace drive {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Reads a number from the front of `text` and removes it.
std::optional<double> takeNumber(std::string_view& text) {
  double value = 0;
  // The fixed format takes no exponent, so "2e3" gives 2 and leaves "e3". "inf" and "nan" do
  // parse, hence the finite check. On failure `text` is unchanged.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.begin());
  return value;
}

/// Reads the word at `at`, and moves past it. Quotes group blanks and are dropped; a backslash in them escapes.
std::string takeWord(std::string_view text, std::size_t& at) {
  std::string word;
  bool inQuotes = false;
  for (; at < text.size() && (inQuotes || !isBlank(text[at])); ++at) {
    if (text[at] == '"')
      inQuotes = !inQuotes;
    else if (inQuotes && text[at] == '\\' && at + 1 < text.size())
      word += text[++at] == 'n' ? '\n' : text[at];
    else
      word += text[at];
  }
  if (inQuotes) throw Failure("a quote is not closed");
  return word;
}

}  // namespace

Step::Step(std::string_view text, int line) : line_(line) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  std::size_t end = 0;
  // A "#" is tested only where a word would start, so a#b stays one word.
  for (std::size_t at = 0; at < text.size() && text[at] != '#';) {
    const std::size_t offset = at;
    std::string word = takeWord(text, at);
    if (offset == 0)
      verb_ = std::move(word);
    else
      arguments_.push_back({std::move(word), offset, text[offset] == '"'});
    end = at;
    while (at < text.size() && isBlank(text[at])) ++at;
  }
  // Offsets and text_ both count from the first nonblank character, which lets rest() cut text_ by
  // offset. Trailing blanks and the comment are left out.
  text_ = text.substr(0, end);
}

std::vector<Step> Step::readAll(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw Failure("cannot read " + file.string());
  std::vector<Step> steps;
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    try {
      // Counts blank lines too, and before parsing, so a failure names the line it came from.
      Step step(line, ++number);
      step.folder_ = file.parent_path();
      if (!step.verb().empty()) steps.push_back(std::move(step));
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}:{}: {}", file.string(), number, failure.what()));
    }
  }
  return steps;
}

const Step::Argument& Step::at(std::size_t index) const {
  if (index >= size()) throw UsageFailure(fmt::format("argument {} is missing", index + 1));
  return arguments_[index];
}

const std::string& Step::word(std::size_t index) const { return at(index).word; }
bool Step::quoted(std::size_t index) const { return at(index).quoted; }

bool Step::isNumber(std::size_t index) const {
  if (index >= size() || quoted(index)) return false;
  std::string_view text = word(index);
  return takeNumber(text) && text.empty();
}

double Step::number(std::size_t index) const {
  // Fetched before the check, so a missing argument is reported as missing, not as a bad number.
  std::string_view text = word(index);
  if (!isNumber(index)) throw UsageFailure(fmt::format("'{}' is not a number", text));
  return *takeNumber(text);
}

double Step::duration(std::size_t index) const {
  static const std::map<char, double> kUnits = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  double seconds = 0;
  for (std::string_view text = word(index); !text.empty();) {
    const std::optional<double> amount = takeNumber(text);
    // A number with nothing after it counts as seconds: "2h30m" is 7200 + 1800 = 9000, and "1m30"
    // is 90.
    const auto unit = kUnits.find(text.empty() ? 's' : text.front());
    if (!amount || *amount < 0 || unit == kUnits.end())
      throw UsageFailure(fmt::format("'{}' is not a duration such as 1.5s, 21m or 2h30m", word(index)));
    seconds += *amount * unit->second;
    if (!text.empty()) text.remove_prefix(1);
  }
  return seconds;
}

std::string Step::rest(std::size_t index) const { return index < size() ? text_.substr(at(index).offset) : ""; }

}  // namespace drive
