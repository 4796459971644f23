/*
 * Runs a small HTTP server on a thread of its own, with one route for the start-up check and one
 * for gift codes. The constructor sets the routes, binds a port, starts the thread and returns
 * only when the server is running or has given up. Redeemed pairs of player and code live in Site,
 * which just the server's single worker touches. The destructor stops the server, and destroying
 * Site then joins the thread.
 */
#include "standins/StandInServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <set>

namespace velmora {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr const char* kSignInUrl = "https://velmora.example.com/sign-in";
constexpr std::string_view kExpiredCode = "EXPIRED";

struct Gift {
    std::string_view code;
    std::string_view type;
    int amount;
};

// clang-format off
constexpr Gift kGifts[] = {
    {"COINS",   "GoldenCoin",     1000},
    {"HARVEST", "GoldenCoin2",    5000},
    {"BRICKS",  "GoldenIngot",    50},
    {"GEMS",    "Gem",            3},
    {"STONES",  "SkillStone",     20},
    {"MEDAL",   "PositiveEnergy", 1},
    {"TALENT",  "TalentPoint",    5},
};
// clang-format on

std::string GiftReply(std::string_view outcome, const Gift& gift = {}) {
    // Doubled braces print as single ones. The amount is sent as a string, and a refusal uses the
    // default gift, so its value is "0".
    return fmt::format(R"({{"ret":"{}","type":"{}","id":"0","value":"{}"}})", outcome, gift.type, gift.amount);
}

} // namespace

struct StandInServer::Site {
    std::string Redeem(const std::string& player, const std::string& code) {
        const Gift* gift = std::ranges::find(kGifts, code, &Gift::code);
        // The expired code is not in the table, so it lands here and only its answer differs.
        // Refused codes are not recorded.
        if (gift == std::end(kGifts))
            return GiftReply(code == kExpiredCode ? "submit_check_user_times" : "submit_check_not");
        // The insertion is itself the test: the first "GEMS" of a player is new and gives OK, the
        // second finds the pair there and is refused. Another player can still redeem it.
        return redeemed.emplace(player, code).second ? GiftReply("OK", *gift) : GiftReply("submit_check_user_ok");
    }

    std::set<std::pair<std::string, std::string>> redeemed;
    httplib::Server server;
    // Must stay the last member. Members are destroyed in reverse order, so the thread is joined
    // while the server and the set it uses still exist.
    std::jthread listener;
};

StandInServer::StandInServer(TimeSource now) : m_Site(std::make_unique<Site>()) {
    httplib::Server& server = m_Site->server;

    // One worker takes one request from each connection, so nothing needs a lock and nothing lingers.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(1).release(); };
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);

    // Routes are regular expressions, hence the escaped dot.
    server.Get("/api/CheckAnti\\.php", [now = std::move(now)](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(fmt::format(R"({{"SignInUrl":"{}","Times":{}}})", kSignInUrl, now()), kJson);
    });
    server.Get("/api/SubmitCheck\\.php",
               [site = m_Site.get()](const httplib::Request& request, httplib::Response& reply) {
                   reply.set_content(site->Redeem(request.get_param_value("id"), request.get_param_value("v")), kJson);
               });

    // Binding happens before the thread starts, so the port is known here and a failure can be
    // thrown to the caller.
    const int port = server.bind_to_any_port(kHost);
    if (port < 0)
        throw std::runtime_error(fmt::format("Cannot open a port on {} for the stand-in server.", kHost));
    m_BaseUrl = fmt::format("http://{}:{}", kHost, port);

    // A server that is told to stop before it runs does not hear it.
    const auto ended = std::make_shared<std::atomic<bool>>();
    // The flag is shared by value because the thread sets it when listening ends, long after this
    // constructor's locals are gone.
    m_Site->listener = std::jthread([&server, ended] {
        server.listen_after_bind();
        *ended = true;
    });
    // The second condition ends the wait if listening fails at once; is_running alone would then
    // never become true.
    while (!server.is_running() && !*ended)
        std::this_thread::yield();
}

StandInServer::~StandInServer() {
    m_Site->server.stop();
}

} // namespace velmora
