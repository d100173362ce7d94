/*
 * Turns art files into sprites of a chosen world size and puts them on scene objects. Size is set
 * through the sprite's pixels per unit, so object scales stay free for other uses. CreatePicture
 * makes and places an object, then relies on AddPicture for the renderer and its drawing order.
 */
#include "scenes/play_art.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play_layout.h"

namespace scenes {
const Sprite* ArtOfWidth(const std::string& assetPath, float worldWidth, Vec2 pivot) {
  // The asset must exist, as its size is read straight from the result.
  const float imageWidth = Sprites::Get(assetPath)->imageSize().x;
  // Pixels per unit is image width over wanted width: 256 pixels at 0.5 units gives 512.
  // `worldWidth` must not be zero.
  return Sprites::Get(assetPath, TexelRect{}, pivot, imageWidth / worldWidth);
}

const Sprite* BallArt(const std::string& kindName) {
  return Sprites::Get("art/balls/" + kindName + ".svg", play_layout::kBallPixelsPerUnit);
}

SpriteRenderer& AddPicture(SceneObject& object, const Sprite* sprite, int order) {
  auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
  renderer.sortingOrder(order);
  return renderer;
}

SceneObject& CreatePicture(const std::string& name, SceneObject* parent, Vec3 localPosition,
                           const Sprite* sprite, int order) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.transform().localPosition(localPosition);
  AddPicture(object, sprite, order);
  return object;
}
}  // namespace scenes
