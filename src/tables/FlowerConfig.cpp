#include "tables/FlowerConfig.h"

#include "tables/Lookup.h"

namespace velmora {

namespace {

constexpr int kMaxLevel = 42;

/// Dividing gives the float nearest to the decimal; multiplying by 0.1 would not.
float Tenths(int count) {
    return static_cast<float>(count) / 10;
}

} // namespace

void FlowerConfig::Init() {
    InitInfo(0, 0, 0);
    for (int lv = 1; lv <= kMaxLevel; ++lv)
        InitInfo(lv, Tenths(1 + lv / 2), Tenths(5 + (lv - 1) / 2));
}

void FlowerConfig::InitInfo(int lv, float low, float high) {
    AddRow(m_FlowerInfos, lv, {{}, low, high});
}

const FlowerInfo* FlowerConfig::GetInfos(int lv) const {
    return FindRow(m_FlowerInfos, lv, "m_FlowerInfos lv:");
}

} // namespace velmora
