#pragma once

#include "Drawings.h"
#include "EmojiFont.h"

#include <functional>

namespace velmora::bake {

/// Turns drawings into PNG files in a cache folder. A file is named by the hash of its source, and a source names the
/// files that it shows, so a picture is rendered again only when something in it has changed. Any thread may call it.
class Renderer {
public:
    /// `drawings` and `emoji` must outlive the renderer.
    Renderer(const Drawings& drawings, EmojiFont& emoji, std::filesystem::path converter, std::filesystem::path cache);

    /// The drawing at its own size. Equal drawings give the same file.
    std::filesystem::path Render(const std::string& path);

    /// Deletes what this renderer was never asked for.
    void PruneCache() const;

private:
    using Maker = std::function<void(const std::filesystem::path& png)>;

    /// The drawing with its `emoji:` and `motif:` links turned into names of cached files.
    std::string Linked(const std::string& path, int depth);
    std::filesystem::path Emoji(const std::string& emoji);
    /// An emoji or a drawing, large and cut to what can be seen of it.
    std::filesystem::path Motif(const std::string& name, int depth);
    std::filesystem::path Cached(const std::string& source, const Maker& make);
    Picture Convert(const std::string& svg, const std::filesystem::path& png, std::vector<std::string> options) const;

    const Drawings& m_Drawings;
    EmojiFont& m_Emoji;
    std::filesystem::path m_Converter;
    std::filesystem::path m_Cache;
    std::mutex m_Mutex;
    std::map<std::filesystem::path, std::mutex> m_Used; ///< Each file's mutex is held while it is made.
};

} // namespace velmora::bake
