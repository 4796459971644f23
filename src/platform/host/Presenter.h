#pragma once

#include "platform/host/PageLoader.h"
#include "platform/host/Sdl.h"
#include "platform/render/Batcher.h"

namespace velmora {

struct Sprite;

/// Shows frames in a window. It holds the graphics card's copies of the textures, which are the only ones kept.
class Presenter {
public:
    /// The window gets its `icon`, if there is one, when the page that holds it has been loaded.
    Presenter(SDL_Window& window, PageLoader& loader, const Sprite* icon);
    ~Presenter();

    /// In pixels, which a dense display has more of than the window has points.
    Vec2 GetSize() const;

    void SetVSync(bool enabled);
    void Present(const DrawList& list);

private:
    struct Copy {
        SdlPointer<SDL_Texture> texture;
        Vec2 size; ///< In the pixels that quads count in.
        OpacityMap opacity;
    };

    SdlPointer<SDL_Texture> MakeTexture(int width, int height) const;
    void Upload(PageLoader::Loaded loaded);
    void UploadGlyphs();
    void SetIcon(PageLoader::Loaded& loaded) const;
    const Copy& CopyOf(const Texture& texture);
    void Draw(const Batcher::Batch& batch);

    SDL_Window& m_Window;
    PageLoader& m_Loader;
    const Sprite* m_Icon;
    SdlPointer<SDL_Renderer> m_Renderer;
    std::map<const Texture*, Copy> m_Copies;
    Batcher m_Batcher;
    std::vector<SDL_Vertex> m_Vertices;
    bool m_VSync = false;
};

} // namespace velmora
