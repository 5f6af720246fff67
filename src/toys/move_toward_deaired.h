#pragma once
// moveTowardDeaired: a marker some props carry; it does nothing.
#include "platform/engine.h"

class moveTowardDeaired : public engine::Component {};
