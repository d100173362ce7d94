/*
 * Builds and maintains a column of rows copied from one template. Each row is placed by hand from
 * itemHeight, so the first copy has to be measured before positions are worked out. Adding or
 * removing a row changes listItem first and then refits the content, whose height is the row count
 * times itemHeight.
 */
#include "screens/list_view.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace {
constexpr float kRowGap = 10;
constexpr Vec2 kTopCentre{0.5f, 1};
}  // namespace

void ListView::Awake() {
  listItem.clear();
  for (int i = 0; i < numItem; ++i) {
    SceneObject& copy = CopyAt(0);
    // One measurement serves all rows. An item 90 high gives itemHeight 100, so these rows stand
    // at -50, -150, -250.
    if (i == 0) MeasureItem(copy);
    copy.GetComponent<UiRect>()->anchoredPosition(
        {0, -itemHeight * 0.5f - itemHeight * static_cast<float>(i)});
    listItem.push_back(copy);
  }
  if (content) {
    content->pivot(kTopCentre);
    content->Anchor(kTopCentre);
  }
  FitContent();
}

SceneObject& ListView::AddItem() {
  SceneObject& copy = CopyAt(0);
  // Needed when Awake made no rows and the height is still 0.
  if (itemHeight <= 0) MeasureItem(copy);
  copy.GetComponent<UiRect>()->anchoredPosition(
      {0, -itemHeight * static_cast<float>(listItem.size())});
  // Pushed after placing, because the position uses the number of rows that were there before.
  listItem.push_back(copy);
  FitContent();
  return copy;
}

void ListView::RemoveItem(SceneObject& listed) {
  const auto it = std::find(listItem.begin(), listItem.end(), Handle<SceneObject>(listed));
  if (it == listItem.end()) {
    debug::LogWarning("list view: the item to remove is not in the list");
    return;
  }
  RemoveItemIndex(static_cast<int>(it - listItem.begin()));
}

void ListView::RemoveItemIndex(int pos) {
  if (pos < 0 || pos >= static_cast<int>(listItem.size())) {
    debug::LogWarning("list view: no item at position " + std::to_string(pos));
    return;
  }
  // Rows are shifted up by one itemHeight relative to where they stand, so their spacing is kept.
  for (size_t i = static_cast<size_t>(pos); i < listItem.size(); ++i) {
    UiRect* rect = listItem[i] ? listItem[i]->GetComponent<UiRect>() : nullptr;
    if (rect) rect->anchoredPosition(rect->anchoredPosition() + Vec2{0, itemHeight});
  }
  // The object is destroyed through its handle before the erase drops that handle from the list.
  if (SceneObject* removed = listItem[static_cast<size_t>(pos)].get())
    SceneObject::Destroy(*removed);
  listItem.erase(listItem.begin() + pos);
  FitContent();
}

SceneObject& ListView::CopyAt(float localY) {
  SceneObject* parent = content ? &content->object() : &object();
  SceneObject& copy = item.Instantiate({}, 0, parent);
  UiRect* rect = copy.GetComponent<UiRect>();
  // Guarantees a layout rectangle on every copy; the callers use the component without a null
  // check.
  if (!rect) rect = &copy.AddComponent<UiRect>();
  rect->Anchor(kTopCentre);
  rect->anchoredPosition({0, localY});
  return copy;
}

// The gap is part of both measures, so row offsets and content size need not add it again.
void ListView::MeasureItem(const SceneObject& copy) {
  const Vec2 size = copy.GetComponent<UiRect>()->size();
  itemHeight = size.y + kRowGap;
  itemWidth = size.x + kRowGap;
}

void ListView::FitContent() {
  if (content) content->sizeDelta({itemWidth, itemHeight * static_cast<float>(listItem.size())});
}
