#include "toolkit/behaviours/Turning.h"

#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

namespace velmora {

void AutoRotate::Update() {
    // Within one turn, since a float that grew for hours would begin to stutter.
    GetNode().SetRotation(std::fmod(GetNode().GetRotation() + speed * Clock::Get().GetDelta(), 360.0f));
}

void SmoothSwing::Start() {
    startRotation = GetNode().GetRotation();
}

void SmoothSwing::Update() {
    GetNode().SetRotation(startRotation + swingAngle * static_cast<float>(std::sin(Clock::Get().GetTime() * speed)));
}

} // namespace velmora
