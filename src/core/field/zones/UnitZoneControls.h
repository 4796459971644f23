#pragma once

#include "core/field/Looks.h"
#include "core/field/UnitBase.h"

namespace velmora {

/// A unit that stands for some seconds and casts a zone. It has two looks, each with its BuffControl on a child "Buff".
class UnitZone : public UnitBase {
protected:
    struct Zone {
        int look;
        double scale;
        BuffType buffType;
        double buffVal;
        double extraSeconds = 0;
    };

    /// The path of a look, with "{0}" for its number.
    explicit UnitZone(std::string_view lookPath) : m_LookPath(lookPath) {}

    void Cast(const Zone& zone);

private:
    void Awake() override;
    Routine CooldownRoutine();

    std::string_view m_LookPath;
    Looks m_Looks;
    float m_Timer = 0;
};

/// The front angel, "Statue1", multiplies the crops' experience; the side angel, "Statue2", cuts their coins.
class UnitStatueControl : public UnitZone {
public:
    UnitStatueControl() : UnitZone("Statue{0}") {}

private:
    void InitControl() override;
};

/// The coin marker, "Marker1", multiplies the crops' coins; the gem marker, "Marker2", what gems pay.
class UnitMarkerControl : public UnitZone {
public:
    UnitMarkerControl() : UnitZone("Marker{0}") {}

private:
    void InitControl() override;
};

} // namespace velmora
