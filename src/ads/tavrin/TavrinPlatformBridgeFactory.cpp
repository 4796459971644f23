/*
 * Makes the bridge on first use, unless one was put in place earlier, and then keeps handing out
 * that one.
 */
#include "ads/tavrin/TavrinPlatformBridgeFactory.h"

#include "ads/tavrin/AndroidTavrinBridge.h"

namespace velmora::Tavrin::Mediation {

ITavrinPlatformBridge& TavrinPlatformBridgeFactory::Create() {
    if (!m_Instance)
        m_Instance = std::make_unique<AndroidTavrinBridge>(m_MainThread);
    return *m_Instance;
}

} // namespace velmora::Tavrin::Mediation
