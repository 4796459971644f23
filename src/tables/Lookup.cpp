/*
 * Builds the part that table rows share, an id with its texts, and loads pictures named after ids.
 */
#include "tables/Lookup.h"

#include "toolkit/MyResources.h"

namespace velmora {

BaseInfo Described(int id, std::string_view name, std::string_view desc) {
    BaseInfo info{id};
    info.InitName(name);
    info.InitDesc(desc);
    return info;
}

const Sprite* LoadIcon(const std::string& folder, int id) {
    return MyResources::LoadSprite(folder + std::to_string(id));
}

} // namespace velmora
