// Bundles: archives of baked files that the client downloads. They hold data only.
#pragma once

#include "Pictures.h"

namespace bake {

class Bundles {
 public:
  /// Takes the bundle recipes.
  explicit Bundles(Sources& sources);

  /// Whether the file or picture at this path comes only in a bundle.
  bool keepsOutOfClient(const std::string& path) const;

  /// The archives, filled from `files` and `pictures`, and the list of their names and versions.
  Products products(const Products& files, const Pictures& pictures) const;

 private:
  struct Recipe {
    std::string name;
    std::vector<std::string> shared;     ///< starts of paths that are built in as well
    std::vector<std::string> exclusive;  ///< starts of paths that are not
  };
  std::vector<Recipe> recipes;
};

}  // namespace bake
