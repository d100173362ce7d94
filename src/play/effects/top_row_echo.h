#pragma once
// Keeps the mission's top row in sight. A deep board rests with row 0 pushed up under the top
// band; while it is there, this shows the star of every top cell that still holds one as a
// marker along the band's lower edge, over the cell's column, so the player still sees what the
// "Clear All Top!" mission needs. Shown only in that mission.

#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class SceneObject;

class TopRowEcho : public Component {
 public:
  // One marker per column of row 0, left to right, placed by the scene at the band's edge.
  std::vector<Handle<SceneObject>> markers;
  // Row 0 counts as out of sight while its centre is above this world height.
  float hiddenAboveY = 0;

  void Update() override;

 private:
  bool RowZeroHidden() const;
};
