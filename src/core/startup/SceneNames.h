#pragma once

namespace velmora {

/// The game's scenes, in the order in which it goes through them.
inline constexpr const char* kPrivacyScene = "PrivacyScene";
inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kStartGameScene = "StartGame";
inline constexpr const char* kMainScene = "Main";

} // namespace velmora
