#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// TipsControl with its dialogs, and the models of its alerts and toasts.
Blueprint Tips();

} // namespace velmora
