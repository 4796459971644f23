/*
 * Hands out a pool's nodes in rotation, with one list and one cursor for each form, and counts the
 * active nodes over all four lists.
 */
#include "core/field/UnitPool.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {
namespace {

// Wraps before it reads: with three objects, slot 3 becomes 0 and the first one comes round again,
// even if it is still live.
Node* NextOf(const std::vector<Node*>& objects, int& slot) {
    if (slot >= std::ssize(objects))
        slot = 0;
    return objects.empty() ? nullptr : objects[slot++];
}

} // namespace

int UnitPool::GetCount() const {
    int count = 0;
    for (const std::vector<Node*>* objects : {&l, &lEx1, &lEx2, &lEx3})
        count += static_cast<int>(std::ranges::count_if(*objects, &Node::IsActive));
    return count;
}

Node* UnitPool::Next(int form) {
    switch (form) {
    case 0: return NextOf(l, poolIdx);
    case 1: return NextOf(lEx1, poolIdx1);
    case 2: return NextOf(lEx2, poolIdx2);
    case 3: return NextOf(lEx3, poolIdx3);
    default: return nullptr;
    }
}

} // namespace velmora
