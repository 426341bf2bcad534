#pragma once

// The texts of each language's tables and of the realm, with the English that the same keys say: what a journey's
// English is matched against when the game speaks another language.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A text with blanks, "{0} gathered" or "%1$s gathered": the words between them, and which argument fills each.
struct Pattern {
  std::vector<std::string> words;  ///< One more than the blanks: what comes before the first, between, and after.
  std::vector<int> blanks;
  std::string english;
};

/// What the game says in its language, and the English of the same keys.
struct Language {
  std::string code;
  std::multimap<std::string, std::string, std::less<>> englishByText;
  /// The same in capitals, as a report's head shows its title: filled in when first asked for.
  std::multimap<std::string, std::string, std::less<>> englishByCapitals;
  /// The same with the first letter in lower case, as a sentence puts "the Dragon" within it: filled in when first
  /// asked for.
  std::multimap<std::string, std::string, std::less<>> englishByLowered;
  std::vector<Pattern> patterns;
  /// The English of a count's plural by that of its singular, "{0} donations left today" by "{0} donation left
  /// today", or "Fortune Tokens" by "Fortune Token": French counts nothing in the singular, as it does one, where
  /// English says "0 donations".
  std::map<std::string, std::string, std::less<>> englishManyByOne;
  /// The readings of each text already asked for.
  std::map<std::string, std::vector<std::string>, std::less<>> seen;
};

/// The language of the code, read from its tables when first asked for; one language is held at a time.
Language& language(const std::string& code);

/// Lets go of the languages and keys read so far, which the next question reads again: they grow with what the
/// driver has read on screen, not with what the game holds.
void forgetLanguages();

/// The keys of every English text by their text: of the player's race's own set, which holds them all, or of the
/// shared one before a race is chosen.
const std::multimap<std::string, std::string, std::less<>>& keysByEnglish();

/// The blanks that fill the pattern to give the text, or nothing: each word in turn, the nearest that fits.
std::optional<std::vector<std::string>> fills(const Pattern& pattern, std::string_view text);

}  // namespace drive
