/*
 * Guards the configuration with a lock and hands out copies, so a reader's settings stay whole
 * while another thread replaces them.
 */
#include "ads/tavrin/TavrinAdManager.h"

#include "ads/tavrin/TavrinSdk.h"

namespace velmora::Tavrin::Mediation {

std::optional<TavrinAdConfig> TavrinAdManager::CurrentConfig() const {
    const std::scoped_lock lock(m_StateLock);
    return m_CurrentConfig;
}

void TavrinAdManager::ApplyConfig(std::optional<TavrinAdConfig> config) {
    const std::scoped_lock lock(m_StateLock);
    m_CurrentConfig = std::move(config);
}

TavrinAdNative TavrinAdManager::CreateAdNative() {
    return CreateAdNative(TavrinSdk::Get().GetBridge());
}

} // namespace velmora::Tavrin::Mediation
