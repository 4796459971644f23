/*
 * Generates the suffixes of big numbers, one for each power of 1000 from 1 to 101, and a row for
 * power 0. Init gets each name from NameOfThousands and its exponent from Superscript, and
 * InitNumber stores them under the power of ten, which is 3 × n.
 */
#include "tables/NumberSystemConfig.h"

#include "tables/Lookup.h"

#include <cctype>

namespace velmora {

namespace {

constexpr int kLastThousand = 101;

struct Word {
    const char* abb;
    const char* full;
};

// clang-format off
constexpr Word kFirstNames[] = {
    {"K", "Kilo"}, {"M", "Mega"}, {"B", "Billion"}, {"T", "Trillion"}, {"Qa", "Quadrillion"}, {"Qi", "Quintillion"},
    {"Sx", "Sextillion"}, {"Sp", "Septillion"}, {"Oc", "Octillion"}, {"No", "Nonillion"}, {"Dc", "Decillion"},
};

constexpr Word kUnits[] = {
    {"", ""}, {"U", "Un"}, {"D", "Do"}, {"T", "Tre"}, {"Qa", "Quattuor"}, {"Qi", "Quin"}, {"Sx", "Sex"},
    {"Sp", "Septen"}, {"Oc", "Octo"}, {"No", "Novem"},
};

constexpr Word kFamilies[] = {
    {"D", "decillion"}, {"Vg", "vigintillion"}, {"Tg", "trigintillion"}, {"Qd", "quadragintillion"},
    {"Qq", "quinquagintillion"}, {"Sg", "sexagintillion"}, {"St", "septuagintillion"}, {"Og", "octogintillion"},
    {"Nn", "nonagintillion"}, {"Ct", "centillion"},
};
// clang-format on

struct Name {
    std::string abb;
    std::string full;
};

/// The short-scale name of 1000 to the power of `n`.
Name NameOfThousands(int n) {
    // These must return early: for n up to 10 the family index below would be -1.
    if (n <= std::ssize(kFirstNames))
        return {kFirstNames[n - 1].abb, kFirstNames[n - 1].full};
    // n = 12 takes unit 1 and family 0, which makes UD and Undecillion; n = 101 takes unit 0 and
    // family 9, Centillion. The families last until n = 110.
    const Word& unit = kUnits[(n - 1) % 10];
    const Word& family = kFamilies[(n - 1) / 10 - 1];
    Name name{std::string(unit.abb) + family.abb, std::string(unit.full) + family.full};
    if (name.full == "Dodecillion")
        name.full = "Duodecillion";
    // The families are in lower case, and a name may begin with one.
    name.full[0] = static_cast<char>(std::toupper(name.full[0]));
    return name;
}

std::string Superscript(int number) {
    constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    // Works for numbers from 0 up, as a minus sign would index outside kDigits.
    for (const char digit : std::to_string(number))
        text += kDigits[digit - '0'];
    return text;
}

} // namespace

void NumberSystemConfig::Init() {
    InitNumber(0, "", "", "");
    for (int n = 1; n <= kLastThousand; ++n) {
        Name name = NameOfThousands(n);
        InitNumber(3 * n, std::move(name.abb), std::move(name.full), "10" + Superscript(3 * n));
    }
}

void NumberSystemConfig::InitNumber(int power, std::string abb, std::string fullName, std::string value) {
    AddRow(m_NumberInfos, power, {std::move(abb), std::move(fullName), std::move(value)});
}

} // namespace velmora
