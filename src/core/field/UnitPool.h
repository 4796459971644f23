#pragma once

#include <vector>

namespace velmora {

class Node;

/// The objects of one kind of unit, which are handed out in turn, and the timer that spawns them.
struct UnitPool {
    float maxCD = 0;
    int maxCount = 0;
    int poolIdx = 0;
    std::vector<Node*> l; ///< For the crops, by cell.
    float cd = 0;         ///< Seconds until the next attempt.

    // The three forms of Skill3 and Skill4, which leave `l` empty.
    int poolIdx1 = 0;
    int poolIdx2 = 0;
    int poolIdx3 = 0;
    std::vector<Node*> lEx1;
    std::vector<Node*> lEx2;
    std::vector<Node*> lEx3;

    /// How many are live.
    int GetCount() const;

    /// The next object of that form, live or not; form 0 is `l`. Null when there is none.
    Node* Next(int form);
};

} // namespace velmora
