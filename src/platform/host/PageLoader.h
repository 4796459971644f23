#pragma once

#include "platform/render/OpacityMap.h"

#include <future>
#include <map>
#include <optional>

namespace velmora {

class Texture;

/// Decodes the pages of sprites on other threads before they are needed, so that no frame waits for one.
class PageLoader {
public:
    struct Loaded {
        const Texture* page;
        int reduction;
        Bitmap bitmap;
        OpacityMap opacity;
    };

    /// Starts on each page that has not been loaded as a screen of that scale wants it. A small page that has not been
    /// shown yet waits until it is awaited.
    void Prepare(float screenScale);

    /// Some page that is done, if any is. Throws std::runtime_error for a damaged one, as does Await.
    std::optional<Loaded> TakeReady();

    /// A page that is on its way, or a small one that is decoded now.
    Loaded Await(const Texture& page) { return m_Jobs.at(&page).result.get(); }

private:
    struct Job {
        int reduction = 0;
        std::future<Loaded> result;
    };

    float m_ScreenScale = 0;
    std::map<const Texture*, Job> m_Jobs;
};

} // namespace velmora
