#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The entertainment panel, with a poster for each pastime.
Blueprint ActivityPanel();

} // namespace velmora
