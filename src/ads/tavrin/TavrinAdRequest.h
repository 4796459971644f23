#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::Tavrin::Mediation {

class BridgePayload;

/// Which ad slot to load or show, and the optional details. Only its Builder makes one.
class TavrinAdRequest {
public:
    class Builder;

    /// The missing half of a size comes back as -1.
    Builder ToBuilder() const;
    BridgePayload ToBridgePayload() const;

    std::int64_t SpaceId = 0;
    std::string Extra1;
    std::string UserId;
    std::string RewardName;
    std::optional<int> RewardAmount;
    std::string Query;
    std::optional<int> ExpressViewWidth;
    std::optional<int> ExpressViewHeight;
    std::optional<int> ExpressImageWidth;
    std::optional<int> ExpressImageHeight;
    std::optional<std::int64_t> MinaId;
    std::optional<int> SlideInterval; ///< In seconds.

private:
    TavrinAdRequest() = default;
};

/// Collects a request, of which only the space id is needed.
class TavrinAdRequest::Builder {
public:
    /// Throws std::out_of_range unless it is above 0.
    Builder& WithSpaceId(std::int64_t value);
    Builder& WithExtra1(std::string value) { return Set(m_Request.Extra1, std::move(value)); }
    Builder& WithUserId(std::string value) { return Set(m_Request.UserId, std::move(value)); }
    Builder& WithRewardName(std::string value) { return Set(m_Request.RewardName, std::move(value)); }
    Builder& WithQuery(std::string value) { return Set(m_Request.Query, std::move(value)); }
    Builder& WithRewardAmount(int value) { return Set(m_Request.RewardAmount, value); }
    Builder& WithExpressViewSize(int width, int height);
    Builder& WithExpressImageSize(int width, int height);
    Builder& WithMinaId(std::int64_t value) { return Set(m_Request.MinaId, value); }
    Builder& WithSlideInterval(int seconds) { return Set(m_Request.SlideInterval, seconds); }

    /// Throws std::logic_error without a space id.
    TavrinAdRequest Build() const;

private:
    friend class TavrinAdRequest;

    Builder& Set(auto& field, auto value) {
        field = std::move(value);
        return *this;
    }

    TavrinAdRequest m_Request;
};

enum class TavrinBannerAlignment { Top = 0, Bottom = 1 };

/// Where a banner or a splash ad sits.
struct TavrinAdShowOptions {
    BridgePayload ToBridgePayload() const;

    TavrinBannerAlignment BannerAlignment = TavrinBannerAlignment::Bottom;
    int BannerOffset = 0;
};

using OptionalRequest = std::optional<TavrinAdRequest>;
using OptionalShowOptions = std::optional<TavrinAdShowOptions>;

} // namespace velmora::Tavrin::Mediation
