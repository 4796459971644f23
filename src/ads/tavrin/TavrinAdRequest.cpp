/*
 * Turns a request back into a builder, and a request or its show options into the keyed payload
 * meant for the platform bridge. A builder holds a whole request and writes straight into it, each
 * setter returning the builder so that calls chain. The space id is guarded at both ends: its
 * setter refuses a bad value, and Build refuses a request that never got a good one.
 */
#include "ads/tavrin/TavrinAdRequest.h"

#include "ads/tavrin/BridgePayload.h"

namespace velmora::Tavrin::Mediation {

// Copies all fields, then sends the sizes and the space id through the setters. A size with one
// known side, say a width of 320 and no height, becomes 320 by -1, while a size with neither side
// stays unset. The fields are public, so a space id that was changed to 0 makes this throw
// std::out_of_range.
TavrinAdRequest::Builder TavrinAdRequest::ToBuilder() const {
    constexpr int kUnknownSide = -1;
    Builder builder;
    builder.m_Request = *this;
    if (ExpressViewWidth || ExpressViewHeight)
        builder.WithExpressViewSize(ExpressViewWidth.value_or(kUnknownSide), ExpressViewHeight.value_or(kUnknownSide));
    if (ExpressImageWidth || ExpressImageHeight)
        builder.WithExpressImageSize(ExpressImageWidth.value_or(kUnknownSide),
                                     ExpressImageHeight.value_or(kUnknownSide));
    return builder.WithSpaceId(SpaceId);
}

BridgePayload TavrinAdRequest::ToBridgePayload() const {
    BridgePayload payload;
    payload.Add("space_id", SpaceId);
    payload.AddIfSet("extra1", Extra1);
    payload.AddIfSet("user_id", UserId);
    payload.AddIfSet("reward_name", RewardName);
    payload.AddIfSet("reward_amount", RewardAmount);
    payload.AddIfSet("query", Query);
    payload.AddIfSet("express_width", ExpressViewWidth);
    payload.AddIfSet("express_height", ExpressViewHeight);
    payload.AddIfSet("express_image_width", ExpressImageWidth);
    payload.AddIfSet("express_image_height", ExpressImageHeight);
    payload.AddIfSet("mina_id", MinaId);
    payload.AddIfSet("slide_internal", SlideInterval); // Not "interval": this is how the Android library spells it.
    return payload;
}

TavrinAdRequest::Builder& TavrinAdRequest::Builder::WithSpaceId(std::int64_t value) {
    if (value <= 0)
        throw std::out_of_range("SpaceId must be greater than zero.");
    return Set(m_Request.SpaceId, value);
}

TavrinAdRequest::Builder& TavrinAdRequest::Builder::WithExpressViewSize(int width, int height) {
    return Set(m_Request.ExpressViewWidth, width).Set(m_Request.ExpressViewHeight, height);
}

TavrinAdRequest::Builder& TavrinAdRequest::Builder::WithExpressImageSize(int width, int height) {
    return Set(m_Request.ExpressImageWidth, width).Set(m_Request.ExpressImageHeight, height);
}

TavrinAdRequest TavrinAdRequest::Builder::Build() const {
    if (m_Request.SpaceId <= 0)
        throw std::logic_error("SpaceId must be set to a value greater than zero before building the request.");
    // This is a copy, so the builder can be changed further and build again.
    return m_Request;
}

BridgePayload TavrinAdShowOptions::ToBridgePayload() const {
    BridgePayload payload;
    payload.Add("banner_baseline", BannerAlignment);
    payload.Add("banner_offset", BannerOffset);
    return payload;
}

} // namespace velmora::Tavrin::Mediation
