#pragma once

#include "platform/base/Service.h"

#include <chrono>
#include <string>
#include <string_view>

namespace velmora {

/// Everything but letters, digits and "-._~" as %XX, for a value in a query.
std::string PercentEncode(std::string_view value);

/// One GET of an http or https address, on its way from its construction; destroying it cancels it. Certificates are
/// verified. It moves on only at the start of a frame and in Http::WaitForAll, and must not outlive the engine.
class HttpRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,    ///< Also a bad address, and no answer in time.
        ProtocolError,      ///< An error status.
        DataProcessingError ///< A body that is too long or cannot be unpacked.
    };

    static constexpr std::chrono::seconds kTimeout{15};
    static constexpr std::size_t kMaxBodySize = 1 << 20;

    /// `timeout` is real time, whatever the engine's clock does.
    explicit HttpRequest(const std::string& url, std::chrono::milliseconds timeout = kTimeout);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return m_Result != Result::InProgress; }
    Result GetResult() const { return m_Result; }
    const std::string& GetBody() const { return m_Body; }
    const std::string& GetError() const { return m_Error; }

private:
    friend class Http;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);
    void Finish(int code);
    void Release();

    void* m_Transfer = nullptr;
    Result m_Result = Result::InProgress;
    std::string m_Body;
    std::string m_Error;
};

/// Carries the requests in flight, on the main thread and without ever blocking it. It costs nothing until the first.
class Http : public Service<Http> {
public:
    ~Http();

    void Poll();

    /// For a host with a stepped clock, whose frames would outrun any server: blocks until no request is in flight.
    /// False when `limit` has passed first.
    bool WaitForAll(std::chrono::milliseconds limit = HttpRequest::kTimeout + std::chrono::seconds(1));

private:
    friend class HttpRequest;

    void* m_Transfers = nullptr;
    int m_InFlight = 0;
};

} // namespace velmora
