/*
 * Builds the two upgrade tracks of the trade and looks up their levels. Sale rows list only
 * prices, and Init computes the quantity, chances and step text from the level; time rows list the
 * seconds as well, and only their text is computed. InitInfo and InitInfo2 check the price and
 * store the row. Init has to run before the lookups, which then only read.
 */
#include "tables/CollectConfig.h"

#include "tables/Lookup.h"

#include <cmath>

namespace velmora {

namespace {

// Quantity and chances are missing here because Init derives them from lv.
struct SaleRow {
    int lv;
    CollectPrice price;
};

// Init unpacks these members by position, so their order must match its binding; swapping the two
// numbers would still compile.
struct TimeRow {
    int lv;
    float timer;
    CollectPrice price;
};

/// The sale track improves these in turn.
constexpr const char* kSaleSteps[] = {"商贸单次售卖作物数量+1", "出售卷心菜的几率+1%", "出售南瓜的几率+1%"};

// clang-format off
constexpr SaleRow kSaleRows[] = {
    {0, {.gi = 10}},
    {1, {.gc = 750}},
    {2, {.gc = 1125}},
    {3, {.gc = 1687}},
    {4, {.gc = 2531}},
    {5, {.gc = 3796}},
    {6, {.gc = 5694}},
    {7, {.gc = 8542}},
    {8, {.gc = 12814}},
    {9, {.gc = 19221}},
    {10, {.gc = 28832}},
    {11, {.gi = 10}},
    {12, {.gc = 64873}},
    {13, {.gc = 97309}},
    {14, {.gc = 145964}},
    {15, {.gc = 218946}},
    {16, {.ad = 60}},
    {17, {.gc = 492630}},
    {18, {.gc = 738945}},
    {19, {.gc = 1108418}},
    {20, {.gc = 1662628}},
    {21, {.gi = 15}},
    {22, {.gc = 3740913}},
    {23, {.gc = 5611370}},
    {24, {.gc = 8417056}},
    {25, {.gc = 12625584}},
    {26, {.ad = 90}},
    {27, {.gc = 28407564}},
    {28, {.gc = 42611346}},
    {29, {.gc = 63917019}},
    {30, {.gc = 95875529}},
    {31, {.gi = 25}},
    {32, {.gc = 215719941}},
    {33, {.gc = 323579912}},
    {34, {.gc = 485369868}},
    {35, {.gc = 728054803}},
    {36, {.ad = 120}},
    {37, {.gc = 1638000000}},
    {38, {.gc = 2457000000}},
    {39, {.gc = 3686000000}},
    {40, {.gc = 5529000000}},
    {41, {.gi = 40}},
    {42, {.gc = 12440000000}},
    {43, {.gc = 18660000000}},
    {44, {.gc = 27990000000}},
    {45, {.gc = 41980000000}},
    {46, {.ad = 160}},
    {47, {.gc = 94460000000}},
    {48, {.gc = 141700000000}},
    {49, {.gc = 212500000000}},
    {50, {.gc = 318800000000}},
    {51, {.gi = 55}},
    {52, {.gc = 717300000000}},
    {53, {.gc = 1076000000000}},
    {54, {.gc = 1614000000000}},
    {55, {.gc = 2421000000000}},
    {56, {.ad = 200}},
    {57, {.gc = 5447000000000}},
    {58, {.gc = 14710000000000}},
    {59, {.gc = 26470000000000}},
    {60, {.gc = 47650000000000}},
    {61, {.gi = 70}},
    {62, {.gc = 154400000000000}},
    {63, {.gc = 277900000000000}},
    {64, {.gc = 500200000000000}},
    {65, {.gc = 900400000000000}},
    {66, {.ad = 250}},
    {67, {.gc = 2.917e15}},
    {68, {.gc = 5.251e15}},
    {69, {.gc = 9.452e15}},
    {70, {.gc = 1.701e16}},
    {71, {.gi = 85}},
    {72, {.gc = 5.513e16}},
    {73, {.gc = 9.923e16}},
    {74, {.gc = 1.786e17}},
    {75, {.gc = 3.215e17}},
    {76, {.ad = 300}},
    {77, {.gc = 1.042e18}},
    {78, {.gc = 1.875e18}},
    {79, {.gc = 3.375e18}},
    {80, {.gc = 6.075e18}},
    {81, {.gi = 110}},
    {82, {.gc = 1.968e19}},
    {83, {.gc = 3.543e19}},
    {84, {.gc = 6.377e19}},
    {85, {.gc = 1.148e20}},
    {86, {.ad = 360}},
    {87, {.gc = 3.719e20}},
    {88, {.gc = 6.695e20}},
    {89, {.gc = 1.205e21}},
    {90, {.gc = 2.169e21}},
    {91, {.gi = 130}},
    {92, {.gc = 7.028e21}},
    {93, {.gc = 1.265e22}},
    {94, {.gc = 2.277e22}},
    {95, {.gc = 4.099e22}},
    {96, {.ad = 430}},
    {97, {.gc = 1.328e23}},
    {98, {.gc = 2.39e23}},
    {99, {.gc = 4.302e23}},
    {100, {.gc = 7.744e23}},
    {101, {.gi = 140}},
    {102, {.gc = 2.509e24}},
    {103, {.gc = 4.517e24}},
    {104, {.gc = 8.13e24}},
    {105, {.gc = 1.463e25}},
    {106, {.ad = 510}},
    {107, {.gc = 4.741e25}},
    {108, {.gc = 8.534e25}},
    {109, {.gc = 1.536e26}},
    {110, {.gc = 2.765e26}},
    {111, {.gi = 160}},
    {112, {.gc = 8.959e26}},
    {113, {.gc = 1.613e27}},
    {114, {.gc = 2.903e27}},
    {115, {.gc = 5.225e27}},
    {116, {.ad = 600}},
};

// Levels must start at 0 and have no gaps, because SecondsSaved uses the level as an index into
// this array. The prices that a row does not name stay 0.
constexpr TimeRow kTimeRows[] = {
    {0, 30, {.gi = 20}},
    {1, 28.5f, {.gc = 300}},
    {2, 27.08f, {.gc = 690}},
    {3, 25.72f, {.gc = 1587}},
    {4, 24.44f, {.gc = 3650.1}},
    {5, 23.21f, {.gc = 8395.23}},
    {6, 22.05f, {.gc = 19309.029}},
    {7, 20.95f, {.gi = 30}},
    {8, 19.9f, {.gc = 102144.76341}},
    {9, 18.91f, {.gc = 234932.955843}},
    {10, 17.96f, {.gc = 540345.7984389}},
    {11, 17.24f, {.gc = 1242795.33640947}},
    {12, 16.55f, {.gc = 2858429.27374178}},
    {13, 15.89f, {.gi = 40}},
    {14, 15.26f, {.gc = 15121090.858094}},
    {15, 14.65f, {.gc = 34778508.9736162}},
    {16, 14.13f, {.gc = 79990570.6393173}},
    {17, 13.64f, {.gc = 183978312.47043}},
    {18, 13.16f, {.gc = 423150118.681988}},
    {19, 12.7f, {.gi = 50}},
    {20, 12.26f, {.gc = 2238000000}},
    {21, 11.89f, {.gc = 5148000000}},
    {22, 11.53f, {.gc = 11840400000}},
    {23, 11.19f, {.gc = 27240000000}},
    {24, 10.85f, {.gc = 62640000000}},
    {25, 10.52f, {.gi = 65}},
    {26, 10.26f, {.gc = 331400000000}},
    {27, 10.01f, {.gc = 762200000000}},
    {28, 9.75f, {.gc = 1753000000000}},
    {29, 9.51f, {.gc = 4032000000000}},
    {30, 9.27f, {.gc = 9273000000000}},
    {31, 9.09f, {.gi = 80}},
    {32, 8.91f, {.gc = 49060000000000}},
    {33, 8.73f, {.gc = 147200000000000}},
    {34, 8.55f, {.gc = 441500000000000}},
    {35, 8.38f, {.gc = 1.325e15}},
    {36, 8.21f, {.gc = 3.974e15}},
    {37, 8.05f, {.gi = 100}},
    {38, 7.89f, {.gc = 3.576e16}},
    {39, 7.73f, {.gc = 1.073e17}},
    {40, 7.58f, {.gc = 3.219e17}},
    {41, 7.43f, {.gc = 9.656e17}},
    {42, 7.28f, {.gc = 2.897e18}},
    {43, 7.13f, {.gi = 125}},
    {44, 6.99f, {.gc = 2.607e19}},
    {45, 6.85f, {.gc = 7.822e19}},
    {46, 6.71f, {.gc = 2.347e20}},
    {47, 6.58f, {.gc = 7.04e20}},
    {48, 6.45f, {.gc = 2.112e21}},
    {49, 6.32f, {.gi = 150}},
    {50, 6.19f, {.gc = 1.901e22}},
    {51, 6.07f, {.gc = 5.702e22}},
    {52, 5.95f, {.gc = 1.711e23}},
    {53, 5.83f, {.gc = 5.132e23}},
    {54, 5.71f, {.gc = 1.54e24}},
    {55, 5.6f, {.gi = 180}},
    {56, 5.48f, {.gc = 1.386e25}},
    {57, 5.37f, {.gc = 4.157e25}},
    {58, 5.27f, {.gc = 1.247e26}},
    {59, 5.16f, {.gc = 3.741e26}},
    {60, 5.06f, {.gc = 1.122e27}},
};
// clang-format on

/// By the step from that level, to two decimals. The last level repeats the step that led to it.
double SecondsSaved(int lv) {
    // Level 60 has no next row, so it uses 59 and 60 like the level before: 5.16 - 5.06 gives 0.1.
    // Without the limit the second index would run past the array.
    const int from = std::min(lv, LastLevel(kTimeRows) - 1);
    // The subtraction of floats leaves a small error that would show in the text; for level 1,
    // 28.5 - 27.08 is rounded to 1.42.
    return std::round((kTimeRows[from].timer - kTimeRows[from + 1].timer) * 100.0) / 100;
}

// This only reports a row without a price; the callers store the row all the same.
void CheckPrice(int lv, CollectPrice price) {
    if (price.gc <= 0 && price.gi <= 0 && price.ad <= 0)
        LogMiss("lv:", lv);
}

} // namespace

void CollectConfig::Init() {
    for (const auto& [lv, price] : kSaleRows) {
        // The three steps take turns, and each formula rises one level after the text that
        // announces it. From level 0 to 3 the quantity goes 1, 2, 2, 2, the cabbages 800, 800,
        // 900, 900 and the pumpkins 200, 200, 200, 300.
        const int cabbages = 800 + 100 * ((lv + 1) / 3);
        const int pumpkins = 200 + 100 * (lv / 3);
        // Carrots get what the other two leave, so the chances always add up to 10000. At level
        // 116 that is 1300 carrots, 4700 cabbages and 4000 pumpkins, with 40 crops in a sale.
        // Carrots would drop below 0 from level 137, which limits how far the rows can be extended
        // with these formulas.
        InitInfo(lv, kSaleSteps[lv % 3], 1 + (lv + 2) / 3, 10000 - cabbages - pumpkins, cabbages, pumpkins, price);
    }
    for (const auto& [lv, timer, price] : kTimeRows)
        InitInfo2(lv, Format("单次商贸时间缩短{0}秒", SecondsSaved(lv)), timer, price);
}

void CollectConfig::InitInfo(int lv, std::string_view desc, int num, int pro1, int pro2, int pro3, CollectPrice price) {
    CheckPrice(lv, price);
    // The braces fill the base parts first, in the order CollectInfo lists them, and then its own
    // members. Reordering num and the chances in the struct would mix them up without an error.
    AddRow(m_CollectInfos, lv, {Described(desc), price, num, pro1, pro2, pro3});
}

void CollectConfig::InitInfo2(int lv, std::string_view desc, float timer, CollectPrice price) {
    CheckPrice(lv, price);
    AddRow(m_CollectInfos2, lv, {Described(desc), price, timer});
}

// The result points into the vector, so adding rows later can invalidate it.
const CollectInfo* CollectConfig::GetInfos(int lv) const {
    return FindRow(m_CollectInfos, lv, "m_CollectInfos 找不到等级:");
}

// The last row has a price and a step text like the others, so only this number tells that there
// is no further level.
int CollectConfig::GetMaxLevel() const {
    return LastLevel(m_CollectInfos);
}

const CollectInfo2* CollectConfig::GetInfos2(int lv) const {
    return FindRow(m_CollectInfos2, lv, "m_CollectInfos2 找不到等级:");
}

int CollectConfig::GetMaxLevel2() const {
    return LastLevel(m_CollectInfos2);
}

} // namespace velmora
