/*
 * Keeps the process-wide table of class descriptions and answers lookups in them. Each description
 * adds itself to the table once its fields and messages are filled in. Fields are copied down from
 * the base into one flat list, while messages stay with their class and are sought along the chain
 * of bases.
 */
#include "engine/runtime/Class.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

/// Descriptions live as long as the process, so that no order of static destruction can reach a dead one.
std::map<std::string_view, const ClassInfo*>& registry() {
  // Made on the first call, because classes register during static initialisation, whose order
  // between source files is not fixed.
  static auto* const classes = new std::map<std::string_view, const ClassInfo*>;
  return *classes;
}

class TemplateKey final : public Field {
 public:
  TemplateKey(std::string_view keyName, ClassInfo::KeyReader reader) : Field(keyName), reader_(std::move(reader)) {}
  void read(Described& object, const Data& data, Loader& loader) const override { reader_(object, data, loader); }

 private:
  ClassInfo::KeyReader reader_;
};

}  // namespace

const ClassInfo& Described::staticClass() {
  static const ClassInfo& info = *new ClassInfo("Described", nullptr, [](ClassInfo&) {});
  return info;
}

bool Described::receive(std::string_view message, const Value& argument) {
  const auto* handler = classInfo().findMessage(message);
  if (handler) (*handler)(*this, argument);
  return handler != nullptr;
}

void Described::forEachMember(const MemberVisitor& visit) {
  for (const Field* field : classInfo().fields()) field->visit(*this, visit);
}

// A prefix counts only when the path ends or a dot follows: for "buttons.10" the entry "buttons.1"
// is passed over, as "0" comes next. The first match wins.
Described* Described::findMember(std::string_view path) {
  Described* found = nullptr;
  forEachMember([&](const std::string& name, Described& member) {
    if (found || !path.starts_with(name)) return;
    if (path.size() == name.size())
      found = &member;
    else if (path[name.size()] == '.')
      found = member.findMember(path.substr(name.size() + 1));
  });
  return found;
}

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base, void (*describe)(ClassInfo&))
    : name_(name), base_(base) {
  // Copies pointers that the base still owns, so the base must be fully described by now and must
  // outlive this one.
  if (base) fields_ = base->fields_;
  describe(*this);
  if (!registry().emplace(name, this).second) throw std::logic_error(fmt::format("two classes are named {}", name));
}

const ClassInfo* ClassInfo::find(std::string_view name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}

bool ClassInfo::isA(const ClassInfo& other) const { return this == &other || (base_ && base_->isA(other)); }

const Field* ClassInfo::findField(std::string_view name) const {
  // Searches from the back, so that a class's own field hides an inherited one of the same name.
  for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
    if ((*field)->name == name) return *field;
  return nullptr;
}

// A class's own handler hides its base's.
const ClassInfo::Handler* ClassInfo::findMessage(std::string_view name) const {
  for (const auto& [known, handler] : messages_)
    if (known == name) return &handler;
  return base_ ? base_->findMessage(name) : nullptr;
}

// `ownFields_` keeps the object alive; `fields_` only points at it.
void ClassInfo::addField(Field* field) { fields_.push_back(ownFields_.emplace_back(field).get()); }

void ClassInfo::addKey(std::string_view name, KeyReader reader) { addField(new TemplateKey(name, std::move(reader))); }

void ClassInfo::addMessage(std::string_view name, Handler handler) { messages_.emplace_back(name, std::move(handler)); }

}  // namespace engine
