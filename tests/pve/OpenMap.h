// A campaign of one chapter whose one map is open, for the tests of its screens.
#pragma once

#include <string>
#include <string_view>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "pve/PVEManager.h"

namespace vellgard {

/// A level of the open map, numbered from 1, each worth ten might and no reward.
inline std::string campaignLevel(int number, std::string_view type) {
  const std::string id = std::to_string(1001000 + number);
  return "\"" + id + "\": {\"id\": " + id + ", \"type\": \"" + std::string(type) +
         "\", \"icon\": \"pve_level_camp\", \"klv\": \"1\", \"npc_might\": 10, \"reward\": {}}";
}

/// Chapter 1 with map 1001 open and activated, holding `levels` (from `campaignLevel`, joined by commas). False when
/// the tables do not take it.
inline bool openOneMap(const std::string& levels) {
  const bool taken = Datas::Instance().setPVEData(
      R"({"ok": true, "ver": 1, "data": {"group_sort": {"a0": 1}, "chapters": {"1": {"attributes": {"id": 1, "group": 1},
      "maps": {"1": {"attributes": {"id": 1001, "unlock_nextlv_keys": 3}, "levels": {)" +
          levels + "}}}}}}}",
      true);
  PVEManager& campaign = PVEManager::instance();
  campaign.InitByCampaignType(CampaignType::Normal);
  campaign.SysData(JSONParse::Parse(R"({"chapter_maps": {"1": {"1001": {"unlocked_me": 1, "activated": 1}}},
      "chapter_chain": {"1": {"prev": -1, "next": -1}}})"),
                   CampaignType::Normal);
  return taken;
}

}  // namespace vellgard
