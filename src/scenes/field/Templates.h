#pragma once

#include "platform/scene/Blueprint.h"
#include "tables/UnitType.h"

namespace velmora {

/// The parts of the field's scene and the templates of its units. Numbers and forms count from 1.
namespace field {

// Scenery.cpp: the ground and the farm around the fence, with the children that SceneControl names.
Blueprint Scenery();

// Robot.cpp
Blueprint Robot();
Blueprint TouchMarker();

// Targets.cpp: what can be hit.
Blueprint Crop();
Blueprint Chest(std::string_view secondLook);
Blueprint Sack();
Blueprint SkillStone();
Blueprint Gem();
Blueprint GoldBrick();

// Areas.cpp: what hits, and what casts a zone.
Blueprint Collector(int number);
Blueprint Statue();
Blueprint Marker();
Blueprint Absorbing();
Blueprint Watering();
Blueprint Lightning(int form);
Blueprint Wave(int form);
Blueprint Machine(UnitType autoSkill);

} // namespace field

} // namespace velmora
