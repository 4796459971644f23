#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The picker of the background track.
Blueprint MusicPopup();

} // namespace velmora
