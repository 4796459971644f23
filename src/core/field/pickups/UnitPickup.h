#pragma once

#include "core/field/UnitBase.h"

namespace velmora {

/// A treasure that lies on the field until it has been hit often enough.
class UnitPickup : public UnitBase {
public:
    /// One hit; who deals it makes no difference. True when a chest, a gem or a gold brick pays with it.
    bool Atk(UnitType attacker);

protected:
    void Appear();
    void Vanish();

    /// The gems or skill stones in one find: 2 while their boost runs, or 3 with that chance.
    static int RollAmount(bool boostRuns, double tripleChance);

private:
    virtual bool TakeHit() = 0;
};

} // namespace velmora
