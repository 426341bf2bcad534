// A journey names the texts that it looks for as the English tables have them. In a game that speaks another
// language, such a text also stands for what the game shows under the same keys, so that a journey plays in either:
// a whole text by its key, and a part of one, or a text filled in or put together on the screen, by what the text on
// screen says in English.
#include <cctype>
#include <regex>

#include "app/Datas.h"
#include "core/Text.h"
#include "realm/Speech.h"
#include "tools/drive/Figures.h"
#include "tools/drive/Sight.h"
#include "tools/drive/SpokenTables.h"

namespace drive {
namespace {

/// A word before a figure, "Niv.5", "Reste 45k" or "Durée 2j3h", as "Lv5", "Today still 45k" and "Takes 2d3h".
std::optional<std::string> wordAndFigureInEnglish(const Language& spoken, std::string_view shown) {
  static const std::regex wordAndFigure(R"(^(.*?)(\d[\d,.a-z]*)$)");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(shown.begin(), shown.end(), parts, wordAndFigure) || parts.length(1) == 0) return std::nullopt;
  const auto found = spoken.englishByText.find(parts.str(1));
  if (found == spoken.englishByText.end()) return std::nullopt;
  return found->second + figuresInEnglish(parts.str(2));
}

/// The words of a text, between the spaces and marks that a screen puts between the texts that it joins: a comma
/// only where it is no decimal mark.
std::vector<std::string_view> wordsOf(std::string_view shown) {
  const auto between = [&](std::size_t at) {
    const char c = shown[at];
    if (c == ',')
      return at == 0 || at + 1 == shown.size() || !std::isdigit(static_cast<unsigned char>(shown[at - 1])) ||
             !std::isdigit(static_cast<unsigned char>(shown[at + 1]));
    // The no-break space that French puts before a colon.
    if ((c == '\xc2' && at + 1 < shown.size() && shown[at + 1] == '\xa0') ||
        (c == '\xa0' && at > 0 && shown[at - 1] == '\xc2'))
      return true;
    return c == ' ' || c == ':' || c == '/' || c == '*' || c == '-' || c == '[' || c == ']' || c == '(' || c == ')';
  };
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < shown.size();) {
    if (between(at)) {
      ++at;
      continue;
    }
    std::size_t end = at;
    // A figure may run straight into the sentence after it, as a tester's "code:9004Le royaume" does.
    const auto capital = [&](std::size_t at) {
      const auto c = static_cast<unsigned char>(shown[at]);
      return std::isupper(c) ||
             (c == 0xC3 && at + 1 < shown.size() && static_cast<unsigned char>(shown[at + 1]) < 0x9F);
    };
    while (end < shown.size() && !between(end) &&
           !(end > at && std::isdigit(static_cast<unsigned char>(shown[end - 1])) && capital(end)))
      ++end;
    words.push_back(shown.substr(at, end - at));
    at = end;
  }
  return words;
}

/// The English of a text within a sentence, whose first letter the sentence has lowered: "le Dragon" reads "the
/// Dragon".
std::vector<std::string> loweredInEnglish(Language& spoken, std::string_view text) {
  if (text.empty() || !std::islower(static_cast<unsigned char>(text.front()))) return {};
  if (spoken.englishByLowered.empty())
    for (const auto& [said, english] : spoken.englishByText)
      spoken.englishByLowered.emplace(vellgard::Text::lowerFirst(said), vellgard::Text::lowerFirst(english));
  std::vector<std::string> english;
  const auto [first, last] = spoken.englishByLowered.equal_range(text);
  for (auto found = first; found != last; ++found) english.push_back(found->second);
  return english;
}

/// What stands between two texts, as English writes it: without the no-break space that French puts before a colon,
/// and without a plain one there; then, where that differs, with the plain one, for a screen that spaces a colon off in
/// every language, as "Glory : 5" does.
std::vector<std::string> marksInEnglish(std::string_view between) {
  const auto withoutBefore = [](std::string marks, std::string_view space) {
    for (std::size_t at = marks.find(space); at != std::string::npos; at = marks.find(space, at))
      if (at + space.size() < marks.size() &&
          std::string_view(":;!?").find(marks[at + space.size()]) != std::string_view::npos)
        marks.erase(at, space.size());
      else
        at += space.size();
    return marks;
  };
  const std::string spaced = withoutBefore(withoutBefore(std::string(between), "\u00a0"), "\u202f");
  std::string marks = withoutBefore(spaced, " ");
  if (marks == spaced) return {marks};
  return {marks, spaced};
}

