// The campaign's first chapter opened from the campaign menu, past the story that opens it, for benchmarks that
// measure its map.
#pragma once

#include <stdexcept>
#include <string>

#include "bench/Session.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

inline std::string frontMenuName() {
  const auto menu = MenuMgr::Instance().Top();
  return menu ? menu->menuName : std::string();
}

/// Returns once the chapter's map has been shown for some frames.
inline void openFirstChapterMap() {
  auto& menus = MenuMgr::Instance();
  menus.PushMenu("CampaignMenu", Value(0), "trans_immediate");  // the campaign's own tab
  Session::runUntil([&] { return frontMenuName() == "CampaignMenu" && !PVEManager::instance().NeedSync(); });
  constexpr int kFirstChapter = 1;
  const auto chapter = PVEManager::instance().GetPveChapter(kFirstChapter, CampaignType::Normal);
  if (!chapter) throw std::runtime_error("the campaign has no first chapter");
  menus.GetMenu("CampaignMenu")->SendMenuMessage("pushChapterMenu", chapter);
  Session::runUntil([&] { return frontMenuName() == "PVEMapMenu" || frontMenuName() == "StoryMenu"; });
  int settling = 40;
  Session::runUntil([&] {
    if (frontMenuName() == "StoryMenu") menus.PopMenu();
    return frontMenuName() == "PVEMapMenu" && --settling == 0;
  });
}

}  // namespace vellgard
