/*
 * Checks the JSON parser from three sides: values keep their kind and order, numbers keep their
 * exact value, and malformed or excessive texts end in a JsonError. The number test makes its own
 * inputs from random bits. The others use fixed texts.
 */
#include "platform/system/Json.h"

#include "platform/system/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace velmora {
namespace {

TEST(JsonTest, KeepsKindsAndOrder) {
    const Json json =
        Json::Parse(R"( {"z":[1,2.5,"\u841d\ud83e\udd55",true,null],"a":9007199254740993,"n":-Infinity} )");
    EXPECT_EQ(json.AsObject()->front().first, "z");
    EXPECT_EQ(json.Find("a")->AsInteger(), 9007199254740993);
    EXPECT_EQ(json.Find("n")->AsNumber(), -INFINITY);
    EXPECT_EQ(json.Find("A"), nullptr);

    const Json::Array& list = *json.Find("z")->AsArray();
    EXPECT_EQ(list[0].AsNumber(), 1);
    EXPECT_EQ(list[1].AsInteger(), std::nullopt);
    EXPECT_EQ(*list[2].AsString(), "萝\U0001F955");
    EXPECT_EQ(list[3].AsBool(), true);
    EXPECT_TRUE(list[4].IsNull());
    EXPECT_TRUE(std::isnan(*Json::Parse("NaN").AsNumber()));
}

TEST(JsonTest, ReadsEveryDoubleExactly) {
    RandomStream random(1);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach very small and very large exponents alike; patterns that mean NaN or
        // infinity are passed over.
        const auto value = std::bit_cast<double>(random.NextBits());
        if (std::isfinite(value)) {
            ASSERT_EQ(Json::Parse(fmt::to_string(value)).AsNumber(), value);
        }
    }
    EXPECT_EQ(Json::Parse("0." + std::string(5000, '3')).AsNumber(), 1.0 / 3);
}

TEST(JsonTest, RefusesHostileTexts) {
    const std::string deep(1'000'000, '[');
    // 9e308 lies above the largest double, about 1.8e308, and is refused instead of becoming
    // infinity. The explicit length of 4 keeps the zero byte and the x after it in the text.
    const std::string texts[] = {"",
                                 " ",
                                 "{",
                                 "[1,]",
                                 R"({"a":1,})",
                                 "{} {}",
                                 "01",
                                 "1.",
                                 "-",
                                 "Inf",
                                 "-NaN",
                                 "9e308",
                                 "1e99999999999",
                                 "0.1e2147483647",
                                 "\"\xff\"",
                                 "\"\xe8",
                                 R"("\ud800")",
                                 "<html>",
                                 std::string("{}\0x", 4),
                                 std::string(5000, '9'),
                                 deep,
                                 deep + std::string(deep.size(), ']')};
    for (const std::string& text : texts)
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

} // namespace

} // namespace velmora