/// A text that the screen puts together from words and figures, "Bois Niv.5" or "2,50m Or", read run by run: the
/// longest run of words that one text of the game says, in its English, a figure in English, and the rest as it is.
/// A run that several texts say in several Englishes, as "Boss d'alliance" says "Alliance Boss" and "Alliance
/// bosses", gives a reading with each, up to a few. Nothing when no run is a text of the game.
std::vector<std::string> wordsInEnglish(Language& spoken, std::string_view shown) {
  const std::vector<std::string_view> words = wordsOf(shown);
  constexpr std::size_t kMostWords = 24, kMostReadings = 8;
  if (words.empty() || words.size() > kMostWords) return {};
  const auto offset = [&](std::string_view word) { return std::size_t(word.data() - shown.data()); };
  const auto run = [&](std::size_t first, std::size_t last) {
    return shown.substr(offset(words[first]), offset(words[last - 1]) + words[last - 1].size() - offset(words[first]));
  };
  // The whole text is read as a whole elsewhere, but not as the text of a table that ends in a space.
  const auto english = [&](std::string_view text) -> std::vector<std::string> {
    const bool whole = text.size() == shown.size();
    std::vector<std::string> said;
    if (!whole)
      for (auto [found, end] = spoken.englishByText.equal_range(text); found != end; ++found)
        if (std::ranges::find(said, found->second) == said.end()) said.push_back(found->second);
    if (!said.empty()) return said;
    // A table's text may end in the space or the line break before what the screen puts after it.
    for (const char after : {' ', '\n'})
      if (const auto spaced = spoken.englishByText.find(std::string(text) + after);
          spaced != spoken.englishByText.end() && spaced->second.ends_with(after))
        return {spaced->second.substr(0, spaced->second.size() - 1)};
    if (whole) return {};
    if (auto lowered = loweredInEnglish(spoken, text); !lowered.empty()) return lowered;
    if (auto figure = wordAndFigureInEnglish(spoken, text)) return {*figure};
    return {};
  };
  std::vector<std::string> readings{""};
  const auto append = [&](const std::vector<std::string>& pieces) {
    std::vector<std::string> longer;
    for (const std::string& reading : readings)
      for (const std::string& piece : pieces)
        if (longer.size() < kMostReadings) longer.push_back(reading + piece);
    readings = std::move(longer);
  };
  bool known = false;
  std::size_t done = 0;
  for (std::size_t first = 0; first < words.size();) {
    std::size_t last = words.size(), begin = offset(words[first]), end = 0;
    std::vector<std::string> inEnglish;
    for (; last > first && inEnglish.empty(); --last) {
      const std::string_view text = run(first, last);
      // With the marks around it, as "Rang :" or "--- Message transféré ---" are texts of their own, or without.
      const std::size_t next = last < words.size() ? offset(words[last]) : shown.size();
      const std::size_t marks = shown.substr(0, next).find_last_not_of(' ') + 1;
      const std::size_t before = shown.find_first_not_of(' ', done);
      for (const std::size_t from : {before, offset(text)})
        for (const std::size_t until : {marks, offset(text) + text.size()})
          if (inEnglish.empty() && !(inEnglish = english(shown.substr(from, until - from))).empty()) {
            begin = from;
            end = until;
          }
    }
    append(marksInEnglish(shown.substr(done, begin - done)));
    // What French counts by nothing in the singular reads first in the plural, as English counts it. Only nothing: a
    // singular after a greater figure is French gone wrong, and reads as it stands.
    if (const bool nothing = first > 0 && words[first - 1] == "0"; nothing && !inEnglish.empty())
      if (const auto plural = spoken.englishManyByOne.find(inEnglish.front()); plural != spoken.englishManyByOne.end())
        inEnglish.insert(inEnglish.begin(), plural->second);
    if (!inEnglish.empty()) {
      append(inEnglish);
      known = true;
      ++last;
    } else {
      last = first + 1;
      append({figuresInEnglish(std::string(words[first]))});
      end = offset(words[first]) + words[first].size();
    }
    done = end;
    first = last;
  }
  if (!known) return {};
  append(marksInEnglish(shown.substr(done)));
  return readings;
}

