#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The card with the present step, just above the bottom bar, and its hint picture.
Blueprint TutorialCard();
Blueprint TutorialEndPopup();

} // namespace velmora
