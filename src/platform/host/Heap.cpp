#include "platform/host/Heap.h"

#include <malloc.h>

#include <vector>

namespace velmora::heap {
namespace {

constexpr int kMebibyte = 1 << 20;

/// Larger blocks go back to the system when freed. Above all the pages of sprites: each is decoded into one and freed
/// once it has become a texture, and the heap would keep what they leave behind.
constexpr int kLargestKeptBlock = kMebibyte / 4;
constexpr int kMostKeptAtTop = 16 * kMebibyte;

/// Taken in blocks that are small enough to fit into gaps, so that the heap grows no more than it must.
constexpr int kWarmBytes = 5 * kMebibyte;
constexpr int kWarmBlockBytes = kMebibyte / 8;

} // namespace

void KeepFreedMemory() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, kMostKeptAtTop);
}

void WarmUp() {
    const std::vector blocks(kWarmBytes / kWarmBlockBytes, std::vector<char>(kWarmBlockBytes));
}

} // namespace velmora::heap
