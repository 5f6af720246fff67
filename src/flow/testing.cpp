/*
 * Writes the same error line at each collision start, ignoring the collision data.
 */
#include "flow/testing.h"

void Testing::OnCollisionEnter(const engine::Collision&) { engine::log::error("RRRRRRRRRRRRRRRRR"); }

ENGINE_COMPONENT(Testing)
