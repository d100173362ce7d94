#pragma once
// A vertical list of copies of one template item inside a scrolling content rectangle. Rows
// stand one item height plus 10 apart; the content is as tall as its rows.

#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class SceneObject;
class UiRect;

class ListView : public Component {
 public:
  int numItem = 0;  // items made at creation
  Template item;    // an interface element with a layout rectangle
  Handle<UiRect> content;
  std::vector<Handle<SceneObject>> listItem;
  float itemHeight = 0;
  float itemWidth = 0;

  // A new copy of the item below the others.
  SceneObject& AddItem();
  // Removes the item, moving the ones after it up a row. An item not in the list is ignored.
  void RemoveItem(SceneObject& listed);
  void RemoveItemIndex(int pos);

  void Awake() override;

 private:
  SceneObject& CopyAt(float localY);
  void MeasureItem(const SceneObject& copy);
  void FitContent();
};
