#pragma once

#include "platform/base/OrderedMap.h"
#include "toolkit/AudioClipType.h"

namespace velmora {

struct AudioClip;

struct AudioClipInfo {
    const AudioClip* Clip = nullptr;
};

/// Every sound and piece of music, loaded once.
class AudioClipConfig {
public:
    void Init();
    void InitAudioClipInfos(AudioClipType type, const std::string& url);

    /// Null, without being logged, for Empty and for a clip whose file was missing.
    const AudioClip* GetAudioClipByType(AudioClipType type) const;

    const OrderedMap<AudioClipType, AudioClipInfo>& GetInfos() const { return m_AudioClipInfos; }
    void SetInfos(OrderedMap<AudioClipType, AudioClipInfo> infos) { m_AudioClipInfos = std::move(infos); }

private:
    OrderedMap<std::string, const AudioClip*> m_Clips;
    OrderedMap<AudioClipType, AudioClipInfo> m_AudioClipInfos;
};

} // namespace velmora
