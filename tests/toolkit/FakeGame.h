#pragma once

#include "toolkit/AudioClipType.h"
#include "toolkit/Providers.h"
#include "toolkit/TextType.h"

#include <map>
#include <vector>

namespace velmora {

/// All that the toolkit asks of the game above it. A text is the name of its key.
struct FakeGame final : ClickSounds, Alerts, DisplayTables, PlayerAccount {
    void PlayClick(AudioClipType type) override { events.push_back(NameOf(type)); }
    void ShowAlert(const std::string& text, float) override { events.push_back(text); }

    std::string LookUpText(TextType type) const override { return NameOf(type); }
    const Sprite* LookUpIcon(const std::string&) const override { return nullptr; }
    const std::string* LookUpSuffix(int power) const override {
        return suffixes.contains(power) ? &suffixes.at(power) : nullptr;
    }

    std::string GetOpenID() const override { return "Android_01"; }
    int GetTime() const override { return 1700000000; }
    int GetGI() const override { return -3; }

    std::map<int, std::string> suffixes{{3, "K"}, {6, "M"}, {15, "Qa"}, {303, "Ct"}};
    std::vector<std::string> events;
};

} // namespace velmora
