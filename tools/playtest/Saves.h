#pragma once

namespace velmora {

struct SavedData;

/// Ready-made players, as edits for Harness::PutSave.
namespace saves {

/// The tutorial is over and its popup seen; nothing else changes.
void SkipTutorial(SavedData& save);

/// Early on, with little to spend, but with every panel and popup within reach at its first level.
void Early(SavedData& save);

/// Every node, talent, skill, gem and trade track at its highest level, and more of everything than can be spent.
void FullyUpgraded(SavedData& save);

} // namespace saves
} // namespace velmora
