#include "platform/host/PageLoader.h"

#include "platform/Assets.h"
#include "platform/render/Texture.h"

#include <utility>

namespace velmora {
namespace {

/// A page as small as this, such as the one picture of a popup, takes a few milliseconds to decode. It is decoded when
/// it is first drawn, since some are seldom or never seen, and would only take memory.
constexpr long kMostPixelsDecodedWhenDrawn = 400'000;

PageLoader::Loaded Load(const Texture* page, int reduction) {
    Bitmap bitmap = page->Read(reduction);
    OpacityMap opacity(bitmap, reduction);
    return {page, reduction, std::move(bitmap), std::move(opacity)};
}

} // namespace

void PageLoader::Prepare(float screenScale) {
    if (std::exchange(m_ScreenScale, screenScale) == screenScale)
        return;
    for (const Page* page : Assets::Get().GetPages()) {
        Job& job = m_Jobs[page];
        const int reduction = page->ReductionFor(screenScale);
        if (job.reduction == reduction)
            continue;
        // One that has been shown before is likely to be shown again.
        const bool shown = job.reduction != 0 && !job.result.valid();
        const bool small = page->CountPixels() <= kMostPixelsDecodedWhenDrawn;
        job = {reduction,
               std::async(small && !shown ? std::launch::deferred : std::launch::async, Load, page, reduction)};
    }
}

std::optional<PageLoader::Loaded> PageLoader::TakeReady() {
    for (auto& [page, job] : m_Jobs)
        if (job.result.valid() && job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return job.result.get();
    return std::nullopt;
}

} // namespace velmora
