#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

struct Sprite;

/// Flips the SpriteRenderer of its node through the frames of the first clip whose conditions its parameters meet.
class Animator : public Component {
public:
    /// By name. A parameter that was never set is 0; a flag is 0 or 1.
    using Parameters = std::map<std::string, int, std::less<>>;

    struct Clip {
        std::vector<const Sprite*> frames;
        float framesPerSecond = 8;
        Parameters when;
        bool flipX = false;
    };

    explicit Animator(std::vector<Clip> clips) : m_Clips(std::move(clips)) {}

    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    int GetInteger(std::string_view name) const;

private:
    void Update() override;

    std::vector<Clip> m_Clips;
    Parameters m_Parameters;
    const Clip* m_Current = nullptr;
    float m_Time = 0;
};

} // namespace velmora
