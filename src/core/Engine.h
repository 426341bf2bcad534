// The engine names that all game code uses without a prefix.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Scene.h"

namespace vellgard {

using engine::Color;
using engine::Component;
using engine::makeShared;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Shared;
using engine::Task;
using engine::Value;
using engine::Vec2;
using engine::Vec3;

}  // namespace vellgard
