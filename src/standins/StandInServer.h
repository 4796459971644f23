#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

/// Stands in for the maker's web server, on a free port of this machine, from its construction to its destruction. It
/// answers the start-up request and redeems gift codes, each once for each player id; it forgets those when it ends.
///
///     COINS    1,000 carrots' worth of coins      STONES   20 skill stones
///     HARVEST  5,000 carrots' worth of coins      MEDAL    a level of the positive-energy medal
///     BRICKS   50 gold bricks                     TALENT   5 talent points
///     GEMS     3 of a random gem                  EXPIRED  is refused as expired
///
/// Any other code is refused as unknown, and a second try as redeemed.
class StandInServer {
public:
    /// In Unix seconds. It is called on the server's own thread.
    using TimeSource = std::function<std::int64_t()>;

    /// Throws std::runtime_error when no port can be had.
    explicit StandInServer(TimeSource now);

    /// Waits only for requests that are under way, so the engine that sends them should end first.
    ~StandInServer();

    /// "http://127.0.0.1:" and the port.
    const std::string& GetBaseUrl() const { return m_BaseUrl; }

private:
    struct Site;

    std::unique_ptr<Site> m_Site;
    std::string m_BaseUrl;
};

} // namespace velmora
