/*
 * Turns the table rows of a story into nodes: StoryNode takes the step and the side that speaks,
 * ConversationNode the portrait, name and text key. The story's type decides how that key is
 * formed, and sortedStepIds gives the order in which the lines are to be walked.
 */
#include "pve/StoryNode.h"

#include <algorithm>
#include <cctype>

namespace vellgard {

void StoryNode::mergeDataFrom(const Hash& line) {
  BaseVO::mergeDataFrom(line);
  StepId = line.child("id").toInt();
  // Any type other than "p", a missing one included, makes the line an NPC's.
  characterType = line.child("type").toText() == "p" ? player : NPC;
}

void ConversationNode::mergeDataFrom(const Hash& line, StoryNodeType type, const Hash& param) {
  BaseVO::mergeDataFrom(line);
  AvatarImage = line.child("icon").toText();
  NPCName = line.child("t").toText();
  const bool table = param && param.size() > 0;
  Id = !table ? 0 : type == StoryNodeType::pveChapter ? param.child("Id").toInt() : param.child("Id").toLong();
  order = table ? param.child("order").toInt() : 0;
  Conversation = textKey(line, type, Id);
}

// Step 3 of level 12003004 gives "pve_narr.l_12003004_info_3". A common line brings its key with
// it, and a period chapter uses dialogId without the story's id.
std::string ConversationNode::textKey(const Hash& line, StoryNodeType type, std::int64_t id) {
  const std::string step = std::to_string(line.child("id").toInt());
  switch (type) {
    case StoryNodeType::pveLevel:
      return "pve_narr.l_" + std::to_string(id) + "_info_" + step;
    case StoryNodeType::pveChapter:
      return "pve_narr.c_" + std::to_string(id) + "_info_" + step;
    case StoryNodeType::common:
      return line.child("info").toText();
    case StoryNodeType::periodChapter:
      return "PveTimePeriod.Dialog" + std::to_string(line.child("dialogId").toInt());
  }
  return {};
}

std::string ConversationNode::portraitName(StoryNode::CharacterType speaker, int race) const {
  std::string name = AvatarImage;
  // The unsigned char matters: tolower is undefined for negative values, which bytes beyond ASCII
  // can be.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (speaker == StoryNode::player && (race == 1 || race == 2)) name += "_" + std::to_string(race);
  return name;
}

std::vector<std::string> sortedStepIds(const Hash& narratives) {
  std::vector<std::string> ids;
  if (!narratives) return ids;
  for (const Hash& line : narratives.values()) ids.push_back(line.child("id").toText());
  // Sorted by number, so "10" follows "9", while the ids themselves stay text.
  std::ranges::stable_sort(ids, {}, [](const std::string& id) { return Hash::leaf(id).toInt(); });
  return ids;
}

}  // namespace vellgard
