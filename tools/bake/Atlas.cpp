/*
 * Packs pictures into shared PNG pages and writes a text index that tells where each sprite lies.
 * Sprites are sorted into groups, equal pictures within a group become one cell, and each group's
 * cells are laid page after page until none is left. Cells point into the caller's vector of
 * sprites, so that vector must not change until the atlas is written. The index and the removal of
 * stale pages come last, once the names of the current pages are known.
 */
#include "Atlas.h"

#include "Text.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestPage = 2048;
// A picture whose longer side exceeds this gets a group named after itself instead of a shared
// one.
constexpr int kLargestSharing = 512;
/// A backdrop for a tall screen outgrows a shared page; every graphics card takes this much.
constexpr int kLargestSinglePage = 4096;
// Paste repeats the picture's edge this far on each side, so that filtering at the border does not
// pick up a neighbour.
constexpr int kExtrusion = 2;
constexpr int kPageWidthStep = 64;

/// What is drawn together shares a page, so that it is drawn in one batch. The first prefix that fits decides.
constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
    {"Field/", "field"}, {"Ui/", "ui"}, {"Textures/", "ui"}, {"Art/Common/", "ui"}, {"Title/", "title"}, {"", "art"}};

/// One picture with its extruded edge, and the sprites that show it.
struct Cell {
    std::vector<const Sprite*> sprites;
    int x = 0, y = 0;

    const Picture& Content() const { return sprites.front()->picture; }
    int Width() const { return Padded(Content().Width()); }
    int Height() const { return Padded(Content().Height()); }
    // Rounds up to an even length and adds the edge on both sides: 5 becomes 5 + 1 + 4 = 10, and 8
    // becomes 12. The spare pixel of an odd length lies right or below and stays transparent.
    static int Padded(int length) { return length + length % 2 + 2 * kExtrusion; }
};

/// How many of the cells went onto a page, and the room they take.
struct Layout {
    size_t count = 0;
    int width = 0, height = 0;
};

std::string GroupOf(const Sprite& sprite) {
    if (std::max(sprite.picture.Width(), sprite.picture.Height()) > kLargestSharing) {
        // The page number is appended to this name, so `Art/Big Sky` ends up on the page
        // `Art-Big-Sky-0`.
        std::string name = sprite.path + '-';
        std::ranges::replace_if(
            name, [](char letter) { return letter == '/' || letter == ' '; }, '-');
        return name;
    }
    // The last prefix is empty and matches every path, so the search cannot run off the end of the
    // table.
    return std::string(
        std::ranges::find_if(kGroups, [&](const auto& group) { return sprite.path.starts_with(group.first); })->second);
}

std::map<std::string, std::vector<Cell>> GroupCells(const std::vector<Sprite>& sprites) {
    std::map<std::string, std::vector<Cell>> groups;
    for (const Sprite& sprite : sprites) {
        // The longest side that passes is 4092, which pads to 4096; 4093 pads to 4098 and fails.
        if (Cell::Padded(std::max(sprite.picture.Width(), sprite.picture.Height())) > kLargestSinglePage)
            Fail("{} is larger than {} pixels", sprite.path, kLargestSinglePage - 2 * kExtrusion);
        std::vector<Cell>& cells = groups[GroupOf(sprite)];
        // Twins are compared by their pixels and only within the group. Borders play no part,
        // because the index lists them for each sprite.
        const auto twin = std::ranges::find(cells, sprite.picture, &Cell::Content);
        (twin == cells.end() ? cells.emplace_back() : *twin).sprites.push_back(&sprite);
    }
    return groups;
}

/// Lays cells, tallest first, in rows of at most `width` until the page is full.
Layout LayRows(std::span<Cell> cells, int width) {
    Layout layout;
    int x = 0, y = 0;
    for (Cell& cell : cells) {
        // The next row starts below everything laid so far, which works out tightly because the
        // first cell of a row is its tallest.
        if (x + cell.Width() > width) {
            x = 0;
            y = layout.height;
        }
        // Stops at the first cell that does not fit, without trying smaller ones behind it. The
        // cells laid are therefore the first `count` of the span, which is how WriteAtlas cuts
        // them off.
        if (cell.Width() > width || y + cell.Height() > kLargestPage)
            break;
        cell.x = x;
        cell.y = y;
        x += cell.Width();
        layout = {layout.count + 1, std::max(layout.width, x), std::max(layout.height, y + cell.Height())};
    }
    return layout;
}

/// The layout that takes the most cells, and of those the smallest.
Layout LayPage(std::span<Cell> cells) {
    // A lone cell may be larger than kLargestPage, where LayRows would lay nothing, so it gets a
    // page of exactly its own size.
    if (cells.size() == 1) {
        cells[0].x = cells[0].y = 0;
        return {1, cells[0].Width(), cells[0].Height()};
    }
    // Pairs compare by count first, then by negated area: with equal counts, 512 × 300 (-153600)
    // beats 640 × 256 (-163840).
    const auto merit = [&](int width) {
        const Layout layout = LayRows(cells, width);
        return std::pair(layout.count, -layout.width * layout.height);
    };
    int best = kLargestPage;
    // Tries 1984, 1920 and so on down to 64. The comparison is strict, so the wider page wins a
    // tie.
    for (int width = best - kPageWidthStep; width > 0; width -= kPageWidthStep)
        if (merit(width) > merit(best))
            best = width;
    // Each trial overwrote the positions in the cells, so the best width has to be laid once more.
    return LayRows(cells, best);
}

void WritePage(std::span<const Cell> cells, const Layout& layout, const fs::path& png) {
    Picture page(layout.width, layout.height);
    for (const Cell& cell : cells)
        page.Paste(cell.Content(), cell.x + kExtrusion, cell.y + kExtrusion, kExtrusion);
    if (!fs::exists(png) || Picture::Load(png) != page)
        page.Save(png);
}

std::string IndexLines(std::span<const Cell> cells, const std::string& page) {
    std::string lines;
    // The position is that of the picture itself, inside its extruded edge: a cell at 0, 0 is
    // listed at 2, 2. Twins get a line each with the same position.
    for (const Cell& cell : cells)
        for (const Sprite* sprite : cell.sprites)
            lines += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", sprite->path, page, cell.x + kExtrusion,
                                 cell.y + kExtrusion, sprite->picture.Width(), sprite->picture.Height(),
                                 fmt::join(sprite->border, "\t"));
    return lines;
}

} // namespace

void WriteAtlas(const std::vector<Sprite>& sprites, const fs::path& folder) {
    const fs::path atlas = folder / "atlas";
    fs::create_directories(atlas);

    std::string index;
    std::set<fs::path> pages;
    for (auto& [group, cells] : GroupCells(sprites)) {
        // LayRows counts on falling heights. A stable sort keeps cells of equal height in sprite
        // order, so the same sprites give the same pages.
        std::ranges::stable_sort(cells, std::greater{}, &Cell::Height);
        std::span<Cell> rest = cells;
        for (int number = 0; !rest.empty(); ++number) {
            const std::string page = fmt::format("{}{}", group, number);
            const fs::path png = atlas / (page + ".png");
            const Layout layout = LayPage(rest);
            WritePage(rest.first(layout.count), layout, png);
            index += IndexLines(rest.first(layout.count), page);
            pages.insert(png);
            rest = rest.subspan(layout.count);
        }
    }

    for (const fs::path& png : FindFiles(atlas, ".png"))
        if (!pages.contains(png))
            fs::remove(png);
    WriteFile(folder / "sprites.txt", index);
}

} // namespace velmora::bake
