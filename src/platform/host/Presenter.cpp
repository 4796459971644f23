/*
 * Paints a DrawList into a window in steps that Present runs in a fixed order: new textures go to
 * the graphics card, the repainter plans what to paint over the last frame, the batcher gathers
 * those quads into batches of one texture and blend, and Draw hands the batches to SDL. Painting
 * goes into m_Picture, which keeps the last frame, and the whole of it is then copied to the
 * window. When a texture changes under what was painted, Upload or UploadGlyphs makes the
 * repainter forget that frame.
 */
#include "platform/host/Presenter.h"

#include "platform/Assets.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/text/GlyphAtlas.h"

#include <SDL.h>

#include <utility>

namespace velmora {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad takes six vertices.
constexpr int kTriangleCorners[] = {0, 1, 2, 0, 2, 3};

int PitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

void Write(SDL_Texture& texture, int top, const Bitmap& rows) {
    const SDL_Rect area{0, top, rows.width, rows.height};
    SDL_UpdateTexture(&texture, &area, rows.pixels.data(), PitchOf(rows));
}

SDL_BlendMode ToSdl(BlendMode blend) {
    if (blend == BlendMode::Opaque)
        return SDL_BLENDMODE_NONE;
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

Presenter::Presenter(SDL_Window& window, PageLoader& loader, const Sprite* icon)
    : m_Window(window), m_Loader(loader), m_Icon(icon),
      m_Renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE)) {
    if (!m_Renderer)
        ThrowSdlError("draw in the window");

    // An earlier window may have taken the atlas's changes.
    Assets::Get().GetGlyphAtlas().Reset();
}

// Stands here because destroying m_Vertices needs the whole of SDL_Vertex, which the header only
// names. Members go in reverse order of declaration, so the textures are gone before their
// renderer.
Presenter::~Presenter() = default;

Vec2 Presenter::GetSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_Renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Presenter::SetVSync(bool enabled) {
    if (std::exchange(m_VSync, enabled) != enabled)
        SDL_RenderSetVSync(m_Renderer.get(), enabled);
}

void Presenter::Present(const DrawList& list) {
    // Pages that this frame does not need are taken too, so that opening a panel never waits for one; but only one at
    // a time, so that no frame waits for them all.
    m_Loader.Prepare(Screen::Get().GetScale());
    if (std::optional<PageLoader::Loaded> loaded = m_Loader.TakeReady())
        Upload(std::move(*loaded));
    UploadGlyphs();

    FitPicture();
    SDL_SetRenderTarget(m_Renderer.get(), m_Picture.get());
    Repaint(list);
    SDL_SetRenderTarget(m_Renderer.get(), nullptr);
    SDL_RenderCopy(m_Renderer.get(), m_Picture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_Renderer.get());
}

void Presenter::FitPicture() {
    if (const Vec2 size = Screen::Get().GetSize(); std::exchange(m_PictureSize, size) != size) {
        m_Picture = MakeTexture(static_cast<int>(size.x), static_cast<int>(size.y), SDL_TEXTUREACCESS_TARGET);
        // The picture is copied to the window pixel for pixel, so it needs neither blending nor
        // smoothing.
        SDL_SetTextureBlendMode(m_Picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_Picture.get(), SDL_ScaleModeNearest);
    }
}

void Presenter::Repaint(const DrawList& list) {
    // The question about opacity goes through CopyOf, so a page that has no copy yet is awaited
    // and uploaded during the plan.
    m_Repainter.Plan(list, m_PictureSize,
                     [this](const Texture& texture, const Rect& area) { return CopyOf(texture).opacity.Of(area); });

    const Pixel background = list.GetBackground();
    SDL_SetRenderDrawColor(m_Renderer.get(), background.r, background.g, background.b, background.a);
    for (const Rect& area : m_Repainter.GetBareAreas()) {
        const SDL_FRect box{area.min.x, area.min.y, area.Size().x, area.Size().y};
        SDL_RenderFillRectF(m_Renderer.get(), &box);
    }

    m_Batcher.Build(m_Repainter.GetQuads(), m_PictureSize);
    for (const Batcher::Batch& batch : m_Batcher.GetBatches())
        Draw(batch);
}

SdlPointer<SDL_Texture> Presenter::MakeTexture(int width, int height, int access) const {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture)
        ThrowSdlError("make a texture");
    return texture;
}

void Presenter::Upload(PageLoader::Loaded loaded) {
    const Bitmap& bitmap = loaded.bitmap;
    Copy& copy = m_Copies[loaded.page];
    // The size is that of the unreduced page. A bitmap 512 wide at reduction 2 counts as 1024, so
    // Draw turns texel 256 into 0.25, the right place at any reduction.
    copy = {MakeTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC),
            {static_cast<float>(bitmap.width * loaded.reduction), static_cast<float>(bitmap.height * loaded.reduction)},
            std::move(loaded.opacity)};
    Write(*copy.texture, 0, bitmap);
    m_Repainter.Forget();
    if (m_Icon && m_Icon->texture == loaded.page)
        SetIcon(loaded);
}

void Presenter::UploadGlyphs() {
    GlyphAtlas& atlas = Assets::Get().GetGlyphAtlas();
    const GlyphAtlas::Strip changes = atlas.TakeChanges();
    if (changes.bitmap.pixels.empty())
        return;
    Copy& copy = m_Copies[&atlas];
    // An entry that was just made has size 0, so the first glyphs get a texture here, as does an
    // atlas whose side has changed.
    if (const auto side = static_cast<float>(atlas.GetSide()); copy.size.x != side)
        copy = {MakeTexture(atlas.GetSide(), atlas.GetSide(), SDL_TEXTUREACCESS_STATIC), {side, side}};
    Write(*copy.texture, changes.top, changes.bitmap);

    // Only an atlas that has started again from the top can have new glyphs in the places of old ones.
    if (changes.top == 0)
        m_Repainter.Forget();
}

void Presenter::SetIcon(PageLoader::Loaded& loaded) const {
    const auto reduced = [&](float texels) { return static_cast<int>(texels) / loaded.reduction; };
    const Rect& area = m_Icon->area;
    // The surface borrows the bitmap's pixels, so it must go before the bitmap does. The pitch is
    // that of the whole page, which takes SDL from one row of the icon to the next.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        &loaded.bitmap.At(reduced(area.min.x), reduced(area.min.y)), reduced(area.Size().x), reduced(area.Size().y), 32,
        PitchOf(loaded.bitmap), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&m_Window, surface);
    SDL_FreeSurface(surface);
}

const Presenter::Copy& Presenter::CopyOf(const Texture& texture) {
    // A page already shown at another scale keeps its old copy until Present takes the new one, so
    // this waits just for pages without a copy.
    if (!m_Copies.contains(&texture))
        Upload(m_Loader.Await(texture));
    return m_Copies.at(&texture);
}

void Presenter::Draw(const Batcher::Batch& batch) {
    const Copy& copy = CopyOf(*batch.texture);
    m_Vertices.clear();
    for (const Quad& quad : m_Batcher.GetQuads(batch))
        for (const int corner : kTriangleCorners) {
            const auto& [position, texel] = quad.corners[corner];
            m_Vertices.push_back({{position.x, position.y},
                                  {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                                  {texel.x / copy.size.x, texel.y / copy.size.y}});
        }
    // In SDL the blend mode belongs to the texture, and one texture may serve batches with
    // different blends, so it is set for each batch.
    SDL_SetTextureBlendMode(copy.texture.get(), ToSdl(batch.blend));
    SDL_RenderGeometry(m_Renderer.get(), copy.texture.get(), m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       nullptr, 0);
}

} // namespace velmora
