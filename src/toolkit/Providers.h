#pragma once

#include "platform/base/Service.h"

#include <string>
#include <string_view>

namespace velmora {

enum class AudioClipType : int;
enum class TextType : int;
struct Sprite;

// What the toolkit needs from the game above it. Any of these may be missing, as they are during start-up.

/// Plays the sound of a tapped button.
class ClickSounds : public Service<ClickSounds> {
public:
    virtual void PlayClick(AudioClipType type) = 0;

protected:
    ~ClickSounds() = default;
};

/// Shows the player a short notice.
class Alerts : public Service<Alerts> {
public:
    virtual void ShowAlert(const std::string& text, float seconds) = 0;

protected:
    ~Alerts() = default;
};

/// The texts, icons and number suffixes of the game's tables.
class DisplayTables : public Service<DisplayTables> {
public:
    /// LookUpText, or nothing while there are no tables.
    static std::string TextOrEmpty(TextType type) { return Exists() ? Get().LookUpText(type) : ""; }

    /// With its placeholders unfilled.
    virtual std::string LookUpText(TextType type) const = 0;
    virtual const Sprite* LookUpIcon(const std::string& key) const = 0;

    /// The suffix that stands for ten to that power ("K" for 3); null, silently, when there is none.
    virtual const std::string* LookUpSuffix(int power) const = 0;

protected:
    ~DisplayTables() = default;
};

/// What the server is told about the player. It exists for as long as the player's state does.
class PlayerAccount : public Service<PlayerAccount> {
public:
    virtual std::string GetOpenID() const = 0;

    /// The game clock, in Unix seconds.
    virtual int GetTime() const = 0;

    /// Gold bricks held.
    virtual int GetGI() const = 0;

protected:
    ~PlayerAccount() = default;
};

} // namespace velmora
