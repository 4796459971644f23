#pragma once

#include <future>
#include <string>

namespace velmora {

/// A web server on a loopback port that gives its first caller a reply written out in full. Without a reply it says
/// nothing, and waits for the caller to hang up.
class CannedServer {
public:
    explicit CannedServer(std::string reply);
    ~CannedServer();

    static std::string Reply(int status, const std::string& body, const std::string& headers = "");

    const std::string& GetUrl() const { return m_Url; }

    /// What the caller sent. Blocks until the connection is over.
    std::string TakeRequest() { return m_Request.get(); }

private:
    int m_Socket;
    std::string m_Url;
    std::future<std::string> m_Request;
};

} // namespace velmora
