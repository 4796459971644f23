/*
 * Loads the game's assets and hands them out by path. The constructor checks the fonts and reads
 * the whole sprite index, and throws if a needed file is missing; later lookups report an unknown
 * path with null or nullopt instead. Clips and templates are made on first request and then kept.
 * The entries live in maps that do not move them, so the pointers handed out last as long as the
 * entry does.
 */
#include "platform/Assets.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Ogg.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Blueprint.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace velmora {
namespace {

// The order of the keys is what ForEachIn relies on, and std::less<> allows a lookup by
// string_view without building a string.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

[[noreturn]] void ThrowDamaged(const std::string& file) {
    throw std::runtime_error("The game's assets are missing or damaged: " + file);
}

// Gives the path back, so that the check fits into an initializer.
std::string Required(std::string file) {
    if (!std::filesystem::is_regular_file(file))
        ThrowDamaged(file);
    return file;
}

// "UI/Coin" gives "Coin". Without a slash, rfind gives npos, which plus 1 is 0, so the whole path
// is the name.
std::string NameIn(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Cuts what comes before the first `separator` off `rest`.
std::string_view TakeUntil(char separator, std::string_view& rest) {
    // The last field has no separator after it: find then gives npos, the whole rest is taken, and
    // min keeps remove_prefix within its end.
    const std::string_view field = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}

// Keys with the same beginning are neighbours in the map, so the walk starts at the first and
// stops at the first that differs. It compares text, not folders: "UI/Icon" also finds
// "UI/Icons/Coin".
template <class T, class Visit>
void ForEachIn(ByPath<T>& entries, std::string_view folder, Visit visit) {
    for (auto entry = entries.lower_bound(folder); entry != entries.end() && entry->first.starts_with(folder); ++entry)
        visit(entry->first, entry->second);
}

// Holds the function from the start and its blueprint from the first request on.
struct Template {
    std::function<Blueprint()> make;
    std::optional<Blueprint> made;
};

} // namespace

struct Assets::Contents {
    explicit Contents(const std::string& path)
        : folder(path), regular(Required(path + "/fonts/Regular.otf")), bold(Required(path + "/fonts/Bold.otf")) {}

    void AddSprite(std::string_view line);

    /// Nothing for a path that could lead out of the folder.
    std::optional<std::string> FileOf(std::string_view path, std::string_view extension) const {
        // Two dots are refused anywhere, even in "a..b". A null character would end the file name
        // early for the system and drop the extension.
        if (path.find("..") != path.npos || path.find('\0') != path.npos)
            return std::nullopt;
        return (folder + '/').append(path).append(extension);
    }

