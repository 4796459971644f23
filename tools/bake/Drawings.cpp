/*
 * Builds the map from resource path to finished SVG text. Sprite files get their includes worked
 * in and are then multiplied into variants, while each icon recipe is filled into a common frame.
 * Both end up in the same map, where a path drawn twice is an error. Of the files with an
 * underscore piece in their path, the folder scan keeps only the motifs.
 */
#include "Drawings.h"

#include "Recipes.h"
#include "Text.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr int kDeepestInclude = 16;
constexpr const char* kIconFrame = "_icons/frame.svg";
constexpr const char* kMotifFolder = "_motifs/";

/// A plain rectangle for fills and fades, which the game counts on.
constexpr const char* kWhitePath = "Ui/White";
constexpr const char* kWhite =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="M0 0h8v8H0z" fill="#fff"/></svg>)";

// Names are relative to the sprites folder, not to the including file, and may omit `.svg`. The
// file itself has depth 0, so 16 nested includes pass and the 17th is taken for a loop.
std::string ReadWithIncludes(const fs::path& sprites, fs::path name, int depth = 0) {
    if (depth > kDeepestInclude)
        Fail("{} includes itself", name.string());
    if (!name.has_extension())
        name += ".svg";
    return ReplaceBetween(ReadFile(sprites / name), "<!-- include ", "-->",
                          [&](const std::string& part) { return ReadWithIncludes(sprites, part, depth + 1); });
}

std::string Fill(const std::string& svg, const Values& values) {
    return ReplaceBetween(svg, "{{", "}}", [&](const std::string& name) {
        // Doubled braces print as single ones, so the message shows the placeholder as it stands
        // in the drawing. Values without a placeholder are ignored.
        if (!values.contains(name))
            Fail("no value for {{{{{}}}}}", name);
        return values.at(name);
    });
}

void Add(Drawings& drawings, const std::string& path, std::string svg) {
    if (!drawings.emplace(path, std::move(svg)).second)
        Fail("{} is drawn twice", path);
}

// With `data-variants="Red:tint=#f00;Blue:tint=#00f"`, `Ui/Button` yields `Ui/ButtonRed` and
// `Ui/ButtonBlue`, each with its own value for the placeholder `tint`. Without variants the text
// is added as it is, placeholders unfilled.
void AddVariants(Drawings& drawings, const std::string& path, const std::string& svg) {
    const std::vector<std::string> variants = Split(RootAttribute(svg, "data-variants"), ';');
    if (variants.empty())
        Add(drawings, path, svg);
    for (const std::string& variant : variants) {
        const auto [suffix, assignments] = SplitOnce(variant, ':');
        Values values;
        for (const std::string& assignment : Split(assignments, ','))
            values.insert(SplitOnce(assignment, '='));
        Add(drawings, path + suffix, Fill(svg, values));
    }
}

/// Calls `read` with each file, and puts the file's name before whatever goes wrong in it.
void ForEachFile(const fs::path& folder, std::string_view extension, const std::function<void(const fs::path&)>& read) {
    for (const fs::path& file : FindFiles(folder, extension)) {
        try {
            read(file);
        } catch (const std::exception& error) {
            Fail("{}: {}", file.string(), error.what());
        }
    }
}

} // namespace

Drawings LoadDrawings(const fs::path& assets) {
    const fs::path sprites = assets / "sprites";
    // These entries are there before the scan, so a file `Ui/White.svg` would count as drawn
    // twice.
    Drawings drawings{{kWhitePath, kWhite}, {kMotifStyle, ReadWithIncludes(sprites, kMotifStyle)}};
    ForEachFile(sprites, ".svg", [&](const fs::path& file) {
        const fs::path name = file.lexically_relative(sprites);
        // The path has forward slashes and no extension: `Ui/Button.svg` under the sprites folder
        // becomes `Ui/Button`.
        const std::string path = fs::path(name).replace_extension().generic_string();
        if (IsSprite(path) || path.starts_with(kMotifFolder))
            AddVariants(drawings, path, ReadWithIncludes(sprites, name));
    });
    ForEachFile(assets / "icons", ".txt", [&](const fs::path& file) {
        const std::string frame = ReadWithIncludes(sprites, kIconFrame);
        for (const Icon& icon : ParseRecipes(ReadFile(file)))
            Add(drawings, icon.path, Fill(frame, {{"size", icon.size}, {"layers", icon.layers}}));
    });
    return drawings;
}

// An underscore counts only at the start of a piece: `Ui/_parts/Edge` is no sprite, `Ui/a_b` is
// one.
bool IsSprite(const std::string& path) {
    return !path.starts_with('_') && path.find("/_") == path.npos;
}

std::string RootAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    const std::string opening = name + "=\"";
    const size_t start = svg.find(opening, root);
    // A match beyond the first `>` after `<svg` belongs to another element, so it counts as
    // absent.
    if (start == svg.npos || start > svg.find('>', root))
        return {};
    const size_t value = start + opening.size();
    return svg.substr(value, svg.find('"', value) - value);
}

} // namespace velmora::bake
