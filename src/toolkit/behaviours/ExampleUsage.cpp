/*
 * When both nodes are set, asks for two moves of the card to the slot; otherwise does nothing.
 */
#include "toolkit/behaviours/ExampleUsage.h"

#include "toolkit/tween/UITweenUtility.h"

namespace velmora {

void ExampleUsage::Start() {
    if (!card || !targetSlot)
        return;
    UITweenUtility::MoveToUI(*card, *targetSlot, 0.5f);
    UITweenUtility::MoveToUIWithEffects(*card, *targetSlot, 0.8f, Ease::OutElastic);
}

} // namespace velmora
