/*
 * Records drawing calls as plain data, so that frames can be compared call by call and played back
 * whole, clipped or with calls left out. Restart comes first, as it sets the backing target that
 * recording relies on. Clear, DrawTexture and FillRect then append commands with the screen pixels
 * they may touch, and those bounds serve both the comparison and the choice of calls in a clipped
 * playback. Textures are held by pointer, so they have to outlive the playback.
 */
#include "platform/raster/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

void Mix(uint64_t& hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}
// The float's bits (std::bit_cast is missing from some standard libraries the game builds with).
void Mix(uint64_t& hash, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Mix(hash, static_cast<uint64_t>(bits));
}
void Mix(uint64_t& hash, Vec2 v) {
  Mix(hash, v.x);
  Mix(hash, v.y);
}
void Mix(uint64_t& hash, Color c) {
  Mix(hash, c.r);
  Mix(hash, c.g);
  Mix(hash, c.b);
  Mix(hash, c.a);
}

bool Same(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}
bool Same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const TexelRect& a, const TexelRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const ScreenRect& a, const ScreenRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const TextureQuad& a, const TextureQuad& b) {
  return Same(a.position, b.position) && Same(a.size, b.size) && Same(a.pivot, b.pivot) &&
         a.rotation == b.rotation && Same(a.source, b.source) && Same(a.tint, b.tint) &&
         a.flipX == b.flipX && a.flipY == b.flipY;
}

