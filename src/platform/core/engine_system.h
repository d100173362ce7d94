#pragma once
// A part of the engine that joins the frame at fixed stages (input, physics, pointer dispatch,
// drawing). Systems run in the order they were added.

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Takes in what arrives once per drawn frame (the window's events), before the frame's steps.
  virtual void BeginDrawnFrame() {}
  // Reads input for the new step.
  virtual void BeginFrame() {}
  // Advances by the frame's game time (physics steps and their trigger contacts).
  virtual void Simulate(float /*gameDelta*/) {}
  // Delivers pointer presses and releases to the objects under them.
  virtual void DispatchPointer() {}
  // Draws the frame.
  virtual void Draw() {}
};
