#pragma once

#include <string>
#include <vector>

namespace velmora {

struct AudioClip;
class Blueprint;
struct Material;
class Node;
struct Sprite;

/// Loads what ships with the game by its resource path. What it gives lives as long as the engine. A miss is logged and
/// gives null or nothing.
class MyResources {
public:
    static const Sprite* LoadSprite(const std::string& url);
    static std::vector<const Sprite*> LoadSprites(const std::string& url);
    static const AudioClip* LoadAudioClip(const std::string& url);
    static const Blueprint* LoadTemplate(const std::string& url);
    static std::vector<const Blueprint*> LoadTemplates(const std::string& url);
    static const Material* LoadMaterial(const std::string& url);

    /// The contents of a packaged text.
    static std::string LoadFromJson(const std::string& path);

    /// An atlas is a folder of sprites. It is listed once, and remembered until ClearCache or the engine's end.
    static const Sprite* LoadSprite(const std::string& atlasName, const std::string& iconName);
    static void ClearCache();

    /// Takes the place of the current scene at the end of the frame.
    static void LoadScene(const std::string& sceneName);

    /// The child of that name. The first time it is made, inactive, from the template "Prefabs/UIControl/" + name.
    static Node* GetOrCreateView(Node& parent, const std::string& name);

    /// As GetOrCreateView, with the templates of any folder.
    static Node* GetOrCreateChild(Node& parent, const std::string& name, const std::string& folder);
};

} // namespace velmora
