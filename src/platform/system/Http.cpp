/*
 * Runs GET requests through libcurl's multi interface. Constructing an HttpRequest sets up a
 * transfer and adds it to the handle that all requests share. Http::Poll then moves the transfers
 * on: libcurl passes the body to Receive, and an ended transfer goes to Finish, which records the
 * outcome and calls Release. The in-flight count rises in the constructor and falls in Release, so
 * Release must run exactly once for each request.
 */
#include "platform/system/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <cstdlib>
#include <utility>

namespace velmora {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMilliseconds = 50;

/// This machine, besides the hosts that the player's environment keeps from its proxy.
std::string UnproxiedHosts() {
    const char* own = std::getenv("no_proxy");
    own = own ? own : std::getenv("NO_PROXY");
    const std::string hosts = own ? own : "";
    // To libcurl "*" means no proxy for any host, but only when it stands alone, so nothing is put
    // before it.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

HttpRequest::Result ResultOf(CURLcode code) {
    using enum HttpRequest::Result;
    switch (code) {
    case CURLE_OK: return Success;
    case CURLE_HTTP_RETURNED_ERROR: return ProtocolError;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING: return DataProcessingError;
    default: return ConnectionError;
    }
}

} // namespace

std::string PercentEncode(std::string_view value) {
    std::string encoded;
    for (const unsigned char c : value) {
        // The test for 0x80 keeps the locale from letting other bytes through. A space becomes
        // %20, and a two-byte UTF-8 letter becomes two escapes.
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeout) : m_Transfer(curl_easy_init()) {
    const bool secure = strncasecmp(url.c_str(), "https:", 6) == 0;
    curl_easy_setopt(m_Transfer, CURLOPT_URL, url.c_str());
    // The list holds for redirects too: a request begun on https cannot be led to http, while one
    // begun on http may move to https.
    curl_easy_setopt(m_Transfer, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(m_Transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_Transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_Transfer, CURLOPT_NOPROXY, UnproxiedHosts().c_str());
    // Makes a status of 400 or more end the transfer with CURLE_HTTP_RETURNED_ERROR, which
    // ResultOf turns into ProtocolError.
    curl_easy_setopt(m_Transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(m_Transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_Transfer, CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a name lookup.
    curl_easy_setopt(m_Transfer, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(m_Transfer, CURLOPT_WRITEDATA, this);
    // Poll gets only libcurl's handle back and finds the request through this pointer. The object
    // must stay at its address, which is why it cannot be copied.
    curl_easy_setopt(m_Transfer, CURLOPT_PRIVATE, this);

    Http& http = Http::Get();
    if (!http.m_Transfers)
        http.m_Transfers = curl_multi_init();
    // Counted before the add, because a failed add goes through Finish, whose Release counts down
    // again. Such a request is already done when its constructor returns.
    ++http.m_InFlight;
    if (curl_multi_add_handle(http.m_Transfers, m_Transfer) != CURLM_OK)
        Finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() {
    // A finished request has already released its transfer; only one still in progress has
    // something to cancel.
    if (!IsDone())
        Release();
}

std::size_t HttpRequest::Receive(char* bytes, std::size_t, std::size_t count, void* request) {
    std::string& body = static_cast<HttpRequest*>(request)->m_Body;
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which ends as
    // DataProcessingError. A body of exactly kMaxBodySize still passes.
    if (body.size() + count > kMaxBodySize)
        return 0;
    body.append(bytes, count);
    return count;
}

void HttpRequest::Finish(int code) {
    const auto outcome = static_cast<CURLcode>(code);
    m_Result = ResultOf(outcome);
    if (m_Result == Result::ProtocolError) {
        // The status lives in the transfer, so it is read before Release frees that.
        long status = 0;
        curl_easy_getinfo(m_Transfer, CURLINFO_RESPONSE_CODE, &status);
        m_Error = fmt::format("HTTP {}", status);
    } else if (m_Result != Result::Success) {
        m_Error = outcome == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(outcome);
    }
    Release();
}

void HttpRequest::Release() {
    Http& http = Http::Get();
    curl_multi_remove_handle(http.m_Transfers, m_Transfer);
    curl_easy_cleanup(std::exchange(m_Transfer, nullptr));
    --http.m_InFlight;
}

Http::~Http() {
    if (m_Transfers)
        curl_multi_cleanup(m_Transfers);
}

void Http::Poll() {
    // Also covers the time before the first request, when there is no multi handle yet.
    if (m_InFlight == 0)
        return;
    int left = 0;
    curl_multi_perform(m_Transfers, &left);
    while (const CURLMsg* done = curl_multi_info_read(m_Transfers, &left)) {
        HttpRequest* request = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is copied out as the argument before Finish removes the transfer, after which
        // `done` is no longer valid.
        request->Finish(done->data.result);
    }
}

bool Http::WaitForAll(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Each wait ends on network activity or after 50 ms, so the deadline is looked at regularly.
    // Even a limit of zero polls once.
    for (Poll(); m_InFlight > 0 && std::chrono::steady_clock::now() < deadline; Poll())
        curl_multi_poll(m_Transfers, nullptr, 0, kWaitSliceMilliseconds, nullptr);
    return m_InFlight == 0;
}

} // namespace velmora
