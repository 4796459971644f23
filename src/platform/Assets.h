#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct AudioClip;
class Blueprint;
class GlyphAtlas;
struct Material;
class Page;
struct Sprite;
class Typeface;

/// Everything that ships with the game, by resource path ("Art/Common/GC", "Sounds/BG1", "Prefabs/Units/Chest"). What
/// it hands out lives as long as the engine. A miss gives null or nothing, silently.
class Assets : public Service<Assets> {
public:
    /// Reads the index of the baked assets; pixels are read when first drawn. Throws std::runtime_error with one clear
    /// line when the folder is not there or not whole.
    explicit Assets(std::string folder);
    ~Assets();

    /// The folder "assets" beside the running program.
    static std::string DefaultFolder();

    const std::string& GetFolder() const;

    const Sprite* FindSprite(std::string_view path) const;

    /// Those whose path starts with `folder`, sorted by path.
    std::vector<const Sprite*> FindSprites(std::string_view folder) const;

    /// The pictures that the sprites are cut from.
    std::vector<const Page*> GetPages() const;

    /// "Materials/Default" or "Materials/Additive".
    const Material* FindMaterial(std::string_view path) const;

    Typeface& GetTypeface(bool bold);
    GlyphAtlas& GetGlyphAtlas();

    const AudioClip* FindClip(std::string_view path);

    /// The contents of the file at `path` + ".txt".
    std::optional<std::string> ReadText(std::string_view path) const;

    /// Templates are code. `make` runs once, when the template is first asked for.
    void AddTemplate(std::string path, std::function<Blueprint()> make);
    const Blueprint* FindTemplate(std::string_view path);
    std::vector<const Blueprint*> FindTemplates(std::string_view folder);

private:
    struct Contents;
    std::unique_ptr<Contents> m_Contents;
};

} // namespace velmora
