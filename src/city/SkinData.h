// What castle skins and march skins have in common, and how an answer's list of them is read.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

enum SkinKind { CastleSkinKind = 0, MarchSkinKind = 1 };

struct SkinData : engine::Record {
  struct Effect {
    int type = 0, percent = 0;
  };

  bool isPermanent() const { return skinType == "permanent"; }

  int skinId = 0;
  /// "permanent" for the default skin, else a code.
  std::string skinType;
  int skinCityId = 0;
  int race = 0;
  int tileLevel = 0;
  int skinStatus = 0;
  bool inUse = false;
  std::int64_t expiredTime = 0;
  std::array<Effect, 2> effects;
  /// The items that grant it, keyed "i" + id.
  Hash skinItemObj;

 protected:
  void readCommon(const Hash& entry) {
    race = entry["race"].toInt();
    tileLevel = entry["tileLevel"].toInt();
    skinStatus = entry["status"].toInt();
    inUse = entry["inUse"].toInt() == 1;
    expiredTime = entry["expiredTime"].toLong();
    skinItemObj = entry["skinItems"];
  }
};

/// The answer's "citySkins" that `Skin::parser` accepts, in order of their ids.
template <class Skin>
std::vector<Shared<Skin>> readSkins(const Hash& answer) {
  std::vector<Shared<Skin>> skins;
  for (const Hash& entry : answer.at("citySkins").values())
    if (auto skin = makeShared<Skin>(); entry && skin->parser(entry)) skins.push_back(skin);
  std::ranges::stable_sort(skins, {}, [](const Shared<Skin>& skin) { return skin->skinId; });
  return skins;
}

}  // namespace vellgard
