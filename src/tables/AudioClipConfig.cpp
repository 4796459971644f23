/*
 * Loads one clip for each named sound type and hands it out by type. Init derives the path from
 * the enum member's name, InitAudioClipInfos loads and stores it, and GetAudioClipByType looks it
 * up, so Init has to run first.
 */
#include "tables/AudioClipConfig.h"

#include "tables/Lookup.h"
#include "toolkit/MyResources.h"

namespace velmora {

void AudioClipConfig::Init() {
    // Renaming an enum member changes the path that is loaded.
    for (const auto& [name, value] : MembersOf(AudioClipType{})) {
        const auto type = static_cast<AudioClipType>(value);
        if (type != AudioClipType::Empty && type != AudioClipType::End)
            InitAudioClipInfos(type, "Sounds/" + std::string(name));
    }
}

void AudioClipConfig::InitAudioClipInfos(AudioClipType type, const std::string& url) {
    const AudioClip*& clip = m_Clips[url];
    // Types that share a url share one clip. A failed load leaves null here, so the next call with
    // that url tries again.
    if (!clip)
        clip = MyResources::LoadAudioClip(url);
    AddRow(m_AudioClipInfos, type, {clip});
}

const AudioClip* AudioClipConfig::GetAudioClipByType(AudioClipType type) const {
    if (type == AudioClipType::Empty)
        return nullptr;
    const AudioClipInfo* info = FindRow(m_AudioClipInfos, type, "m_AudioClipInfos 找不到对应的音频类型:");
    return info ? info->Clip : nullptr;
}

} // namespace velmora
