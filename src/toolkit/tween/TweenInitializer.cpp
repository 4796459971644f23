/*
 * Reserves room for 1200 tweens, sequences counted in with the rest, and makes OutQuad the ease of
 * tweens that name none.
 */
#include "toolkit/tween/TweenInitializer.h"

#include "platform/scene/Tween.h"
#include "toolkit/OutLog.h"

namespace velmora {

void TweenInitializer::InitializeTweens() {
    constexpr int kTweens = 1000;
    constexpr int kSequences = 200;
    Tweens::Get().Reserve(kTweens + kSequences);
    Tweens::Get().SetDefaultEase(Ease::OutQuad);
    OutLog::LogFormat("[TweenInitializer] Ready for {0} tweens and {1} sequences.", kTweens, kSequences);
}

} // namespace velmora
