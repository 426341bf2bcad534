// Short phrases that many screens show, so that they read alike everywhere.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vellgard {

/// Whether the game speaks French, which sets its colons and percent signs apart and writes "de" before a vowel "d'".
bool inFrench();

/// "Owned:", a caption before what it names, with the colon as the game's language sets it: French keeps it off the
/// word with a space that no line breaks at ("Possédés :").
std::string withColon(std::string_view caption);

/// "25%", a figure as a share of a hundred, with the sign as the game's language sets it: French keeps it off the
/// figure with a space that no line breaks at ("25 %").
std::string withPercent(std::string_view figure);

/// "12.50 %", as the smithy and the reports write a share in every language: the sign apart from its figure, by a
/// space that no line breaks at where the language sets its sign apart.
std::string withPercentApart(std::string_view figure);

/// "1,500.25 %", as above, from a figure already in per cent, with the game's decimal mark and `decimals` places.
std::string withPercentApart(double percent, int decimals);

/// "Storage:37/40", a caption that a counter with little room runs straight into its value; a language that sets its
/// colon apart spaces the value off too ("Réserve : 37/40").
std::string captionedClosely(std::string_view caption, std::string_view value);

/// ": 12", the colon and space that join a caption to what follows, where a table writes the caption and leaves the
/// colon to the blank after it ("Life{0} / {1}"); French sets the colon apart (" : 12").
std::string afterColon(std::string_view value);

/// "Owned: 12", from the caption's string key.
std::string captioned(std::string_view captionKey, std::string_view value);

/// "X 3", a count after the sign that multiplies what a row shows, in `form`, the way this screen writes it in English
/// ("X {}", "X{}", "x {}"); French writes the multiplication sign instead, kept on its figure by a space that no line
/// breaks at where the form has a space ("× 3", "×3").
std::string timesCount(std::string_view form, std::string_view count);
std::string timesCount(std::string_view form, long long count);

/// Whether the game's language names `count` things in the singular: English 1, French 0 and 1.
bool namesSingular(long long count);

/// "1 troop", "1,200 troops": the phrase of `key` with the count grouped as its first value and `more` after it. Where
/// the game's language names that count in the singular (English 1; French 0 and 1) and the strings have a phrase
/// under `key` + "One", that phrase is taken.
std::string countPhrase(std::string_view key, long long count, std::initializer_list<std::string_view> more = {});
/// The key of the phrase that counts `count`: `key` + "One" where `countPhrase` takes the singular, else `key`; for a
/// count that the phrase shows dressed, as in colour.
std::string countKey(std::string_view key, long long count);

/// "Barracks (Lv6)".
std::string withLevel(std::string_view name, int level);

std::string nameOfBuilding(int type);

/// The lead of a phrase that a name completes, as it reads before that name: French elides a closing "de" before a
/// vowel ("Troupes déplacées d'"), and the lead is otherwise as it stands.
std::string leadBefore(std::string_view lead, std::string_view name);

/// The lead and the name as one phrase: "Troupes déplacées d'Ashford", "Troupes déplacées de Brackwater".
std::string leadInto(std::string_view lead, std::string_view name);

}  // namespace vellgard
