#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// Marks the object that holds the calendar events in a scene; the events themselves are static.
class EventController : public Component {};

}  // namespace tavik
