#pragma once

#include "platform/base/OrderedMap.h"

#include <string>

namespace velmora {

struct NumbaerInfo {
    std::string abb;      ///< "K"
    std::string fullName; ///< "Kilo"
    std::string value;    ///< "10³"
};

/// The suffixes of big numbers, for every third power of ten up to 303.
class NumberSystemConfig {
public:
    void Init();
    void InitNumber(int power, std::string abb, std::string fullName, std::string value);

    /// Null, without being logged, for a power that has no suffix.
    const NumbaerInfo* GetNumberInfo(int power) const { return m_NumberInfos.Find(power); }

private:
    OrderedMap<int, NumbaerInfo> m_NumberInfos;
};

} // namespace velmora
