// Records as small XML files: one element per field, without attributes.
#include <fmt/format.h>

#include "core/Text.h"
#include "core/Util.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"

namespace vellgard::Assets::Script::Common {
namespace {

// Bounds the recursion of readContent. The root's content has depth 0, and an element opened
// inside content of depth 64 throws.
constexpr int kMaxDepth = 64;
// The ampersand must come first when writing, or the "&lt;" made from "<" would become "&amp;lt;".
// Reading walks the list backwards for the same reason.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}};

std::string toElement(std::string_view name, const Hash& node) {
  std::string content = node.toText();
  // Done before the children are appended, since their tags must not be escaped.
  for (const auto& [character, entity] : kEntities) content = Text::replaceAll(content, character, entity);
  for (const auto& [key, child] : node) content += toElement(key, child);
  return fmt::format("<{0}>{1}</{0}>", name, content);
}

/// Takes the text up to the next `stop` off the front, and the stop with it.
std::string_view takeUntil(std::string_view& xml, char stop) {
  const std::size_t at = xml.find(stop);
  if (at == std::string_view::npos) throw std::runtime_error("The XML ends too early");
  // exchange returns the old view while `xml` moves on: "name>abc" gives "name" and leaves "abc".
  return std::exchange(xml, xml.substr(at + 1)).substr(0, at);
}

/// Reads from after an element's opening tag to after its closing tag.
Hash readContent(std::string_view& xml, std::string_view name, int depth) {
  const Hash node = Hash::make();
  std::string text(takeUntil(xml, '<'));
  std::string_view tag = takeUntil(xml, '>');
  for (; !tag.starts_with('/'); tag = takeUntil(xml, '>')) {
    if (depth == kMaxDepth) throw std::runtime_error("The XML is nested too deeply");
    node.set(tag, readContent(xml, tag, depth + 1));
    // Drops the text between one child and the next tag, such as line breaks.
    takeUntil(xml, '<');
  }
  if (tag.substr(1) != name) throw std::runtime_error(fmt::format("The element {} is not closed", name));
  for (auto entry = std::rbegin(kEntities); entry != std::rend(kEntities); ++entry)
    text = Text::replaceAll(text, entry->second, entry->first);
  // Only an element without children keeps its text.
  if (node.size() == 0) node.setValue(text);
  return node;
}

}  // namespace

void Utility::SaveData(const std::filesystem::path& path, std::string_view typeName, const Hash& record) {
  try {
    // The whole text is built before the file is touched, so a failure in toElement leaves the old
    // file as it was.
    WriteAllBytes(path, R"(<?xml version="1.0" encoding="utf-8"?>)" + toElement(typeName, record));
  } catch (const std::exception& failure) {
    engine::log::warning("{}", failure.what());
  }
}

Hash Utility::LoadData(const std::filesystem::path& path, std::string_view typeName) {
  const auto file = engine::files::read(path);
  if (!file) return nullptr;
  std::string_view xml = *file;
  std::string_view root;
  // Skips the declaration that SaveData writes, whose tag starts with '?'. A file without any '<'
  // throws.
  do {
    takeUntil(xml, '<');
    root = takeUntil(xml, '>');
  } while (root.starts_with('?'));
  return root == typeName ? readContent(xml, root, 0) : nullptr;
}

}  // namespace vellgard::Assets::Script::Common
