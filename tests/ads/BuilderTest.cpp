/*
 * Checks the builders for the ad configuration and the ad request: which values they refuse, and
 * what the built objects turn into as platform options, bridge payload or text. The tests share no
 * state.
 */
#include "ads/tavrin/BridgePayload.h"
#include "ads/tavrin/TavrinAdConfig.h"
#include "ads/tavrin/TavrinAdRequest.h"

#include <gmock/gmock.h>

namespace velmora::Tavrin::Mediation {
namespace {

using Config = TavrinAdConfig::Builder;
using Request = TavrinAdRequest::Builder;

TEST(TavrinAdConfig, RefusesTimeoutsOutOfRangeAndKeepsTheOldValue) {
    Config builder;
    // Both values are at an accepted edge: 60000 is the highest initialisation timeout, and
    // bidding may be 0 although initialisation and configuration may not.
    builder.WithInitTimeoutMs(60000).WithBiddingTimeoutMs(0);
    EXPECT_THROW(builder.WithInitTimeoutMs(60001), std::out_of_range);
    EXPECT_THROW(builder.WithInitTimeoutMs(0), std::out_of_range);
    EXPECT_THROW(builder.WithConfigTimeoutMs(0), std::out_of_range);
    EXPECT_THROW(builder.WithWaterfallTimeoutMs(-1), std::out_of_range);
    // A refused call throws before it stores anything, so the 60000 set earlier survives 60001 and
    // 0.
    EXPECT_EQ(builder.Build().InitTimeoutMs, 60000);
}

TEST(TavrinAdConfig, TakesTheMediaIdOnlyFromAnAppIdThatIsAPositiveNumber) {
    // Blanks and a plus sign are dropped when the text is a positive number, so " 42 " and "+42"
    // both give 42. Zero, negatives, mixed text and a number too large for 64 bits are passed on
    // exactly as written.
    const std::pair<const char*, const char*> cases[] = {
        {" 42 ", "42"},   {"+42", "42"},  {"0", "0"}, {"-5", "-5"},
        {"042x", "042x"}, {"4 2", "4 2"}, {"", ""},   {"99999999999999999999", "99999999999999999999"}};
    for (const auto& [appId, sent] : cases)
        EXPECT_EQ(Config().WithAppId(appId).Build().ToPlatformOptions().GetAppIdString(), sent);
    // The number in the app id beats the media id of 7 even though that was set later, and the
    // result survives the way back through a builder.
    EXPECT_EQ(Config().WithAppId("42").WithMediaId(7).Build().ToBuilder().Build().MediaId, 42);
}

TEST(TavrinAdConfig, TextFormsHideTheSecrets) {
    const TavrinAdConfig config = Config().WithMediaId(5).WithMediaKey("secret").WithGameChannel("").Build();
    // The media key is left out of this form altogether, while the options below print *** for it.
    // An unset client id shows as <null>, and an empty channel has become "default".
    EXPECT_EQ(config.ToString(), "TavrinAdConfig(MediaId=5, MediaName=Host Tavrin Demo, GameChannel=default, "
                                 "SubChannel=, DebugEnabled=True, TapClientId=<null>, ShakeEnabled=True)");
    EXPECT_EQ(config.ToBuilder().WithTapClientId("secret").Build().ToPlatformOptions().ToString(),
              "TavrinPlatformInitOptions(MediaId=5, AppId=, Channel=default, SubChannel=, EnableLog=True, "
              "MediaName=Host Tavrin Demo, MediaKey=***, TapClientId=***, ShakeEnabled=True, AllowIDFAAccess=True, "
              "ATags=<null>)");
}

TEST(TavrinAdRequest, NeedsASpaceIdAndSendsOnlyWhatIsSet) {
    EXPECT_THROW(Request().WithSpaceId(0), std::out_of_range);
    EXPECT_THROW(Request().Build(), std::logic_error);

    TavrinAdRequest request = Request().WithSpaceId(7).WithUserId("").WithRewardAmount(0).Build();
    // Set on the built object, past the builder, so ToBuilder has to carry it over.
    request.ExpressViewHeight = 90;
    const BridgePayload payload = request.ToBuilder().Build().ToBridgePayload();
    // The empty user id is left out, but a reward amount of 0 counts as set and is sent. A width
    // that was never given goes out as -1 beside the height of 90. The comparison also fixes the
    // order of the entries.
    const std::vector<std::pair<std::string, JavaValue>> expected{
        {"space_id", std::int64_t{7}}, {"reward_amount", 0}, {"express_width", -1}, {"express_height", 90}};
    EXPECT_TRUE(std::ranges::equal(payload, expected));
}

} // namespace
} // namespace velmora::Tavrin::Mediation
