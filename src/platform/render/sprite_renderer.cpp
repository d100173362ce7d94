#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <optional>

#include "platform/base/drawing_revision.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"

namespace {
// The enabled renderers in the order they were enabled.
std::vector<SpriteRenderer*>& Registered() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}

// The enabled renderers in drawing order, or nothing once that may have changed.
std::optional<std::vector<SpriteRenderer*>>& Sorted() {
  static std::optional<std::vector<SpriteRenderer*>> sorted;
  return sorted;
}
}  // namespace

SpriteRenderer::~SpriteRenderer() {
  OnDisable();
}

void SpriteRenderer::OnEnable() {
  if (registered_) return;
  Registered().push_back(this);
  Sorted().reset();
  registered_ = true;
}

void SpriteRenderer::OnDisable() {
  if (!registered_) return;
  std::erase(Registered(), this);
  Sorted().reset();
  registered_ = false;
}

void SpriteRenderer::sortingOrder(int value) {
  if (value == sortingOrder_) return;
  sortingOrder_ = value;
  drawing_revision::Bump();
  if (registered_) Sorted().reset();
}

const std::vector<SpriteRenderer*>& SpriteRenderer::InDrawingOrder() {
  auto& sorted = Sorted();
  if (!sorted) {
    sorted = Registered();
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                       if (a->sortingOrder_ != b->sortingOrder_)
                         return a->sortingOrder_ < b->sortingOrder_;
                       return a->object().creationIndex() < b->object().creationIndex();
                     });
  }
  // Filtering a stably sorted list keeps the order sorting the filtered one would give. The
  // list keeps its memory from frame to frame.
  static std::vector<SpriteRenderer*> visible;
  visible.clear();
  for (SpriteRenderer* r : *sorted) {
    if (r->sprite_ && r->isActiveAndEnabled()) visible.push_back(r);
  }
  return visible;
}

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  if (!sprite_) return {t.position(), {}};
  const Vec2 size = sprite_->worldSize();
  const Vec2 pivot = sprite_->pivot();
  // The quad's corners around the pivot in the object's own frame (a flip mirrors about it).
  const float left = (flipX_ ? -(1 - pivot.x) : -pivot.x) * size.x;
  const float bottom = (flipY_ ? -(1 - pivot.y) : -pivot.y) * size.y;
  const Vec3 corners[] = {{left, bottom},
                          {left + size.x, bottom},
                          {left, bottom + size.y},
                          {left + size.x, bottom + size.y}};
  Vec3 lo = t.TransformPoint(corners[0]);
  Vec3 hi = lo;
  for (const Vec3& corner : corners) {
    const Vec3 p = t.TransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), p.z};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), p.z};
  }
  return {(lo + hi) * 0.5f, {hi.x - lo.x, hi.y - lo.y, 0}};
}
