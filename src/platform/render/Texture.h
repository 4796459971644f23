#pragma once

#include "platform/render/Bitmap.h"

namespace velmora {

/// Something that quads are cut from. It keeps no colours itself: whoever shows a frame reads them, and keeps them in
/// the form that suits it.
class Texture {
public:
    virtual ~Texture() = default;

    /// How many of the texture's pixels to merge along each side on a screen of that scale.
    virtual int ReductionFor(float /*screenScale*/) const { return 1; }
    virtual Bitmap Read(int reduction) const = 0;
};

/// A baked page of sprites. Any thread may read it.
class Page : public Texture {
public:
    explicit Page(std::string file) : m_File(std::move(file)) {}

    int ReductionFor(float screenScale) const override { return screenScale <= 0.5f ? 2 : 1; }
    Bitmap Read(int reduction) const override { return Bitmap::Load(m_File, reduction); }
    long CountPixels() const { return Bitmap::CountPixels(m_File); }

private:
    std::string m_File;
};

} // namespace velmora
