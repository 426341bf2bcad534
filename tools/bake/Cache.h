// Products of the bake, and the cache that spares making one twice. Several checkouts may use the cache at once.
#pragma once

#include "Support.h"

#include <vector>

namespace bake {

/// A file of the baked content. Its key is a digest of all that goes into it; it is made only when the key is new.
struct Product {
  std::string path;
  std::string key;
  std::function<std::string()> make;

  static Product fromBytes(std::string path, std::string bytes);
};

using Products = std::vector<Product>;

class Cache {
 public:
  explicit Cache(fs::path folder) : folder(std::move(folder)) {}

  /// $XDG_CACHE_HOME/vellgard/bake
  static fs::path usualFolder();

  std::string bytes(const std::string& key, const std::function<std::string()>& make) const;

  /// The folder kept under `key`; the first caller has it filled.
  fs::path tree(const std::string& key, const std::function<void(const fs::path&)>& fill) const;

  /// A product that is slow to make, and so is kept here.
  Product product(std::string path, const std::string& key, std::function<std::string()> make) const;

  /// Removes what nobody has used for some weeks.
  void prune() const;

 private:
  fs::path folder;
};

/// Brings `out` in line with the products, touching only what changed. Gives the number of files written.
int install(const Products& products, const fs::path& out);

}  // namespace bake
