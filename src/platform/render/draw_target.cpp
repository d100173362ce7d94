/*
 * Holds the current target in one global, which nested scopes must restore in reverse order.
 */
#include "platform/render/draw_target.h"

namespace {
DrawTarget* g_current = nullptr;
}

DrawTarget* DrawTarget::current() {
  return g_current;
}

DrawTarget::Scope::Scope(DrawTarget* target) : previous_(g_current) {
  g_current = target;
}

DrawTarget::Scope::~Scope() {
  g_current = previous_;
}
