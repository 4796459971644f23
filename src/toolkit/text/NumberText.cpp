/*
 * Writes numbers by way of Decimal, which holds up to 15 significant digits as characters and
 * rounds those, halves away from zero. Infinities and NaN must be dealt with before a Decimal is
 * made, since it parses digits.
 */
#include "toolkit/text/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// A finite value's magnitude as 0.digits × 10^point. The digits have no trailing zeros, so zero has none at all.
struct Decimal {
    explicit Decimal(double value) : negative(value < 0) {
        // One digit before the point and 14 after it make 15. 1234.5 gives 1.23450000000000e+03,
        // so digits become "12345" and point 4.
        const std::string text = fmt::format("{:.14e}", std::abs(value));
        const std::size_t e = text.find('e');
        digits = text[0] + text.substr(2, e - 2);
        point = std::stoi(text.substr(e + 1)) + 1;
        Trim();
    }

    /// Keeps the first `count` digits.
    void Round(int count) {
        if (count >= std::ssize(digits))
            return;
        // With a count of 0 the first digit still decides, so 0.6 without decimals becomes 1. A
        // negative count always gives zero.
        const bool up = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (up) {
            // Trailing nines carry over: 9.996 to two decimals keeps "999", which empties, becomes
            // "1" and moves the point, giving 10.00.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }

    void Trim() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            // Zero loses its sign, so -0.004 to two decimals is 0.00, and a point of 1 gives it
            // one digit before the decimal point.
            negative = false;
            point = 1;
        }
    }

    /// With `whole` digits before the decimal point, which may be none or fewer.
    std::string Text(int whole, int decimals) const {
        const auto digit = [this](int i) { return i >= 0 && i < std::ssize(digits) ? digits[i] : '0'; };
        std::string text = negative ? "-" : "";
        // Starts early enough for a leading zero: 0.05 has whole -1, so i runs from -2 and digit
        // fills in the zeros.
        for (int i = std::min(whole - 1, 0); i < whole + decimals; ++i) {
            if (i == whole)
                text += '.';
            text += digit(i);
        }
        return text;
    }

    /// With all of its digits.
    std::string Text(int whole) const { return Text(whole, std::max(static_cast<int>(digits.size()) - whole, 0)); }

    bool negative;
    std::string digits;
    int point;
};

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

} // namespace

std::string GeneralText(double value, int digits) {
    constexpr int kLowestPlainExponent = -4;
    if (!std::isfinite(value))
        return NonFiniteText(value);
    Decimal decimal(value);
    decimal.Round(digits);
    // Taken after rounding, which can raise the point. With 15 digits, 1e14 is still written
    // plainly, but 1e15 as 1E+15 and 0.00001 as 1E-05.
    const int exponent = decimal.point - 1;
    if (exponent >= kLowestPlainExponent && exponent < digits)
        return decimal.Text(decimal.point);
    return fmt::format("{}E{:+03}", decimal.Text(1), exponent);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    Decimal decimal(value);
    decimal.Round(decimal.point + decimals);
    // Reads the point anew, since a carry in Round may have moved it.
    return decimal.Text(decimal.point, decimals);
}

std::string GroupThousands(std::string number) {
    const std::size_t first = number.starts_with('-');
    // Works from the right, so that a new comma does not shift the places still to come:
    // -1234567.5 becomes -1234,567.5 and then -1,234,567.5. Skipping the sign keeps -123 from
    // becoming -,123.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3)
        number.insert(end - 3, 1, ',');
    return number;
}

} // namespace velmora
