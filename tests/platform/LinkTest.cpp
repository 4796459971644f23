/*
 * Offers good and bad addresses to OpenUrl and compares what reached the test device, so a refused
 * address must leave no trace there.
 */
#include "platform/system/Application.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using LinkTest = EngineTest;

TEST_F(LinkTest, OnlyWebAddressesAreOpened) {
    using namespace std::string_literals;
    const std::vector<std::string> web{"http://example.com", "HTTPS://example.com/a?b=$(c)&d=金"};
    for (const std::string& url : web)
        EXPECT_TRUE(Application::Get().OpenUrl(url)) << url;

    for (const std::string& url :
         {""s, "https://"s, "example.com"s, "file:///etc/passwd"s, "javascript:alert(1)//http://a"s, "--help"s,
          "httpx://example.com"s, " http://example.com"s, "http://a --flag"s, "http://a\nb"s, "http://a\0b"s})
        EXPECT_FALSE(Application::Get().OpenUrl(url)) << url;
    EXPECT_EQ(m_Device.m_OpenedUrls, web);
}

} // namespace
} // namespace velmora
