#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// PrivacyControl with its dialog, the user agreement and the privacy policy.
Blueprint Consent();

} // namespace velmora
