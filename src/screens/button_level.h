#pragma once
// One level button of the list layout of the level selection: an interface button whose picture
// shows locked, passed or the newest open level, with the level's stars. Pressing an open level
// makes it the chosen one and opens the level popup.

#include <map>
#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "screens/star_row.h"

class Image;
class Sprite;
class Text;
class UiRect;

class ButtonLevel : public Component {
 public:
  enum class SpriteType { LOCK = 0, PASS = 1, PRE_PLAY = 2 };
  struct SpriteStruct {
    SpriteType spriteType = SpriteType::LOCK;
    const Sprite* spr = nullptr;
  };

  int level = 1;
  StarRow stars;
  std::vector<SpriteStruct> sprites;
  Handle<Text> tLevel;
  Handle<Image> image;
  std::map<SpriteType, const Sprite*> SpriteDic;
  Handle<UiRect> rect;
  float Y = 0;  // vertical position inside the scrolling content, taken before the first frame

  void OnClick();
  void SetSprite(SpriteType type);

  void Awake() override;
  void Start() override;
};
