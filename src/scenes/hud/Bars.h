/*
 * Declares the functions that build the bars and the flying icons.
 */
#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

Blueprint TopBarLayout();
Blueprint LeftBarLayout();
Blueprint RightBarLayout();
Blueprint BottomBarLayout();
Blueprint FlyingIconsLayout();

} // namespace velmora
