#pragma once

#include <string>

namespace velmora {

// Numbers as the game writes them, in any locale. Each form starts from the value's 15 significant decimal digits and
// rounds those half away from zero, so 1.005 gives 1.01. What is not finite is "NaN", "Infinity" or "-Infinity".

/// The plain form, with at most that many significant digits and no trailing zeros: 5, 0.25, 1E+15, 1.5E-05.
std::string GeneralText(double value, int digits = 15);

/// With exactly that many decimals and no grouping: 12.35, 123456789012346000.
std::string FixedText(double value, int decimals);

/// Puts "," between the thousands of a number that is written in plain digits.
std::string GroupThousands(std::string number);

} // namespace velmora
