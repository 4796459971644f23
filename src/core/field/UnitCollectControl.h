#pragma once

#include "core/field/UnitBase.h"

namespace velmora {

/// A helper that lands on a crop and for two seconds hits every crop that its circle touches. The eight kinds differ
/// in how often.
class UnitCollectControl : public UnitBase {
public:
    void AtkMonster(Node& monster) const;

private:
    void InitControl() override;
    void OnTriggerEnter(Collider& other) override;

    Routine ATK();
};

} // namespace velmora
