#pragma once
// The engine as game code sees it, in one include: objects, components, references, transforms,
// routines, time, input, scenes, the type registry's builder, settings, the trace and the log.
// Nothing here names the runtime, its modules or what simulates, draws or plays anything: those
// stay behind platform/ so that changing them rebuilds no game file (tests/unit/boundary_test.cpp
// holds game files to it). Components of a module come with their own header
// (platform/physics/rigidbody.h, platform/render/camera.h ...).
#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/settings.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
