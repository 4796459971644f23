/*
 * Runs one bake from start to end: loads the drawings, renders the sprites among them in parallel,
 * packs the atlas and prunes the renderer's cache. The drawings, the font and the renderer are
 * made once and outlive the workers, which share them by reference. Each worker writes only to
 * sprites whose index it has claimed.
 */
#include "Bake.h"

#include "Atlas.h"
#include "Renderer.h"
#include "Text.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>
#include <thread>

namespace velmora::bake {
namespace {

// Without the attribute the border is all zeros. `8 8 8 8` fits a picture of 20 × 20, since 16 is
// at most 20, but not one of 12 × 12.
std::array<int, 4> ReadBorder(const std::string& svg, const Picture& picture) {
    const std::string attribute = RootAttribute(svg, "data-border");
    if (attribute.empty())
        return {};
    std::istringstream numbers(attribute);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!(numbers >> left >> top >> right >> bottom) || left + right > picture.Width() ||
        top + bottom > picture.Height())
        Fail("data-border=\"{}\" is not four numbers that fit the picture", attribute);
    return {left, top, right, bottom};
}

void Finish(Sprite& sprite, const Drawings& drawings, Renderer& renderer) {
    try {
        sprite.picture = Picture::Load(renderer.Render(sprite.path));
        sprite.picture.Bleed();
        // The border is checked against the rendered size, so the picture must be loaded first.
        sprite.border = ReadBorder(drawings.at(sprite.path), sprite.picture);
    } catch (const std::exception& error) {
        Fail("{}: {}", sprite.path, error.what());
    }
}

std::vector<Sprite> RenderSprites(const Drawings& drawings, Renderer& renderer) {
    std::vector<Sprite> sprites;
    for (const auto& [path, svg] : drawings)
        if (IsSprite(path))
            sprites.push_back({.path = path});

    // The counter hands each index to one worker. The vector is complete by now and must not grow
    // while workers hold references into it.
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < sprites.size(); index = next++)
                Finish(sprites[index], drawings, renderer);
        });
    // Passes on the exception of a failed worker. The remaining futures wait for their threads
    // when destroyed, before `next` and `sprites` go away.
    for (auto& worker : workers)
        worker.get();
    return sprites;
}

} // namespace

void Bake(const BakePaths& paths) {
    const Drawings drawings = LoadDrawings(paths.assets);
    EmojiFont emoji(paths.emojiFont);
    Renderer renderer(drawings, emoji, paths.converter, paths.cache);
    WriteAtlas(RenderSprites(drawings, renderer), paths.baked);
    renderer.PruneCache();
}

} // namespace velmora::bake
