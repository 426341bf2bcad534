/*
 * Keeps one shared component to run tasks on, and makes another once that is gone or doomed.
 */
#include "core/CoHelper.h"

#include "core/Engine.h"

namespace vellgard {
namespace {

Ref<CoHelper> host;

}  // namespace

VG_DESCRIBE(CoHelper) {}

CoHelper& CoHelper::Instance() { return host && !host->isDoomed() ? *host : Node::create("CoHelper").add<CoHelper>(); }

void CoHelper::OnCreate() {
  if (!host || host->isDoomed()) host = this;
}

}  // namespace vellgard
