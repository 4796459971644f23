#pragma once

#include "tables/ItemData.h"

namespace velmora {

/// Leads the player through the tutorial. It keeps nothing itself: each step's progress is in the player's record.
class NoviceManager {
public:
    /// Counts an action towards a step, current or not, if it is the one that the step asks for.
    void SetNovice(NoviceType noviceType, int targetid, double val);

    /// Puts the first unclaimed step on the card, or closes the tutorial when there is none.
    void Check();
    void ShowStep(NoviceType noviceType, const NoviceData& noviceData);

    /// The card's button: claims the step's reward, or tells why not.
    void OnButton(NoviceType noviceType);
};

} // namespace velmora
