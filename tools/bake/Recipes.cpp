/*
 * Turns lines of recipe text into icons whose layers are finished SVG fragments. Lines are read in
 * order and depend on earlier ones: a bracketed header sets folder and size for the icons up to
 * the next header, and a `$name` line stores a definition for the lines after it. Each remaining
 * recipe is expanded, split at `|` and built layer by layer.
 */
#include "Recipes.h"

#include "Text.h"

#include <map>

namespace velmora::bake {
namespace {

/// Where a motif stands: its centre and longer side in hundredths of the icon, and a clockwise turn in degrees.
struct Place {
    double x = 50, y = 50, size = 84, turn = 0;
};

Place ParsePlace(const std::string& text) {
    const std::vector<std::string> numbers = Split(text, ',');
    if (numbers.size() != 3 && numbers.size() != 4)
        Fail("@{} is not @x,y,size or @x,y,size,turn", text);
    return {std::stod(numbers[0]), std::stod(numbers[1]), std::stod(numbers[2]),
            numbers.size() == 4 ? std::stod(numbers[3]) : 0};
}

// `star` becomes `motif:_motifs/star`, while an emoji or a name with a slash, such as `Ui/Coin`,
// is kept as it is.
std::string MotifLink(const std::string& motif) {
    const bool isBareName = !IsEmoji(motif) && motif.find('/') == motif.npos;
    return (isBareName ? "motif:_motifs/" : "motif:") + motif;
}

std::string Layer(const std::string& text) {
    const std::vector<std::string> words = Split(text, ' ');
    // Without a @place the motif is centred at size 84, so its box runs from 50 - 42 = 8 to 92.
    Place place;
    std::string before, after;
    for (size_t index = 1; index < words.size(); ++index) {
        const std::string& word = words[index];
        if (word.starts_with('@')) {
            place = ParsePlace(word.substr(1));
        } else if (word.starts_with('~')) {
            // Each further filter wraps the ones before it: `~a ~b` puts the group of b around
            // that of a, so a is applied first.
            before.insert(0, fmt::format(R"svg(<g filter="url(#{})">)svg", word.substr(1)));
            after += "</g>";
        } else {
            Fail("\"{}\" is neither a @place nor a ~filter", word);
        }
    }
    // The image is centred on the origin, then turned, then moved, as SVG applies transforms from
    // right to left. This makes it turn about its own centre.
    const std::string image = fmt::format(
        R"svg(<image href="{0}" x="{1}" y="{1}" width="{2}" height="{2}" transform="translate({3} {4}) rotate({5})"/>)svg",
        MotifLink(words.front()), -place.size / 2, place.size, place.x, place.y, place.turn);
    return fmt::format("<g class=\"layer\">{}{}{}</g>\n", before, image, after);
}

/// Replaces each `$name` among the words by its definition.
std::string Expand(const std::string& text, const std::map<std::string, std::string>& definitions) {
    // One pass is enough, because definitions are stored already expanded. A definition can use
    // only names defined before it, so there can be no endless loop.
    std::string expanded;
    for (const std::string& word : Split(text, ' ')) {
        if (word.starts_with('$') && !definitions.contains(word))
            Fail("{} is not defined", word);
        expanded += (word.starts_with('$') ? definitions.at(word) : word) + ' ';
    }
    return expanded;
}

} // namespace

std::vector<Icon> ParseRecipes(const std::string& text) {
    std::vector<Icon> icons;
    std::map<std::string, std::string> definitions;
    std::string folder, size;
    for (const std::string& line : Split(text, '\n')) {
        if (line.starts_with('#'))
            continue;
        // `[Items 64]` puts the icons that follow into the folder `Items` at size 64.
        if (line.starts_with('[') && line.ends_with(']')) {
            std::tie(folder, size) = SplitOnce(line.substr(1, line.size() - 2), ' ');
            continue;
        }
        const auto [name, recipe] = SplitOnce(line, '=');
        const std::string expanded = Expand(recipe, definitions);
        if (name.starts_with('$')) {
            // The key keeps its `$`, since Expand looks up the whole word.
            definitions[name] = expanded;
            continue;
        }
        if (folder.empty())
            Fail("{} stands before the first [folder size]", name);
        Icon icon{.path = folder + '/' + name, .size = size};
        // Splitting comes after expansion, so one definition may contain `|` and bring several
        // layers.
        for (const std::string& layer : Split(expanded, '|'))
            icon.layers += Layer(layer);
        icons.push_back(std::move(icon));
    }
    return icons;
}

} // namespace velmora::bake
