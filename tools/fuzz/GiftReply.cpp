#include "fuzz/Fuzz.h"
#include "views/panels/SettingView.h"

namespace velmora {

// As the settings panel receives it, so that what it pays goes through the player's accounts.
void Fuzz(Harness&, std::string_view input) {
    SettingView::CallGetSubmitCheckUrl(true, std::string(input), 0);
}

} // namespace velmora
