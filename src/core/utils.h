#pragma once
// Shared settings of the drag controllers.
struct utils {
  // The spring force a drag controller takes when it is set to use the standard value.
  static inline float springForce = 30.0f;
};
