#pragma once

#include "platform/host/PageLoader.h"
#include "platform/host/Sdl.h"
#include "platform/render/Batcher.h"
#include "platform/render/Repainter.h"

namespace velmora {

struct Sprite;

/// Shows frames in a window. It holds the graphics card's copies of the textures, which are the only ones kept, and
/// the last frame, over which it paints only what has changed.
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

    SdlPointer<SDL_Texture> MakeTexture(int width, int height, int access) const;
    void FitPicture();
    void Repaint(const DrawList& list);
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
    SdlPointer<SDL_Texture> m_Picture; ///< What a window has shown is not there to be painted over.
    Vec2 m_PictureSize;
    Repainter m_Repainter;
    Batcher m_Batcher;
    std::vector<SDL_Vertex> m_Vertices;
    bool m_VSync = false;
};

} // namespace velmora
