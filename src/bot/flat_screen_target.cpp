#include "bot/flat_screen_target.h"

#include "platform/base/screen.h"

namespace {
// Below this opacity a drawing changes the picture too little to count.
constexpr float kVisible = 0.05f;
constexpr float kOpaque = 0.99f;
}  // namespace

int FlatScreenTarget::width() const {
  return Screen::width();
}
int FlatScreenTarget::height() const {
  return Screen::height();
}

void FlatScreenTarget::Clear(Color) {
  shown_ = false;
}

void FlatScreenTarget::DrawTexture(const Texture&, const TextureQuad& quad) {
  if (quad.tint.a < kVisible || quad.size.x < 1 || quad.size.y < 1) return;
  const Vec2 corner = quad.position - Vec2{quad.size.x * quad.pivot.x, quad.size.y * quad.pivot.y};
  const ScreenRect area{corner.x, corner.y, quad.size.x, quad.size.y};
  // A picture anywhere on the screen shows more than one colour (every picture of the game has
  // an edge or a shading), a picture over all of it too.
  if (area.x < width() && area.y < height() && area.x + area.width > 0 && area.y + area.height > 0)
    shown_ = true;
}

void FlatScreenTarget::FillRect(const ScreenRect& rect, Color color) {
  if (color.a < kVisible) return;
  if (!CoversScreen(rect)) {
    shown_ = true;
  } else if (color.a >= kOpaque) {
    shown_ =
        false;  // a tint of the whole screen keeps a flat screen flat; an opaque fill makes it so
  }
}

bool FlatScreenTarget::CoversScreen(const ScreenRect& rect) const {
  return rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= static_cast<float>(width()) &&
         rect.y + rect.height >= static_cast<float>(height());
}

const Texture& FlatScreenTarget::ImageTexture(const std::string& path, int width) {
  auto& texture = images_[{path, width}];
  if (!texture) texture = std::make_unique<Texture>(width, width);
  return *texture;
}

std::unique_ptr<Texture> FlatScreenTarget::CreateTexture(const void*, int width, int height) {
  return std::make_unique<Texture>(width, height);
}
