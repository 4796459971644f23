#pragma once

#include <future>
#include <string>

namespace velmora {

/// A web server on a loopback port that gives its first caller a reply written out in full. Without a reply it says
/// nothing, and waits for the caller to hang up. A secure one speaks https with a certificate that nobody vouches for.
class CannedServer {
public:
    enum class Security { Plain, SelfSigned };

    explicit CannedServer(std::string reply, Security security = Security::Plain);
    ~CannedServer();

    static std::string Reply(int status, const std::string& body, const std::string& headers = "");

    const std::string& GetUrl() const { return m_Url; }

    /// What the caller sent; nothing from one that hung up during the handshake. Blocks until the connection is over.
    std::string TakeRequest() { return m_Request.get(); }

private:
    int m_Socket;
    std::string m_Url;
    std::future<std::string> m_Request;
};

} // namespace velmora
