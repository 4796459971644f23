/*
 * Sends web requests, builds their addresses and empties the download folder. GetRequest is a
 * coroutine that polls CheckNetwork until there is a connection, then waits frame by frame for the
 * answer and hands it to the callback. GetUrl takes the player's data from PlayerAccount if there
 * is one.
 */
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "toolkit/OutLog.h"
#include "toolkit/Providers.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {

// `url` and `fun` are taken by value because the coroutine runs on after its caller has returned,
// when references to the caller's objects could dangle.
Routine ToolsManager::GetRequest(std::string url, HttpResponseHandler fun, int value) {
    constexpr float kNetworkPollSeconds = 0.5f;
    while (!CheckNetwork())
        co_await Seconds(kNetworkPollSeconds);

    HttpRequest request(url);
    while (!request.IsDone())
        co_await NextFrame();

    const bool isSuccess = request.GetResult() == HttpRequest::Result::Success;
    if (!isSuccess)
        OutLog::LogErrorFormat("[ToolsManager] Http请求失败: {0} | URL: {1}", request.GetError(), url);
    if (fun)
        fun(isSuccess, isSuccess ? request.GetBody() : request.GetError(), value);
}

bool ToolsManager::CheckNetwork() {
    const Reachability reachability = Application::Get().GetDevice().GetReachability();
    switch (reachability) {
    case Reachability::None: OutLog::Log("无网络连接"); break;
    case Reachability::MobileData: OutLog::Log("使用蜂窝数据（4G/5G）"); break;
    case Reachability::LocalNetwork: OutLog::Log("使用 WiFi 或以太网"); break;
    }
    return reachability != Reachability::None;
}

std::string ToolsManager::GetUrl(std::string_view urlTemplate, std::string_view value) {
    // With no account the id is empty, the gold 0 and the time the device's instead of the game's.
    if (!PlayerAccount::Exists())
        return Format(urlTemplate, "", PercentEncode(value), GetTimestampToSeconds(), 0);
    const PlayerAccount& player = PlayerAccount::Get();
    return Format(urlTemplate, PercentEncode(player.GetOpenID()), PercentEncode(value), player.GetTime(),
                  std::max(player.GetGI(), 0));
}

void ToolsManager::ClearDownloadCache() {
    Files& files = Files::Get();
    const std::string folder = files.PathOf("Download");
    if (!files.IsFolder(folder))
        return;
    // The first deletion that throws a FileError ends the loop, and the paths after it stay.
    try {
        std::vector<std::string> paths = files.List(folder);
        // Files go before folders, so that a folder's turn comes after the files listed with it.
        // Within each group the order of the list is kept.
        std::ranges::stable_partition(paths, [&](const std::string& path) { return !files.IsFolder(path); });
        for (const std::string& path : paths)
            files.Delete(path);
    } catch (const FileError& error) {
        OutLog::LogErrorFormat("[ToolsManager] 清理缓存失败: {0}", error.what());
    }
}

} // namespace velmora
