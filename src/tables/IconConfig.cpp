/*
 * Fills one map of pictures by name, then answers lookups from it. The folder is not part of the
 * key, so a name that occurs in two folders makes AddRow throw.
 */
#include "tables/IconConfig.h"

#include "platform/render/Sprite.h"
#include "tables/Lookup.h"
#include "toolkit/MyResources.h"

namespace velmora {

void IconConfig::Init() {
    for (const char* name : {"GC", "GI", "S", "G", "T", "10001", "10002", "10003", "40001", "110001"})
        InitIcons("Art/Common/", name);
    InitIcons("Textures/8/", "XRed");
    InitIcons("Textures/8/", "CheckGreen");
    InitIcons("Art/Other/", "Video");
    InitIcons("Art/Activitys/", "bgmusic");
    InitIcons("Art/Activitys/", "gcmerge");
    for (const Sprite* sprite : MyResources::LoadSprites("Textures/Buttons/"))
        AddRow(m_Icons, sprite->name, sprite);
}

void IconConfig::InitIcons(const std::string& url, const std::string& name) {
    AddRow(m_Icons, name, MyResources::LoadSprite(url + name));
}

const Sprite* IconConfig::GetIconsByKey(const std::string& key) const {
    if (key.empty())
        return nullptr;
    // FindRow returns a pointer to the stored pointer, so a miss must be ruled out before it is
    // dereferenced.
    const auto* icon = FindRow(m_Icons, key, "m_Icons 找不到对应的图片键值:");
    return icon ? *icon : nullptr;
}

} // namespace velmora
