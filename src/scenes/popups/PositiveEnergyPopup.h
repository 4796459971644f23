/*
 * Declares a builder that takes nothing and returns a Blueprint by value.
 */
#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

Blueprint PositiveEnergyPopup();

} // namespace velmora
