/*
 * Builds asset folders in a temporary place and checks that construction throws until fonts, atlas
 * and a well-formed sprite index are all there, and that a name cannot climb out of the folder.
 */
#include "platform/Assets.h"

#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

TEST(AssetsTest, AFolderThatIsNotWholeIsRefused) {
    const TempFolder folder;
    const std::string& path = folder.GetPath();
    EXPECT_THROW(Assets{path}, std::runtime_error);

    for (const char* part : {"/fonts", "/atlas"})
        std::filesystem::create_directory_symlink(Assets::DefaultFolder() + part, path + part);
    // Against the accepted line of ten fields, the second index stops after five and the third
    // differs only in its second field.
    for (const char* index : {"", "A\tui0\t2\t2\t8\n", "A\tlost\t2\t2\t8\t8\t0\t0\t0\t0\n"}) {
        std::ofstream(path + "/sprites.txt") << index;
        EXPECT_THROW(Assets{path}, std::runtime_error) << index;
    }
    std::ofstream(path + "/sprites.txt") << "A\tui0\t2\t2\t8\t8\t0\t0\t0\t0\n";
    EXPECT_NE(Assets(path).FindSprite("A"), nullptr);
}

TEST(AssetsTest, APathCannotLeadOutOfTheFolder) {
    const Assets assets(Assets::DefaultFolder());
    EXPECT_TRUE(assets.ReadText("sprites"));
    EXPECT_FALSE(assets.ReadText("../assets/sprites"));
}

} // namespace
} // namespace velmora