/// What a text says in English by its keys: as a whole, as a text with blanks filled in, as a caption put together
/// on the screen ("Puissance : 25 000" reads "Might: 25,000"), as a word before a figure ("Niv. 1" reads "Lv 1"), or
/// run of words by run of words.
std::vector<std::string> readInEnglish(Language& spoken, std::string_view shown);

/// Only the first reading, or the text with its figures in English.
std::string wordInEnglish(Language& spoken, std::string_view word) {
  if (word.empty()) return {};
  // A date is read as a date, not month's name by figure, and a day in figures alone as figures.
  if (std::string english = figuresInEnglish(std::string(word)); datesInEnglish(std::string(word)) != word)
    return english;
  if (std::string day = dayInFiguresInEnglish(std::string(word));
      day != word && std::ranges::none_of(word, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
    return day;
  const std::vector<std::string> read = readInEnglish(spoken, word);
  return read.empty() ? figuresInEnglish(std::string(word)) : read.front();
}

std::vector<std::string> readInEnglish(Language& spoken, std::string_view shown) {
  std::vector<std::string> forms;
  const auto [first, last] = spoken.englishByText.equal_range(shown);
  for (auto text = first; text != last; ++text) forms.push_back(text->second);
  if (first == last && shown.size() > 1 && vellgard::Text::upper(shown) == shown &&
      vellgard::Text::lower(shown) != shown) {
    if (spoken.englishByCapitals.empty())
      for (const auto& [text, english] : spoken.englishByText)
        spoken.englishByCapitals.emplace(vellgard::Text::upper(text), vellgard::Text::upper(english));
    const auto [capitals, end] = spoken.englishByCapitals.equal_range(shown);
    for (auto text = capitals; text != end; ++text) forms.push_back(text->second);
  }
  for (const Pattern& pattern : spoken.patterns) {
    const auto filled = fills(pattern, shown);
    if (!filled) continue;
    std::vector<std::string> blanks;
    // A blank may begin with the colon that French sets apart: "Départ dans{0}" filled with " : 9m".
    for (const std::string& blank : *filled) blanks.push_back(wordInEnglish(spoken, marksInEnglish(blank).back()));
    const auto filledIn = [&](std::string text) {
      for (std::size_t i = 0; i < blanks.size(); ++i)
        for (const std::string& mark :
             {"{" + std::to_string(pattern.blanks[i]) + "}", "%" + std::to_string(pattern.blanks[i] + 1) + "$s",
              "%" + std::to_string(pattern.blanks[i] + 1) + "$d"})
          for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + blanks[i].size()))
            text.replace(at, mark.size(), blanks[i]);
      return text;
    };
    // A count of nothing, which French says in the singular, reads first as English counts it: in the plural. A
    // singular after a greater figure is French gone wrong, and reads as it stands.
    if (const auto many = spoken.englishManyByOne.find(pattern.english); many != spoken.englishManyByOne.end())
      for (std::size_t i = 0; i < blanks.size(); ++i)
        if (pattern.blanks[i] == 0 && blanks[i] == "0") forms.push_back(filledIn(many->second));
    forms.push_back(filledIn(pattern.english));
  }
  if (const std::size_t colon = shown.find("\u00a0:"); colon != std::string_view::npos) {
    // Each English of the caption with each of what follows it: "Rang" is "Rank" in more than one table.
    const auto [captions, end] = spoken.englishByText.equal_range(shown.substr(0, colon));
    std::string_view after = shown.substr(colon + 3);
    const std::size_t space = std::min(after.find_first_not_of(' '), after.size());
    const std::string lead(after.substr(0, space));
    after.remove_prefix(space);
    std::vector<std::string> values = after.empty() ? std::vector<std::string>{""} : readInEnglish(spoken, after);
    // What follows may be no text of the game at all, only figures.
    values.push_back(figuresInEnglish(std::string(after)));
    // A count out of its whole may run straight on from an English colon: "Réserve : 10/54" reads "Storage:10/54".
    static const std::regex countOfWhole(R"(^\d[\d,.]*/\d[\d,.]*$)");
    const bool tight = std::regex_match(figuresInEnglish(std::string(after)), countOfWhole);
    for (auto caption = captions; caption != end; ++caption)
      for (const std::string& value : values) {
        forms.push_back(caption->second + ":" + lead + value);
        if (tight && !lead.empty()) forms.push_back(caption->second + ":" + value);
      }
  }
  if (auto figure = wordAndFigureInEnglish(spoken, shown)) forms.push_back(std::move(*figure));
  for (std::string& words : wordsInEnglish(spoken, shown)) forms.push_back(std::move(words));
  return forms;
}

