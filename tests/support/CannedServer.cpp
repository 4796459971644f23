#include "support/CannedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

std::string Serve(int listener, const std::string& reply) {
    const int caller = accept(listener, nullptr, nullptr);
    std::string request;
    for (char c; (reply.empty() || !request.ends_with("\r\n\r\n")) && read(caller, &c, 1) == 1;)
        request += c;
    send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(caller);
    return request;
}

} // namespace

CannedServer::CannedServer(std::string reply) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Socket, name, size) != 0 || listen(m_Socket, 1) != 0 || getsockname(m_Socket, name, &size) != 0)
        throw std::runtime_error("Cannot open a loopback port.");
    m_Url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    m_Request = std::async(std::launch::async, Serve, m_Socket, std::move(reply));
}

CannedServer::~CannedServer() {
    shutdown(m_Socket, SHUT_RDWR);
    m_Request = {};
    close(m_Socket);
}

std::string CannedServer::Reply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} Canned\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

} // namespace velmora
