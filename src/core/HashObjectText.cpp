// The two text forms of a value tree: the indented one for logs, and real JSON.
#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "core/Global.h"
#include "core/HashObject.h"
#include "core/Text.h"

namespace vellgard {
namespace {

/// Stops at the first node that has no text form: a nameless leaf, a leaf with children, a hole in an array.
class IndentedWriter {
 public:
  IndentedWriter(std::ostream& out, std::string_view arrayPrefix) : out_(out), arrayPrefix_(arrayPrefix) {}

  // A false result stops the whole walk, but what was written before it stays in the stream. An
  // empty node writes nothing and still succeeds.
  bool write(const HashObject& node, int depth, bool named) {
    if (!node.Value().isNull()) return named && node.IsEmpty() && writeLeaf(node.Value());
    if (node.IsEmpty()) return true;
    return node.priv_checkIsArray(arrayPrefix_) > 0 ? writeArray(node, depth) : writeObject(node, depth);
  }

 private:
  static std::string indent(int depth) { return std::string(depth, '\t'); }

  bool writeLeaf(const engine::Value& leaf) {
    if (leaf.isNumber() || leaf.isBool())
      out_ << Global::GetString(leaf);
    else
      out_ << '"' << Text::escapeLine(Global::GetString(leaf)) << '"';
    return true;
  }

  bool writeArray(const HashObject& node, int depth) {
    for (int i = 0; i < node.Count(); ++i) {
      // Fetched by key because the entries may stand in another order than their numbers.
      const Hash element = node.Item(fmt::format("{}{}", arrayPrefix_, i));
      if (!element) return false;
      out_ << (i == 0 ? indent(depth) + "[\n" : ",\n");
      if (!write(*element, depth + 1, true)) return false;
    }
    out_ << '\n' << indent(depth) << ']';
    return true;
  }

  bool writeObject(const HashObject& node, int depth) {
    out_ << indent(depth) << '{';
    const char* separator = "\n";
    for (const auto& [key, member] : node.Table()) {
      // Members with neither a leaf nor children are skipped, so a table made up of such members
      // prints as a pair of braces with nothing between.
      if (!member.hasValue() && member.size() == 0) continue;
      // The first member gets a plain line break and later ones a comma first, so skipped members
      // leave no stray comma.
      out_ << std::exchange(separator, ",\n") << indent(depth + 1) << '"' << key << "\":";
      if (!member.hasValue()) out_ << '\n';
      // An empty key makes a leaf below it fail, while a table below it is still written.
      if (!write(*member, depth + 1, !key.empty())) return false;
    }
    out_ << '\n' << indent(depth) << '}';
    return true;
  }

  std::ostream& out_;
  std::string_view arrayPrefix_;
};

void appendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\')
      json += {'\\', c};
    else if (static_cast<unsigned char>(c) < 0x20)
      json += fmt::format("\\u{:04x}", static_cast<int>(c));
    else
      json += c;
  }
  json += '"';
}

void appendJsonLeaf(std::string& json, const engine::Value& leaf) {
  if (leaf.isText())
    appendJsonString(json, leaf.text());
  else if (leaf.isBool())
    json += leaf.toBool() ? "true" : "false";
  else if (leaf.isInteger())
    json += std::to_string(leaf.toInt64());
  else if (leaf.isReal() && std::isfinite(leaf.toDouble()))
    json += fmt::format("{}", leaf.toDouble());
  else
    json += "null";
}

// A leaf takes precedence: if the node also has children, they aren't written. An empty table
// becomes {}, because priv_checkIsArray gives 0 for it.
void appendJson(std::string& json, const Hash& node) {
  if (!node || node.hasValue()) return appendJsonLeaf(json, node.value());
  const bool isArray = node->priv_checkIsArray() > 0;
  json += isArray ? '[' : '{';
  for (int i = 0; i < node.size(); ++i) {
    if (i > 0) json += ',';
    if (isArray) {
      // Looked up by number, so array elements come out in index order even if they were inserted
      // otherwise; object members keep insertion order.
      appendJson(json, node[i]);
      continue;
    }
    appendJsonString(json, node->Table()[i].key);
    json += ':';
    appendJson(json, node->Table()[i].node);
  }
  json += isArray ? ']' : '}';
}

}  // namespace

// The success flag is dropped, so a tree that fails midway gives the text up to that point. A node
// that is itself a leaf gives an empty string, since the root has no name.
std::string HashObject::ToString() const {
  std::ostringstream text;
  FormatToJson(text, Global::ap);
  return std::move(text).str();
}

bool HashObject::FormatToJson(std::ostream& writer, std::string_view arrayPrefix) const {
  return IndentedWriter(writer, arrayPrefix).write(*this, 0, false);
}

std::string Hash::toJson() const {
  std::string json;
  appendJson(json, *this);
  return json;
}

}  // namespace vellgard
