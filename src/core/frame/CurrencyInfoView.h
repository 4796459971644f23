#pragma once

#include "platform/scene/Component.h"
#include "tables/RewardType.h"

namespace velmora {

/// The toast that tells of a reward. It counts down three seconds and destroys itself; its button does so at once.
///
/// Children, under "View": the texts "Name" and "Desc", the image "Item/Icon", and "Buttons/Button" with its "Text".
class CurrencyInfoView : public Component {
public:
    /// `id` is that of a gem. A toast that is not active is left alone.
    void Show(bool active, RewardType type, double val, int id);

private:
    Routine CountDown();
};

} // namespace velmora