// The whole pixels covering [lo, hi] on each axis, one to spare on every side.
PixelRect Covering(float left, float top, float right, float bottom) {
  // From 10.3 to 20.6 this gives 9 to 22, a width of 13. A plain cast would round negative
  // coordinates inwards, where floor takes -0.5 to -1.
  const int x0 = static_cast<int>(std::floor(left)) - 1;
  const int y0 = static_cast<int>(std::floor(top)) - 1;
  const int x1 = static_cast<int>(std::ceil(right)) + 1;
  const int y1 = static_cast<int>(std::ceil(bottom)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// The texture is compared by serial and not by pointer, so a command whose texture is already gone
// can still be compared. Floats have to match exactly.
bool DrawCommand::SameAs(const DrawCommand& other) const {
  if (kind != other.kind || !(bounds == other.bounds) || !Same(color, other.color)) return false;
  switch (kind) {
    case Kind::kClear:
      return true;
    case Kind::kTexture:
      return textureSerial == other.textureSerial && Same(quad, other.quad);
    case Kind::kFill:
      return Same(rect, other.rect);
  }
  return false;
}

// Calls equal by SameAs have to hash alike, but not the reverse: pivot, source, flips and a fill's
// exact rectangle are left out. Fills 5 wide at x 10.2 and 10.4, otherwise equal, both span 9 to
// 17 and share a hash; SameAs tells them apart.
uint64_t DrawCommand::Hash() const {
  uint64_t hash = static_cast<uint64_t>(kind);
  // y is narrowed to 32 bits first, since the sign bits of a negative one would otherwise
  // overwrite the half that holds x.
  Mix(hash, static_cast<uint64_t>(bounds.x) << 32 | static_cast<uint32_t>(bounds.y));
  Mix(hash, static_cast<uint64_t>(bounds.width) << 32 | static_cast<uint32_t>(bounds.height));
  Mix(hash, textureSerial);
  Mix(hash, color);
  if (kind == Kind::kTexture) {
    Mix(hash, quad.position);
    Mix(hash, quad.size);
    Mix(hash, quad.rotation);
    Mix(hash, quad.tint);
  }
  return hash;
}

void DisplayList::Restart(DrawTarget& backing) {
  // Layouts are counted from 1 across every list, so no two recordings share one.
  static uint64_t layouts = 0;
  backing_ = &backing;
  commands_.clear();
  layout_ = ++layouts;
}

void DisplayList::CopyFrom(const DisplayList& other) {
  backing_ = other.backing_;
  commands_ = other.commands_;
  layout_ = other.layout_;
}

// Both ends of both lists are given, so lists of different lengths compare as unequal.
bool DisplayList::SameCallsAs(const DisplayList& other) const {
  return std::equal(commands_.begin(), commands_.end(), other.commands_.begin(),
                    other.commands_.end(),
                    [](const DrawCommand& a, const DrawCommand& b) { return a.SameAs(b); });
}

// The pivot is a fraction of the size: a 40 by 40 quad at x 100 with pivot 0.5 reaches from 80 to
// 120, or 79 to 121 with the spare pixels. Turned by 45 degrees, its corners reach 28.3 to each
// side, so it spans 70 to 130.
PixelRect DisplayList::QuadBounds(const TextureQuad& quad) {
  // The quad's corners relative to the pivot, turned about it.
  const float left = -quad.pivot.x * quad.size.x;
  const float top = -quad.pivot.y * quad.size.y;
  const float right = left + quad.size.x;
  const float bottom = top + quad.size.y;
  if (quad.rotation == 0) {
    return Covering(quad.position.x + left, quad.position.y + top, quad.position.x + right,
                    quad.position.y + bottom);
  }
  // Counter-clockwise on the screen is clockwise in y-down coordinates.
  const float angle = -quad.rotation * kDegreesToRadians;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  float lo[2] = {1e30f, 1e30f};
  float hi[2] = {-1e30f, -1e30f};
  for (const float cx : {left, right}) {
    for (const float cy : {top, bottom}) {
      const float px = quad.position.x + cx * c - cy * s;
      const float py = quad.position.y + cx * s + cy * c;
      lo[0] = std::min(lo[0], px);
      lo[1] = std::min(lo[1], py);
      hi[0] = std::max(hi[0], px);
      hi[1] = std::max(hi[1], py);
    }
  }
  return Covering(lo[0], lo[1], hi[0], hi[1]);
}

// Earlier calls are thrown away, since the clear covers the whole screen and none of them would
// show.
void DisplayList::Clear(Color background) {
  commands_.clear();
  DrawCommand command;
  command.kind = DrawCommand::Kind::kClear;
  command.color = background;
  command.bounds = Screen();
  commands_.push_back(command);
}

void DisplayList::DrawTexture(const Texture& texture, const TextureQuad& quad) {
  // Blended with no alpha, a call changes no pixel: it costs a blend of each one all the same.
  if (quad.tint.a <= 0) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::kTexture;
  command.texture = &texture;
  command.textureSerial = texture.serial();
  // Compared as the backing target will draw it: a picture that moved less than a pixel on a
  // target that draws on whole pixels has not changed.
  command.quad = backing_->AsDrawn(quad);
  command.bounds = QuadBounds(command.quad).ClippedTo(Screen());
  // A turned picture touches only pixels both in its turned quad and in its target's bounds.
  if (quad.rotation != 0) {
    if (const std::optional<PixelRect> turned = backing_->TurnedBounds(texture, command.quad))
      command.bounds = command.bounds.ClippedTo(*turned);
  }
  // A call wholly off the screen is not recorded, so a picture moving about out there damages
  // nothing.
  if (!command.bounds.empty()) commands_.push_back(command);
}

// A fill is kept as given, without asking the backing target how it will be drawn, so a move of a
// fraction of a pixel already counts as a change.
void DisplayList::FillRect(const ScreenRect& rect, Color color) {
  if (color.a <= 0) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::kFill;
  command.rect = rect;
  command.color = color;
  command.bounds =
      Covering(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height).ClippedTo(Screen());
  if (!command.bounds.empty()) commands_.push_back(command);
}

const Texture& DisplayList::ImageTexture(const std::string& path, int width) {
  return backing_->ImageTexture(path, width);
}

std::unique_ptr<Texture> DisplayList::CreateTexture(const void* rgbaPixels, int width, int height) {
  return backing_->CreateTexture(rgbaPixels, width, height);
}

void DisplayList::Issue(DrawTarget& target, const DrawCommand& command) {
  switch (command.kind) {
    case DrawCommand::Kind::kClear:
      target.Clear(command.color);
      return;
    case DrawCommand::Kind::kTexture:
      target.DrawTexture(*command.texture, command.quad);
      return;
    case DrawCommand::Kind::kFill:
      target.FillRect(command.rect, command.color);
      return;
  }
}

void DisplayList::PlayBack(DrawTarget& target, const std::vector<bool>* skipped) const {
  PlayBack(commands_, target, nullptr, skipped);
}

void DisplayList::PlayBack(DrawTarget& target, const PixelRect& area,
                           const std::vector<bool>* skipped) const {
  PlayBack(commands_, target, &area, skipped);
}

// `skipped`, when given, needs an entry for each command, as it is read by position. Calls go out
// in recorded order, which blending depends on.
void DisplayList::PlayBack(const std::vector<DrawCommand>& commands, DrawTarget& target,
                           const PixelRect* area, const std::vector<bool>* skipped) {
  target.SetClip(area);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (skipped && (*skipped)[i]) continue;
    // Bounds are rounded outwards, so a call that only grazes the area may still be issued; the
    // clip keeps its other pixels from changing.
    if (!area || commands[i].bounds.Intersects(*area)) Issue(target, commands[i]);
  }
  // With a null area the clip was already lifted at the start, so only a set one has to be undone
  // for whoever draws next.
  if (area) target.SetClip(nullptr);
}