/// What a text of one table or another says in English as a whole: its own text, or one with blanks filled in.
std::vector<std::string> wholeInEnglish(Language& spoken, std::string_view shown) {
  std::vector<std::string> forms;
  const auto [first, last] = spoken.englishByText.equal_range(shown);
  for (auto text = first; text != last; ++text) forms.push_back(text->second);
  for (const Pattern& pattern : spoken.patterns)
    if (fills(pattern, shown)) {
      for (std::string& form : readInEnglish(spoken, shown)) forms.push_back(std::move(form));
      break;
    }
  return forms;
}

/// The text read piece by piece, between its brackets, line breaks and dashes, as "2 (vous : Chancelier)" is put
/// together.
std::string piecesInEnglish(Language& spoken, std::string_view shown) {
  std::string english;
  for (std::size_t from = 0; from < shown.size();) {
    std::size_t end = std::min(shown.find_first_of("()\n", from), shown.size());
    // A dash between spaces joins two texts too, as "1 000 gems to go - every gem counts".
    if (const std::size_t dash = shown.find(" - ", from); dash < end) end = dash + 1;
    // The spaces around a piece are the text's, not the piece's.
    std::string_view piece = shown.substr(from, end - from);
    const std::size_t lead = std::min(piece.find_first_not_of(' '), piece.size());
    const std::size_t trail =
        piece.size() - lead - std::min(piece.substr(lead).find_last_not_of(' ') + 1, piece.size() - lead);
    english += std::string(lead, ' ');
    static const std::regex place(R"(\d+\s*,\s*\d+)");
    const std::string_view inside = piece.substr(lead, piece.size() - lead - trail);
    // A place on the map between its brackets stays as it is: "(410,45)" is not a decimal.
    const bool bracketed = from > 0 && shown[from - 1] == '(' && end < shown.size() && shown[end] == ')';
    const bool placed = bracketed && std::regex_match(inside.begin(), inside.end(), place);
    // A text of the game may hold its brackets, as "(dépensez {0} gemmes)" does.
    const std::vector<std::string> withBrackets = bracketed && !placed
                                                      ? wholeInEnglish(spoken, shown.substr(from - 1, end - from + 2))
                                                      : std::vector<std::string>{};
    if (!withBrackets.empty()) {
      english.pop_back();
      english += withBrackets.front();
      from = end + 1;
      continue;
    }
    // Or the space before them too, as the realm's " (sem. passée)" after an event's name does.
    const bool spacedBefore = bracketed && !placed && from >= 2 && shown[from - 2] == ' ' && english.ends_with(" (");
    if (const std::vector<std::string> spaced =
            spacedBefore ? wholeInEnglish(spoken, shown.substr(from - 2, end - from + 3)) : std::vector<std::string>{};
        !spaced.empty()) {
      english.resize(english.size() - 2);
      english += spaced.front();
      from = end + 1;
      continue;
    }
    english += placed ? std::string(inside) : wordInEnglish(spoken, inside);
    english += std::string(trail, ' ');
    if (end < shown.size()) english += shown[end];
    from = end + 1;
  }
  return english;
}

