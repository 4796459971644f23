#pragma once

#include <string>

namespace velmora {

class RecordMembers;

/// The server's reply at start-up: its settings, and its time, from which the game clock runs.
struct CheckAntiInfo {
    void ListMembers(RecordMembers& members);

    /// Notes that `Times` is now.
    void Anchor();

    /// The game clock, in Unix seconds.
    int GetTime() const;

    int GetFlag() const { return FlagAndroid; }
    const std::string& GetVersion() const { return VersionAndroid; }
    const std::string& GetAntiVersion() const { return VersionAntiAndroid; }
    void MyDebug() const {}

    int FlagAndroid = 0;
    std::string VersionAndroid;
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    int FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;
    int Times = 0;    ///< The server's Unix time.
    int RunTimer = 0; ///< Whole seconds from the app's start to the reply. Not sent by the server.
};

} // namespace velmora
