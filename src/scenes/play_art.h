#pragma once
// Pictures of the play scene sized in world units, and small helpers that put them on objects.

#include <string>

#include "platform/base/math.h"

class SceneObject;
class Sprite;
class SpriteRenderer;

namespace scenes {
// The picture at `assetPath`, scaled so that it is `worldWidth` units wide; `pivot` as in Sprite.
const Sprite* ArtOfWidth(const std::string& assetPath, float worldWidth, Vec2 pivot = {0.5f, 0.5f});
// A ball kind's own picture ("b_1"), 0.5 units across.
const Sprite* BallArt(const std::string& kindName);
// Adds a renderer showing `sprite` in drawing order `order`.
SpriteRenderer& AddPicture(SceneObject& object, const Sprite* sprite, int order);
// A child object at a local position that shows a picture.
SceneObject& CreatePicture(const std::string& name, SceneObject* parent, Vec3 localPosition,
                           const Sprite* sprite, int order);
}  // namespace scenes
