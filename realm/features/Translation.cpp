/*
 * Cuts a text into sentences, looks each one up whole in a small table of greetings, and answers
 * with a JSON array that pairs each result with its source. A sentence that the table does not
 * hold, or a target language without a table, comes back unchanged.
 */
#include "realm/features/Translation.h"

#include <map>

#include "realm/Json.h"

namespace realm {
namespace {

/// The few greetings that the stand-in knows, for players who write in another tongue than the reader's.
const std::map<std::string, std::map<std::string, std::string>> kPhrases{
    {"en",
     {{"hola", "hello"},
      {"bonjour", "hello"},
      {"hallo", "hello"},
      {"danke", "thank you"},
      {"merci", "thank you"},
      {"gracias", "thank you"},
      {"ja", "yes"},
      {"nein", "no"},
      {"oui", "yes"},
      {"guten tag", "good day"},
      {"buenos dias", "good morning"},
      {"bis morgen", "see you tomorrow"}}},
    {"de", {{"hello", "hallo"}, {"thank you", "danke"}, {"yes", "ja"}, {"no", "nein"}, {"good day", "guten Tag"}}},
    {"fr", {{"hello", "bonjour"}, {"thank you", "merci"}, {"yes", "oui"}, {"no", "non"}}},
};

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Sets the closing marks aside, matches in lower case, then restores a leading capital and the
// marks: for "en", "Danke!!" is looked up as "danke" and becomes "Thank you!!".
std::string translated(const std::string& sentence, const std::string& target) {
  const auto language = kPhrases.find(target);
  if (language == kPhrases.end()) return sentence;
  std::string plain = sentence, tail;
  while (!plain.empty() && std::string(".!?, ").find(plain.back()) != std::string::npos) {
    tail.insert(tail.begin(), plain.back());
    plain.pop_back();
  }
  const auto phrase = language->second.find(lowered(plain));
  if (phrase == language->second.end()) return sentence;
  std::string result = phrase->second;
  if (!plain.empty() && std::isupper(static_cast<unsigned char>(plain.front())))
    result.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(result.front())));
  return result + tail;
}

}  // namespace

std::string translationAnswer(const std::string& text, const std::string& target) {
  Json segments = Json::array();
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find_first_of(".!?", from);
    // A sentence takes its run of marks and spaces with it, so the sources joined together give
    // the text again: "Hola! Bonjour" splits into "Hola! " and "Bonjour". Each turn moves on by at
    // least one character, even where the text opens with a mark.
    end = end == std::string::npos ? text.size() : text.find_first_not_of(".!? ", end);
    if (end == std::string::npos) end = text.size();
    const std::string sentence = text.substr(from, end - from);
    segments.push_back(Json::array({translated(sentence, target), sentence, nullptr, nullptr, 1}));
    from = end;
  }
  return Json::array({segments, nullptr, "auto"}).dump();
}

}  // namespace realm
