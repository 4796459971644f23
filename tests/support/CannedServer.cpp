/*
 * Serves one canned reply to one caller on a loopback port, in the clear or through TLS. The
 * constructor opens the port and starts Serve on another thread, which accepts the caller, wraps
 * it in a Line, collects the request and writes the reply. The request travels back through the
 * future, and the destructor uses the same future to wait for the thread.
 */
#include "support/CannedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace velmora {
namespace {

using Security = CannedServer::Security;

// The stateless lambda deleter calls the library's own release function and takes no room in the
// pointer.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;

/// A key and a certificate for 127.0.0.1, made up on the spot and signed by themselves.
Owned<SSL_CTX, SSL_CTX_free> SelfSignedContext() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Validity runs from now for 3600 seconds, longer than a test needs the certificate.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key signs its own certificate, so no authority
    // stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    if (!context || SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
        throw std::runtime_error("Cannot make a certificate.");
    return context;
}

/// Reads and writes the caller's connection, in the clear or through TLS.
class Line {
public:
    Line(int caller, Security security) : m_Caller(caller) {
        if (security == Security::Plain)
            return;
        m_Context = SelfSignedContext();
        m_Tls.reset(SSL_new(m_Context.get()));
        SSL_set_fd(m_Tls.get(), caller);
        // A caller that rejects the certificate makes the handshake fail. The line then counts as
        // closed: reads fail and writes do nothing.
        m_Open = SSL_accept(m_Tls.get()) == 1;
    }
    Line(const Line&) = delete;
    ~Line() {
        // The closing notice is sent only after a completed handshake, and before the socket
        // beneath it is closed.
        if (m_Tls && m_Open)
            SSL_shutdown(m_Tls.get());
        close(m_Caller);
    }

    bool Read(char& c) {
        if (!m_Open)
            return false;
        return m_Tls ? SSL_read(m_Tls.get(), &c, 1) == 1 : read(m_Caller, &c, 1) == 1;
    }

    void Write(const std::string& bytes) {
        if (m_Tls && m_Open)
            SSL_write(m_Tls.get(), bytes.data(), static_cast<int>(bytes.size()));
        else if (m_Open)
            send(m_Caller, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

private:
    int m_Caller;
    bool m_Open = true;
    Owned<SSL_CTX, SSL_CTX_free> m_Context;
    Owned<SSL, SSL_free> m_Tls;
};

std::string Serve(int listener, const std::string& reply, Security security) {
    Line caller(accept(listener, nullptr, nullptr), security);
    std::string request;
    // With a reply to give, reading stops at the blank line that ends the headers, so a request
    // body is left out. With an empty reply, it goes on until the caller hangs up.
    for (char c; (reply.empty() || !request.ends_with("\r\n\r\n")) && caller.Read(c);)
        request += c;
    caller.Write(reply);
    return request;
}

} // namespace

CannedServer::CannedServer(std::string reply, Security security) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into address for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Socket, name, size) != 0 || listen(m_Socket, 1) != 0 || getsockname(m_Socket, name, &size) != 0)
        throw std::runtime_error("Cannot open a loopback port.");
    m_Url = fmt::format("{}://127.0.0.1:{}", security == Security::Plain ? "http" : "https", ntohs(address.sin_port));
    m_Request = std::async(std::launch::async, Serve, m_Socket, std::move(reply), security);
}

CannedServer::~CannedServer() {
    // Wakes a thread still waiting in accept, which would otherwise block the next line forever
    // when no caller came.
    shutdown(m_Socket, SHUT_RDWR);
    // Letting go of a future made by std::async waits for its thread. The socket is closed after
    // that, while nothing uses it.
    m_Request = {};
    close(m_Socket);
}

// Extra headers must each end in their own line break, since the one that follows them makes the
// blank line. Reply(200, "hi") gives a Content-Length of 2, a blank line and then hi.
std::string CannedServer::Reply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} Canned\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

} // namespace velmora
