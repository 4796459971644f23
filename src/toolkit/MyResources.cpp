/*
 * Turns resource paths into sprites, sounds, templates, materials and texts by asking the engine's
 * Assets, and logs a request that finds nothing. The plain loaders pass their result through
 * Checked, which hands it on unchanged. Sprites picked by atlas and icon name come from a list per
 * atlas that is filled at first use. Named children of a node are made from a template only if the
 * parent has none of that name yet.
 */
#include "toolkit/MyResources.h"

#include "platform/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Stage.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

/// The atlases listed so far. It sits on a node that outlasts the scenes, so that it ends with the sprites it names.
struct AtlasCache : Component, Singleton<AtlasCache> {
    AtlasCache() { Instance = this; }

    // The first call puts the cache on a new node under the stage's root. The dereference relies
    // on the constructor having set Instance by the time Instantiate returns.
    static AtlasCache& Get() {
        if (!Instance)
            Stage::Get().GetRoot().Instantiate(Blueprint("AtlasCache").With<AtlasCache>()).KeepAcrossScenes();
        return *Instance;
    }

    std::map<std::string, std::vector<const Sprite*>> m_AtlasCache;
};

void LogMiss(std::string_view operation, std::string_view url) {
    OutLog::LogErrorFormat("[MyResources] {0} url:{1}", operation, url);
}

template <class T>
const T* Checked(const T* found, std::string_view operation, std::string_view url) {
    if (!found)
        LogMiss(operation, url);
    return found;
}

template <class T>
std::vector<T> Checked(std::vector<T> found, std::string_view operation, std::string_view url) {
    if (found.empty())
        LogMiss(operation, url);
    return found;
}

/// So that "Art/Gem" does not take in "Art/Gems/".
std::string AsFolder(const std::string& url) {
    return url.empty() || url.ends_with('/') ? url : url + '/';
}

} // namespace

const Sprite* MyResources::LoadSprite(const std::string& url) {
    return Checked(Assets::Get().FindSprite(url), "LoadSprite", url);
}

std::vector<const Sprite*> MyResources::LoadSprites(const std::string& url) {
    return Checked(Assets::Get().FindSprites(AsFolder(url)), "LoadSprites", url);
}

const AudioClip* MyResources::LoadAudioClip(const std::string& url) {
    return Checked(Assets::Get().FindClip(url), "LoadAudioClip", url);
}

const Blueprint* MyResources::LoadTemplate(const std::string& url) {
    return Checked(Assets::Get().FindTemplate(url), "LoadTemplate", url);
}

std::vector<const Blueprint*> MyResources::LoadTemplates(const std::string& url) {
    return Checked(Assets::Get().FindTemplates(AsFolder(url)), "LoadTemplates", url);
}

const Material* MyResources::LoadMaterial(const std::string& url) {
    return Checked(Assets::Get().FindMaterial(url), "LoadMaterial", url);
}

std::string MyResources::LoadFromJson(const std::string& path) {
    const std::optional<std::string> text = Assets::Get().ReadText(path);
    if (!text)
        LogMiss("LoadFromJson", path);
    return text.value_or("");
}

const Sprite* MyResources::LoadSprite(const std::string& atlasName, const std::string& iconName) {
    // The map adds an empty list for a new atlas, and an empty list is looked up again at the next
    // call, so a folder without sprites is not remembered as such.
    std::vector<const Sprite*>& atlas = AtlasCache::Get().m_AtlasCache[atlasName];
    if (atlas.empty())
        atlas = Assets::Get().FindSprites(AsFolder(atlasName));
    for (const Sprite* sprite : atlas)
        if (sprite->name == iconName)
            return sprite;
    OutLog::LogErrorFormat("[MyResources] LoadSprite atlasName:{0} iconName:{1}", atlasName, iconName);
    return nullptr;
}

// Tests Instance instead of calling Get, so that clearing does not create the node.
void MyResources::ClearCache() {
    if (AtlasCache::Instance)
        AtlasCache::Instance->m_AtlasCache.clear();
}

void MyResources::LoadScene(const std::string& sceneName) {
    Stage::Get().LoadScene(sceneName);
}

Node* MyResources::GetOrCreateView(Node& parent, const std::string& name) {
    return GetOrCreateChild(parent, name, "Prefabs/UIControl/");
}

// A child that exists is returned as it is, without being hidden again. `folder` must end in "/",
// as the name is simply appended.
Node* MyResources::GetOrCreateChild(Node& parent, const std::string& name, const std::string& folder) {
    if (Node* child = parent.Find(name))
        return child;
    const std::string url = folder + name;
    const Blueprint* view = Checked(Assets::Get().FindTemplate(url), "LoadViewTemplate", url);
    // The copy takes the name that Find looks for, so that the next call gets this child and not a
    // second one.
    return view ? &parent.Instantiate(Blueprint(*view).Named(name).Hidden()) : nullptr;
}

} // namespace velmora
