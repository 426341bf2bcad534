// The museum's lasting exchanges: artifacts, each a reward for a set of pieces, grouped in categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class QVRSprite;
struct Piece;

struct ArtifactClaimRequireItem {
  std::string require;
  bool completed = false;
};

class Artifact : public engine::Record {
 public:
  /// What the server allows when its entry does not say.
  static constexpr int kNoAvailable = 99979;

  int artifactId = 0;
  int category = 0;  ///< The reward: an item or a row of the gear table; 0 for none.
  int num = 0;
  std::string icon;
  Shared<QVRSprite> sprite;
  std::string tips, des;
  int museumCategory = 0, museumCategoryIndex = 0;
  std::vector<Shared<Piece>> pieces;
  int available = kNoAvailable;
  std::int64_t batch = 1;

  bool initArtifact(const Hash& entry);
  void resetPieces();
  std::vector<ArtifactClaimRequireItem> ClaimRequireMents() const;
  bool CanClaim() const;
  int CanClaimTimes() const;
  /// Claimable ones first, then by their place in the category.
  int CompareTo(const Artifact& other) const;
  bool NeedsGear() const;
  void OnClaimOK(const Hash& answer);

  /// How many of the piece the player has to give: items in the bag, or arms neither worn nor set with a jewel.
  static std::int64_t ownedOf(const Piece& piece);
};

class ArtifactCategory : public engine::Record {
 public:
  int category = 0;
  std::string iconName;
  std::vector<Shared<Artifact>> artifactList;

  void AddArtifact(const Hash& entry);
  const std::vector<Shared<Artifact>>& Artifacts() const { return artifactList; }
  void Sort();
  std::vector<Shared<Artifact>> ToArray() const { return artifactList; }
};

}  // namespace vellgard
