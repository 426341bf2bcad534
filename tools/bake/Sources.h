// The files that the bake works from: those in the content folder and those that its generator scripts emit.
#pragma once

#include "Cache.h"

#include <yaml-cpp/yaml.h>

namespace bake {

struct Source {
  std::string path;    ///< relative to the content folder
  std::string origin;  ///< how a message names it
  std::string bytes;

  /// The file and the line of `node`, for a message.
  std::string placeOf(const YAML::Node& node) const;

  /// Throws when `map` has a key that is not listed.
  void allowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const;

  /// Hands the parsed file to `use`, and reports what goes wrong in either as a problem of this file.
  void readYaml(const std::function<void(const YAML::Node&)>& use) const;
};

class Sources {
 public:
  /// Reads the folder and runs the generators whose output the cache lacks.
  Sources(const fs::path& content, const Cache& cache);

  /// Removes and gives the sources whose path has this start and this end, so that each has one taker.
  std::vector<Source> take(std::string_view prefix, std::string_view suffix);
  /// The source at this path, left for its taker; null when there is none.
  const Source* find(std::string_view path) const;

 private:
  std::vector<Source> files;
};

}  // namespace bake
