/*
 * Packs baked files and pictures into archives, following recipes that list starts of paths, and
 * writes an index of the archives with their versions. The constructor reads the recipes; the
 * other methods only look paths up in them.
 */
#include "Bundles.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr const char* kMagic = "VGBUNDLE";
constexpr size_t kVersionDigits = 7;  // hexadecimal: always a positive 32-bit number

// Only the path is put in lower case here, so the starts must be already; lowerCaseList sees to
// that when the recipes are read.
bool startsWithAny(const std::string& path, const std::vector<std::string>& starts) {
  const std::string lower = lowerCase(path);
  return std::any_of(starts.begin(), starts.end(), [&](const auto& start) { return lower.starts_with(start); });
}

std::vector<std::string> lowerCaseList(const YAML::Node& list) {
  std::vector<std::string> texts;
  for (const auto& text : list) texts.push_back(lowerCase(text.as<std::string>()));
  return texts;
}

/// The magic, the number of files, then the path and the bytes of each, both after their 32-bit length.
std::string archive(const Products& members) {
  std::string bytes = kMagic;
  appendLittleEndian(bytes, static_cast<unsigned>(members.size()), 4);
  for (const Product& member : members) {
    // The path comes first, then the bytes, which are made only at this point.
    for (const std::string& field : {member.path, member.make()}) {
      appendLittleEndian(bytes, static_cast<unsigned>(field.size()), 4);
      bytes += field;
    }
  }
  return bytes;
}

}  // namespace

Bundles::Bundles(Sources& sources) {
  for (const Source& file : sources.take("", ".bundles.yaml")) {
    file.readYaml([&](const YAML::Node& root) {
      for (const auto& entry : root) {
        const YAML::Node& recipe = entry.second;
        file.allowKeys(recipe, {"shared", "exclusive"});
        recipes.push_back({entry.first.Scalar(), lowerCaseList(recipe["shared"]), lowerCaseList(recipe["exclusive"])});
      }
    });
  }
}

bool Bundles::keepsOutOfClient(const std::string& path) const {
  return std::any_of(recipes.begin(), recipes.end(), [&](const Recipe& r) { return startsWithAny(path, r.exclusive); });
}

Products Bundles::products(const Products& files, const Pictures& pictures) const {
  Products products;
  std::vector<std::string> list;
  for (const Recipe& recipe : recipes) {
    const auto holds = [&](const std::string& path) {
      return startsWithAny(path, recipe.shared) || startsWithAny(path, recipe.exclusive);
    };
    Products members = pictures.products(holds);
    std::copy_if(files.begin(), files.end(), std::back_inserter(members), [&](auto& file) { return holds(file.path); });

    // Paths count as well as keys, so renaming, adding or removing a member gives the archive a
    // new key even if no contents changed.
    std::string keys;
    for (const Product& member : members) keys += member.path + member.key;
    const std::string key = digest(keys);
    const std::string name = recipe.name + ".loom3d";
    // The members are captured by copy, because the archive is made after this loop has ended.
    products.push_back({"Bundles/" + name, key, [members] { return archive(members); }});
    // Seven hexadecimal digits reach 268,435,455 at most, which stoi can hold. The version comes
    // from the digest, so it differs between contents but does not count upwards.
    list.push_back(
        fmt::format(R"({{"name": "{}", "ver": {}}})", name, std::stoi(key.substr(0, kVersionDigits), nullptr, 16)));
  }
  products.push_back(Product::fromBytes("Bundles/index.json", fmt::format("[{}]\n", fmt::join(list, ",\n "))));
  return products;
}

}  // namespace bake
