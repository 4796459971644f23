#include "platform/host/PageLoader.h"

#include "platform/Assets.h"
#include "platform/render/Texture.h"

#include <utility>

namespace velmora {
namespace {

PageLoader::Loaded Load(const Texture* page, int reduction) {
    Bitmap bitmap = page->Read(reduction);
    OpacityMap opacity(bitmap, reduction);
    return {page, reduction, std::move(bitmap), std::move(opacity)};
}

} // namespace

void PageLoader::Prepare(float screenScale) {
    if (std::exchange(m_ScreenScale, screenScale) == screenScale)
        return;
    for (const Page* page : Assets::Get().GetPages())
        if (const int reduction = page->ReductionFor(screenScale); m_Jobs[page].reduction != reduction)
            m_Jobs[page] = {reduction, std::async(std::launch::async, Load, page, reduction)};
}

std::optional<PageLoader::Loaded> PageLoader::TakeReady() {
    for (auto& [page, job] : m_Jobs)
        if (job.result.valid() && job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return job.result.get();
    return std::nullopt;
}

} // namespace velmora
