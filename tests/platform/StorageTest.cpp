/*
 * Checks what reaches the disk and what survives there: the data folder, deletion, preferences and
 * Base64 text. Restart stands between writing and reading, so that values come from storage and
 * not from memory.
 */
#include "platform/system/Cipher.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace velmora {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, ADataFolderServesOneCopyOfTheGameAndMustBeAFolder) {
    const std::string file = Files::Get().PathOf("file");
    Files::Get().Write(file, "x");
    EXPECT_THROW(Files(m_DataFolder.GetPath()), FileError);
    // A plain file stands where a parent folder would be needed, so the folder cannot be made.
    EXPECT_THROW(Files(file + "/data"), FileError);
}

TEST_F(StorageTest, DeletingNeverFollowsALink) {
    Files& files = Files::Get();
    const TempFolder outside;
    files.Write(outside.GetPath() + "/precious", "x");
    std::filesystem::create_directory_symlink(outside.GetPath(), files.PathOf("link"));

    files.Delete(files.PathOf("link"));
    // The link itself is gone while the file behind it stays.
    EXPECT_THAT(files.List(files.GetDataFolder()), testing::IsEmpty());
    EXPECT_EQ(files.Read(outside.GetPath() + "/precious"), "x");
}

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesUntilDeleted) {
    // Quotes, a backslash, a line break and multibyte characters, used as both key and value, try
    // the escaping of each.
    const std::string awkward = "a \"b\"\\\n萝卜";
    Preferences::Get().SetInt("int", -7);
    Preferences::Get().SetFloat("float", 0.3f);
    Preferences::Get().SetString(awkward, awkward);
    Preferences::Get().SetString("digits", "12");
    Restart();

    const Preferences& kept = Preferences::Get();
    EXPECT_EQ(kept.GetInt("int"), -7);
    EXPECT_EQ(kept.GetFloat("float"), 0.3f);
    EXPECT_EQ(kept.GetString(awkward), awkward);
    // A string of digits is no integer: the fallback 5 comes back, not 12.
    EXPECT_EQ(kept.GetInt("digits", 5), 5);

    Preferences::Get().DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::Get().HasKey("int"));
}

TEST_F(StorageTest, AFailedPreferenceWriteLeavesTheOldFileWhole) {
    using enum FileOperation;
    Preferences::Get().SetString("id", "mine");
    for (const FileOperation failing : {Open, Write, Flush, Close, Rename}) {
        // The path is ignored, so the chosen operation fails on whatever file it is tried.
        Files::Get().SetFault([failing](FileOperation operation, const std::string&) { return operation == failing; });
        Preferences::Get().SetInt("a", 1);
        // The new value holds in memory although it could not be stored; after the restart it is
        // gone and the older entry is still there.
        EXPECT_EQ(Preferences::Get().GetInt("a"), 1);
        EXPECT_EQ(TakeErrors().size(), 1u);

        Restart();
        EXPECT_EQ(Preferences::Get().GetString("id"), "mine");
        EXPECT_FALSE(Preferences::Get().HasKey("a"));
    }
}

TEST(Base64Test, TakesEveryPaddingAndNothingMalformed) {
    // Lengths of 1, 2 and 3 bytes need two, one and no padding signs. A line end after the text is
    // accepted.
    for (const std::string bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"})
        EXPECT_EQ(FromBase64(ToBase64(bytes) + "\r\n"), bytes);
    for (const char* text : {"YQ", "YQ=", "Y===", "====", "YQ==YQ==", "Y=Q=", "YW!j", "YWJj----"})
        EXPECT_THROW(FromBase64(text), CipherError) << text;
}

} // namespace

} // namespace velmora