/// Sentences of several texts that the screen puts one after another, "Nous avons pris d'assaut Elmhearts. Honneur :
/// 5. Tombés : 10. Les murs ont perdu 50.": split after a full stop where what stands on each side is a text of the
/// game as a whole, the rest read the same way in turn.
std::optional<std::string> sentencesInEnglish(Language& spoken, std::string_view shown, int depth = 0) {
  constexpr int kMostSentences = 4;
  if (depth >= kMostSentences) return std::nullopt;
  for (std::size_t stop = shown.find(". "); stop != std::string_view::npos; stop = shown.find(". ", stop + 1)) {
    const std::vector<std::string> head = wholeInEnglish(spoken, shown.substr(0, stop + 1));
    if (head.empty()) continue;
    // The next text may begin with the space between them, as " The walls lost {0}." does, or after it.
    const std::string_view tail = shown.substr(stop + 1);
    for (const std::string_view rest : {tail, tail.substr(1)}) {
      const std::string lead(tail.size() - rest.size(), ' ');
      if (const std::vector<std::string> whole = wholeInEnglish(spoken, rest); !whole.empty())
        return head.front() + lead + whole.front();
      if (const auto more = sentencesInEnglish(spoken, rest, depth + 1)) return head.front() + lead + *more;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> spokenForms(std::string_view english) {
  std::vector<std::string> forms{std::string(english)};
  const std::string code = vellgard::Datas::Instance().getGameLanguageAb();
  if (english.empty() || code == "en" || code.empty()) return forms;
  const auto add = [&](std::string shown) {
    if (std::ranges::find(forms, shown) == forms.end()) forms.push_back(std::move(shown));
  };
  const auto [first, last] = keysByEnglish().equal_range(english);
  for (auto key = first; key != last; ++key) add(vellgard::Datas::getArString(key->second));
  add(realm::spoken(code, english));
  return forms;
}

const std::vector<std::string>& englishForms(std::string_view shown) {
  static const std::vector<std::string> none;
  const std::string code = vellgard::Datas::Instance().getGameLanguageAb();
  if (code == "en" || code.empty()) return none;
  Language& spoken = language(code);
  if (const auto known = spoken.seen.find(shown); known != spoken.seen.end()) return known->second;
  std::vector<std::string> forms;
  const auto add = [&](std::string form) {
    if (form != shown && std::ranges::find(forms, form) == forms.end()) forms.push_back(std::move(form));
  };
  for (std::string& form : readInEnglish(spoken, shown)) add(std::move(form));
  if (shown.find_first_of("()\n") != std::string_view::npos || shown.find(" - ") != std::string_view::npos)
    add(piecesInEnglish(spoken, shown));
  add(figuresInEnglish(std::string(shown)));
  if (shown.find(". ") != std::string_view::npos)
    if (auto sentences = sentencesInEnglish(spoken, shown)) add(std::move(*sentences));
  // French sets a percent sign off its figure, "5 %", where English writes "5%" (or spaces it too, "12.50 %"); and a
  // colon off what it follows, a name that no table holds as well, "Aldric : bonjour" where English writes "Aldric:".
  // A caption of the game before its colon reads as its English above, "Vie :" as "Life:", and is not also written
  // as the French word before an English colon.
  const std::size_t colon = shown.find("\u00a0:");
  const bool named = colon != std::string_view::npos && !spoken.englishByText.contains(shown.substr(0, colon));
  for (const std::string_view mark : {"%", ":"})
    if (shown.find("\u00a0" + std::string(mark)) != std::string_view::npos && (mark == "%" || named))
      for (std::size_t form = 0, read = forms.size(); form <= read; ++form)
        add(vellgard::Text::replaceAll(form < read ? forms[form] : std::string(shown), "\u00a0" + std::string(mark),
                                       std::string(mark)));
  // French counts a row's things with the multiplication sign, "×14" or "× 2", where English writes "X14" or "x 2",
  // after the name of what is counted or alone.
  if (const std::size_t times = shown.rfind("\u00d7"); times != std::string_view::npos) {
    const std::size_t nameEnd = times > 0 && shown[times - 1] == ' ' ? times - 1 : times;
    const std::string name = nameEnd > 0 ? wordInEnglish(spoken, shown.substr(0, nameEnd)) + " " : "";
    const std::string count = figuresInEnglish(std::string(shown.substr(times)));
    for (const char* mark : {"X", "x"})
      add(name + vellgard::Text::replaceAll(vellgard::Text::replaceAll(count, "\u00d7\u00a0", std::string(mark) + " "),
                                            "\u00d7", mark));
    // Or with an asterisk straight after the name, "Dun Courser's Bridle*1", where French spaces its sign off both.
    if (!name.empty()) {
      std::string_view figure = std::string_view(count).substr(std::string_view("\u00d7").size());
      for (const std::string_view space : {"\u00a0", " "})
        if (figure.starts_with(space)) figure.remove_prefix(space.size());
      add(name.substr(0, name.size() - 1) + "*" + std::string(figure));
    }
  }
  // A long text that is being written out letter by letter says, so far, what the English of the whole begins with.
  constexpr std::size_t kShortestBeginning = 24;
  if (shown.size() >= kShortestBeginning)
    if (const auto whole = spoken.englishByText.lower_bound(shown);
        whole != spoken.englishByText.end() && whole->first.starts_with(shown) && whole->first != shown)
      add(whole->second);
  return spoken.seen.emplace(std::string(shown), std::move(forms)).first->second;
}

}  // namespace drive
