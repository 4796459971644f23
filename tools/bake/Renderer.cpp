/*
 * Turns a drawing into a PNG by first resolving what it links to and then rendering the result,
 * with one cache for all the pictures. Render asks Linked for the text, which calls Emoji and
 * Motif for the links, and Motif calls Linked again for drawings within drawings. Inner pictures
 * are thus made and named before the outer text is hashed in Cached, which makes a file only if it
 * is missing.
 */
#include "Renderer.h"

#include "Text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestMotif = 8;
/// The longer side of a drawing that is rendered as a motif, in pixels.
constexpr const char* kMotifSize = "320";

// True only if the program started and exited with code 0. The first word is taken as a path,
// without a search in PATH.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::string Link(const fs::path& png) {
    return fmt::format("href=\"{}\"", png.filename().string());
}

} // namespace

Renderer::Renderer(const Drawings& drawings, EmojiFont& emoji, fs::path converter, fs::path cache)
    : m_Drawings(drawings), m_Emoji(emoji), m_Converter(std::move(converter)), m_Cache(std::move(cache)) {
    fs::create_directories(m_Cache);
}

fs::path Renderer::Render(const std::string& path) {
    const std::string svg = Linked(path, 0);
    return Cached(svg, [&](const fs::path& png) { Convert(svg, png, {}).Save(png); });
}

void Renderer::PruneCache() const {
    // Cached also notes the files that it found ready made, so they stay. Before the last Render
    // this would delete pictures that are still to be asked for.
    for (const fs::path& png : FindFiles(m_Cache, ".png"))
        if (!m_Used.contains(png))
            fs::remove(png);
}

std::string Renderer::Linked(const std::string& path, int depth) {
    if (!m_Drawings.contains(path))
        Fail("there is no drawing {}", path);
    // Render starts at 0, so depths 0 to 8 pass and a ninth nested motif fails. Without the limit
    // a drawing that links to itself would recurse without end.
    if (depth > kDeepestMotif)
        Fail("{} is its own motif", path);
    const std::string svg = ReplaceBetween(m_Drawings.at(path), "href=\"emoji:", "\"",
                                           [&](const std::string& emoji) { return Link(Emoji(emoji)); });
    return ReplaceBetween(svg, "href=\"motif:", "\"",
                          [&](const std::string& name) { return Link(Motif(name, depth + 1)); });
}

fs::path Renderer::Emoji(const std::string& emoji) {
    // The prefix keeps the plain glyph apart from the trimmed one that Motif stores for the same
    // emoji.
    return Cached("emoji:" + emoji, [&](const fs::path& png) { m_Emoji.Glyph(emoji).Save(png); });
}

fs::path Renderer::Motif(const std::string& name, int depth) {
    if (IsEmoji(name))
        return Cached("motif:" + name, [&](const fs::path& png) { m_Emoji.Glyph(name).Trimmed().Save(png); });

    std::string svg = Linked(name, depth);
    svg.insert(svg.rfind("</svg>"), m_Drawings.at(kMotifStyle));
    return Cached("motif:" + svg, [&](const fs::path& png) {
        Convert(svg, png, {"--keep-aspect-ratio", "--width", kMotifSize, "--height", kMotifSize}).Trimmed().Save(png);
    });
}

fs::path Renderer::Cached(const std::string& source, const Maker& make) {
    const fs::path png = m_Cache / fmt::format("{:016x}.png", std::hash<std::string>{}(source));
    std::unique_lock table(m_Mutex);
    // Map entries stay in place when others are added, so the reference holds after the table is
    // unlocked, and other files can be made meanwhile.
    std::mutex& fileMutex = m_Used[png];
    table.unlock();

    const std::scoped_lock file(fileMutex);
    if (!fs::exists(png))
        make(png);
    return png;
}

Picture Renderer::Convert(const std::string& svg, const fs::path& png, std::vector<std::string> options) const {
    // The converter only follows links into the document's own folder.
    const std::string input = png.string() + ".svg";
    const std::string output = png.string() + ".raw";
    WriteFile(input, svg);
    options.insert(options.begin(), {m_Converter.string(), input, "--output", output});
    if (!Run(std::move(options)))
        Fail("cannot render {}", input);
    Picture picture = Picture::Load(output);
    fs::remove(input);
    fs::remove(output);
    return picture;
}

} // namespace velmora::bake
