/*
 * Reads materials and meshes for templates and looks up a material's properties. A material comes
 * either from a file, shared through a table of weak references, or from a map written in place;
 * both go entry by entry through `readEntry`, which picks the setter by key. Entries are taken in
 * the file's order, and an unknown key or a missing shader fails at its entry.
 */
#include "engine/content/Resources.h"
#include "engine/world/Codecs.h"

namespace engine {
namespace {

template <class T>
T readAs(const Data& data, Loader& loader) {
  T value{};
  Codec<T>::read(value, data, loader);
  return value;
}

void readLayer(Material& material, const Data& entry, Loader& loader) {
  // An entry is either the picture alone or a map that holds it under "picture", optionally with
  // "offset" and "scale".
  material.setPicture(readAs<Picture>(entry.isMap() ? entry["picture"] : entry, loader), entry.key());
  if (const Data* offset = entry.find("offset")) material.setOffset(readAs<Vec2>(*offset, loader), entry.key());
  if (const Data* scale = entry.find("scale")) material.setScale(readAs<Vec2>(*scale, loader), entry.key());
}

/// A property's name tells its kind: "...Tex" is a picture, "...Color..." a colour, any other a number.
void readEntry(Material& material, const Data& entry, Loader& loader) {
  const std::string& key = entry.key();
  if (key == "shader") {
    material.shader = entry.text();
    if (!resources::exists("Shaders/" + material.shader, ".glsl")) entry.fail("no shader '" + material.shader + "'");
  } else if (key == "blend") {
    material.blend = readAs<Blend>(entry, loader);
  } else if (key == "lit") {
    material.lit = entry.truth();
  } else if (key == "renderQueue") {
    material.renderQueue = readAs<int>(entry, loader);
  } else if (!key.starts_with('_') && material.shader.empty()) {
    entry.fail("a material has no '" + key + "'");
  } else if (key.ends_with("Tex")) {
    readLayer(material, entry, loader);
  } else if (key.find("Color") != std::string::npos) {
    material.setColor(key, readAs<Color>(entry, loader));
  } else {
    material.setNumber(key, float(entry.number()));
  }
}

Shared<Material> readMaterial(const Data& map) {
  auto material = makeShared<Material>();
  Loader loader;
  for (const Data& entry : map.map()) readEntry(*material, entry, loader);
  return material;
}

template <class Map>
const typename Map::mapped_type& valueOrDefault(const Map& map, std::string_view name) {
  // One unset value per kind of map, living as long as the program, so that a returned reference
  // stays valid when the name is missing.
  static const typename Map::mapped_type unset{};
  const auto found = map.find(name);
  return found == map.end() ? unset : found->second;
}

}  // namespace

Shared<Material> Material::load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<Material>> inUse;
  // Folding the case lets spellings that differ only in case share one material. The weak
  // reference does not keep it alive: after its last holder lets go, the next load reads the file
  // again.
  auto& known = inUse[resources::foldCase(path)];
  if (auto material = known.lock()) return material;
  const auto data = resources::readData(path);
  const auto material = data ? readMaterial(*data) : nullptr;
  // A missing file leaves the entry empty, so a later call looks for it again.
  known = material;
  return material;
}

float Material::number(std::string_view name) const { return valueOrDefault(numbers_, name); }
Color Material::color(std::string_view name) const { return valueOrDefault(colors_, name); }
const Material::Layer& Material::layer(std::string_view name) const { return valueOrDefault(layers_, name); }

void Material::setPicture(Picture picture, std::string_view name) {
  layers_[std::string(name)].picture = std::move(picture);
}

void Codec<Shared<Material>>::read(Shared<Material>& value, const Data& data, Loader&) {
  // A map makes a new material for this field alone, while a path yields the shared one, where a
  // change shows for every holder.
  value = data.isMap() ? readMaterial(data) : Material::load(data.text());
  if (!value) data.fail("no material '" + data.text() + "'");
}

void Codec<Shared<const Mesh>>::read(Shared<const Mesh>& value, const Data& data, Loader&) {
  value = Mesh::load(data.text());
  if (!value) data.fail("no mesh '" + data.text() + "'");
}

}  // namespace engine