    std::string folder;
    Typeface regular;
    Typeface bold;
    GlyphAtlas glyphs;
    ByPath<Page> pages;
    ByPath<Sprite> sprites;
    ByPath<AudioClip> clips;
    ByPath<Template> templates;
    ByPath<Material> materials{{"Materials/Default", {"Default", BlendMode::Alpha}},
                               {"Materials/Additive", {"Additive", BlendMode::Additive}}};
};

// Reads one tab-separated line: path, page, corner, size and four borders. Each call of number
// takes the next field, and braces evaluate from left to right, so the order of these declarations
// is the order of the file.
void Assets::Contents::AddSprite(std::string_view line) {
    const std::string path(TakeUntil('\t', line));
    const std::string pageName(TakeUntil('\t', line));
    const auto number = [&] {
        const std::string_view field = TakeUntil('\t', line);
        int value = 0;
        // An empty field or one that does not start with a number ends the loading.
        if (std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc{})
            ThrowDamaged(folder + "/sprites.txt");
        return static_cast<float>(value);
    };
    const Vec2 corner{number(), number()};
    const Vec2 size{number(), number()};
    const Insets border{number(), number(), number(), number()};

    // A page is added by the first sprite that names it, and the later ones share it.
    auto page = pages.find(pageName);
    if (page == pages.end())
        page = pages.emplace(pageName, Required(folder + "/atlas/" + pageName + ".png")).first;
    // The hint saves time if the index is sorted and does no harm if not; of two equal paths the
    // first stays. Corner (10, 20) and size (30, 40) give a rectangle up to (40, 60).
    sprites.emplace_hint(sprites.end(), path,
                         Sprite{path, NameIn(path), &page->second, {corner, corner + size}, border});
}

Assets::Assets(std::string folder) : m_Contents(std::make_unique<Contents>(folder)) {
    const std::string index = ReadText("sprites").value_or("");
    if (index.empty())
        ThrowDamaged(folder + "/sprites.txt");
    // A line break at the end adds no sprite, as the rest is then empty. A blank line in between
    // throws, because it has no numbers.
    for (std::string_view rest = index; !rest.empty();)
        m_Contents->AddSprite(TakeUntil('\n', rest));
}

// Defined here because the unique_ptr can delete Contents only where that type is complete.
Assets::~Assets() = default;

// On Linux the link leads to the running program, so /opt/game/run gives /opt/game/assets,
// whatever the working directory is.
std::string Assets::DefaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

const std::string& Assets::GetFolder() const {
    return m_Contents->folder;
}

const Sprite* Assets::FindSprite(std::string_view path) const {
    const auto found = m_Contents->sprites.find(path);
    return found != m_Contents->sprites.end() ? &found->second : nullptr;
}

std::vector<const Sprite*> Assets::FindSprites(std::string_view folder) const {
    std::vector<const Sprite*> sprites;
    ForEachIn(m_Contents->sprites, folder, [&](const std::string&, Sprite& sprite) { sprites.push_back(&sprite); });
    return sprites;
}

std::vector<const Page*> Assets::GetPages() const {
    std::vector<const Page*> pages;
    for (const auto& [name, page] : m_Contents->pages)
        pages.push_back(&page);
    return pages;
}

const Material* Assets::FindMaterial(std::string_view path) const {
    const auto found = m_Contents->materials.find(path);
    return found != m_Contents->materials.end() ? &found->second : nullptr;
}

Typeface& Assets::GetTypeface(bool bold) {
    return bold ? m_Contents->bold : m_Contents->regular;
}

GlyphAtlas& Assets::GetGlyphAtlas() {
    return m_Contents->glyphs;
}

// Only clips whose length could be read are kept, so a path that failed is tried again at the next
// call.
const AudioClip* Assets::FindClip(std::string_view path) {
    if (const auto found = m_Contents->clips.find(path); found != m_Contents->clips.end())
        return &found->second;
    const std::optional<std::string> file = m_Contents->FileOf(path, ".ogg");
    const std::optional<float> seconds = file ? ReadOggSeconds(*file) : std::nullopt;
    if (!seconds)
        return nullptr;
    return &m_Contents->clips.emplace(path, AudioClip{NameIn(path), *file, *seconds}).first->second;
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
    std::ifstream file(m_Contents->FileOf(path, ".txt").value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // Moving the stream lets str hand over its buffer instead of copying it.
    return std::move(text).str();
}

// A second template for the same path replaces the first along with its finished blueprint, so
// pointers to that one must no longer be used.
void Assets::AddTemplate(std::string path, std::function<Blueprint()> make) {
    m_Contents->templates.insert_or_assign(std::move(path), Template{std::move(make)});
}

const Blueprint* Assets::FindTemplate(std::string_view path) {
    const auto found = m_Contents->templates.find(path);
    if (found == m_Contents->templates.end())
        return nullptr;
    Template& entry = found->second;
    // The function runs once, and later calls give the same blueprint.
    if (!entry.made)
        entry.made = entry.make();
    return &*entry.made;
}

// Goes through FindTemplate, so it makes each template of the folder that was not made yet.
std::vector<const Blueprint*> Assets::FindTemplates(std::string_view folder) {
    std::vector<const Blueprint*> templates;
    ForEachIn(m_Contents->templates, folder,
              [&](const std::string& path, Template&) { templates.push_back(FindTemplate(path)); });
    return templates;
}

} // namespace velmora
