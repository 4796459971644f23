/*
 * Pins down the save format and how saving and loading behave when something goes wrong. A record
 * names its members through ListMembers; ToolsJson turns them into text, encrypts it and keeps the
 * previous file as a backup. Farm has a member of each supported kind, and One wraps a single
 * value where just its written form matters. Save and Load reduce a whole save to one number, so a
 * test can tell which generation it has read back.
 */
#include "platform/system/Files.h"
#include "support/EngineTest.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/Callbacks.h"
#include "toolkit/save/EncryptionHelper.h"
#include "toolkit/save/ToolsJson.h"

#include <cfloat>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Item {
    int l = 0;

    void ListMembers(RecordMembers& members) { members("l", l); }
};

// The defaults of Name and GC are not zero values, so a member left alone can be told from one
// that was cleared.
struct Farm {
    std::string Name = "new";
    CallbackType State{};
    int GI = 0;
    double GC = 1;
    float Bonus = 0;
    bool Done = false;
    std::vector<int> Dice{0, 0, 0};
    OrderedMap<CallbackType, OrderedMap<int, Item>> Tiers;
    std::optional<OrderedMap<int, Item>> Gems;

    // The same list serves writing and reading, and its order is the order in the text.
    void ListMembers(RecordMembers& members) {
        VELMORA_MEMBERS(members, Name, State, GI, GC, Bonus, Done, Dice, Tiers, Gems);
    }
};

template <class T>
struct One {
    T v{};

    void ListMembers(RecordMembers& members) { members("v", v); }
};

constexpr const char* kName = ToolsJson::savedDataName;
const std::string kByteOrderMark = "\xEF\xBB\xBF";

class SaveTest : public EngineTest {
protected:
    // AES-128 takes a key of exactly 16 bytes, which this text has.
    SaveTest() { m_Settings.SaveKey = "0123456789abcdef"; }

    static void Save(int bricks) {
        const Farm farm{.GI = bricks};
        ToolsJson::SaveJsonFile(&farm, kName);
    }

    /// The gold bricks in the file or its backup; −1 when that does not load.
    static int Load(bool isTxt) {
        const auto farm = ToolsJson::LoadJsonFile<Farm>(kName, isTxt);
        return farm ? farm->GI : -1;
    }

    /// Runs `openssl enc` with the save's key over a text.
    std::string OpenSsl(const std::string& mode, const std::string& input) {
        const std::string in = Files::Get().PathOf("in");
        const std::string out = Files::Get().PathOf("out");
        Files::Get().Write(in, input);
        // The digits after -K are the characters of SaveKey in hexadecimal, so the two must be
        // changed together. -A keeps the Base64 on a single line.
        const std::string command = "openssl enc " + mode +
                                    " -aes-128-cbc -a -A -K 30313233343536373839616263646566 -iv " +
                                    std::string(32, '0') + " -in '" + in + "' -out '" + out + "'";
        // Also fails when the openssl program is not installed on the machine.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Get().Read(out);
    }

    BuildSettings m_Settings;
    std::string m_Path = Files::Get().PathOf(kName);
};

TEST_F(SaveTest, TheFileIsWhatOpenSslReadsAndWrites) {
    Farm farm{"1.0", CallbackType::Confirm, -25, 1234.5, 0.1f, true, {1, 0, 1}};
    // 7 is inserted before 3 and must stay first in the text: the map keeps insertion order and
    // does not sort.
    farm.Tiers[CallbackType::Cancel][7].l = 2;
    farm.Tiers[CallbackType::Cancel][3].l = 1;
    farm.Tiers[CallbackType::Empty];
    const std::string text = R"({"Name":"1.0","State":"Confirm","GI":-25,"GC":1234.5,"Bonus":0.1,"Done":true,)"
                             R"("Dice":[1,0,1],"Tiers":{"Cancel":[`7~{"l":2}},`3~{"l":1}}],"Empty":{}},"Gems":null})";

    ToolsJson::SaveJsonFile(&farm, kName);
    const std::string file = Files::Get().Read(m_Path);
    ASSERT_THAT(file, testing::MatchesRegex(kByteOrderMark + "[A-Za-z0-9+/]+=*"));
    // The byte order mark is not part of the Base64 and has to be cut off before decoding.
    EXPECT_EQ(OpenSsl("-d", file.substr(kByteOrderMark.size())), text);

    // This file starts without a byte order mark and must load all the same.
    Files::Get().Write(m_Path, OpenSsl("-e", text));
    const auto loaded = ToolsJson::LoadJsonFile<Farm>(kName, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ToolsJson::JsonEncode(*loaded), ToolsJson::JsonEncode(farm));
}

TEST_F(SaveTest, NumbersAndTextsHaveTheirFormAndReadBack) {
    // type_identity_t keeps back out of the deduction, so T follows from value alone and a plain 1
    // can be given for a double.
    const auto expect = []<class T>(T value, const std::string& form, std::type_identity_t<T> back) {
        const std::string text = ToolsJson::JsonEncode(One<T>{value});
        EXPECT_EQ(text, "{\"v\":" + form + "}");
        const auto read = ToolsJson::JsonDecode<One<T>>(text);
        EXPECT_TRUE(read && read->v == back) << form;
    };
    expect(1.0, "1.0", 1);
    expect(-0.0, "0.0", 0);
    // Doubles are written with 15 significant digits, so 0.30000000000000004 becomes 0.3 and reads
    // back as that. Exponents begin at 1e15 and below 1e-4.
    expect(0.1 + 0.2, "0.3", 0.3);
    expect(1e-4, "0.0001", 1e-4);
    expect(1e-5, "1E-05", 1e-5);
    expect(999999999999999.0, "999999999999999.0", 999999999999999.0);
    expect(1e15, "1E+15", 1e15);
    expect(123456789012345678.0, "1.23456789012346E+17", 123456789012346000.0);
    expect(DBL_MAX, "1.79769313486231E+308", 1.79769313486231e308);
    expect(-HUGE_VAL, "-Infinity", -HUGE_VAL);
    // A float gets 7 significant digits: 123456792 is written as 123456800.
    expect(123456792.0f, "123456800.0", 123456800.0f);

    // The length is given because the text contains a zero byte: twelve single bytes, two for é
    // and four for the last character.
    const std::string text("\"\\a\a\b\f\n\r\t\0\x01/é\U0001F955", 18);
    // \a and \0 get short escapes that standard JSON lacks, the byte 1 is written as it is, and
    // the character beyond 16 bits becomes a surrogate pair.
    expect(text,
           R"("\"\\a\a\b\f\n\r\t\0)"
           "\x01"
           R"(/\u00e9\ud83e\udd55")",
           text);
}

TEST_F(SaveTest, WhatIsMissingUnknownOrNullLeavesTheDefault) {
    // Names are case-sensitive, so "gi" is unknown and skipped. A null entry, or one whose Value
    // is null, is dropped. Key and Value may come in either order, and a map is also accepted as
    // an object with its keys as names.
    const auto farm = ToolsJson::JsonDecode<Farm>(R"({"gi":9,"Extra":[{}],"Name":null,"GC":5,"Dice":[4,null],"Gems":[],
        "Tiers":{"$id":"1","Empty":null,"Cancel":[null,{"Key":1,"Value":null},{"Value":{},"Key":2}],"Confirm":{"3":{"l":4}}}})");
    ASSERT_TRUE(farm);
    EXPECT_EQ(ToolsJson::JsonEncode(*farm),
              R"({"Name":"new","State":"Empty","GI":0,"GC":5.0,"Bonus":0.0,"Done":false,"Dice":[4,0,0],"Tiers":)"
              R"({"Cancel":[{"Key":2,"Value":{"l":0}}],"Confirm":[{"Key":3,"Value":{"l":4}}]},"Gems":{}})");
    // A list fills its default from the front: one number replaces the first of three, and four
    // make it longer.
    EXPECT_THAT(ToolsJson::JsonDecode<Farm>(R"({"Dice":null,"Tiers":null})")->Dice, ElementsAre(0, 0, 0));
    EXPECT_THAT(ToolsJson::JsonDecode<Farm>(R"({"Dice":[1,2,3,4]})")->Dice, ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(ToolsJson::JsonDecode<Farm>(""));
    EXPECT_FALSE(ToolsJson::JsonDecode<Farm>("null"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveTest, AValueThatDoesNotFitRejectsTheWholeText) {
    // 2147483648 is one above the largest int, and 1e39 exceeds the range of a float. Null is an
    // error for a number, though a text or list skips it. An entry without Value is rejected,
    // unlike one whose Value is null.
    for (const char* text :
         {"[]", "{", R"({"GI":2147483648})", R"({"GI":1.5})", R"({"GI":"1"})", R"({"GI":null})", R"({"GI":NaN})",
          R"({"Bonus":1e39})", R"({"Name":1})", R"({"Done":1})", R"({"State":"confirm"})", R"({"State":1})",
          R"({"Dice":{}})", R"({"Tiers":{"Other":{}}})", R"({"Gems":[{"Key":1}]})", R"({"Gems":[1]})",
          R"({"Gems":{"x":{}}})", R"({"Gems":{"1":[]}})"}) {
        EXPECT_FALSE(ToolsJson::JsonDecode<Farm>(text)) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ToolsJson] TryDeserialize Error:"))) << text;
    }
}

TEST_F(SaveTest, ADamagedFileIsLoggedAndAnEmptyOneIsNot) {
    // No file has been written yet; that is the state of a new player and not an error.
    EXPECT_EQ(Load(true), -1);
    for (const std::string& empty : {std::string(), kByteOrderMark}) {
        Files::Get().Write(m_Path, empty);
        EXPECT_EQ(Load(true), -1);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());

    const std::string whole = EncryptionHelper::Encrypt(ToolsJson::JsonEncode(Farm()));
    // Cuts the file at every length short of the whole, so no torn write can pass for a valid save
    // or go unreported.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        Files::Get().Write(m_Path + ".bak", whole.substr(0, length));
        EXPECT_EQ(Load(false), -1);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ToolsJson] LoadJsonFile Critical Error (SData.txt): ")));
    }

    Save(1);
    // The new key also has 16 bytes, so it is the decryption that fails and not the key's length.
    m_Settings.SaveKey = "another key 16 b";
    EXPECT_EQ(Load(true), -1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SaveTest, TheBackupHoldsTheSaveBeforeAndABadRecordReplacesNeither) {
    Save(1);
    // The first save has no predecessor, so there is no backup beside it.
    EXPECT_THAT(Files::Get().List(m_DataFolder.GetPath()), ElementsAre(m_Path));
    Save(2);
    Save(3);

    // 42 has no name in the enum and cannot be written. The failure must come before either file
    // is touched.
    const Farm bad{.State = CallbackType{42}};
    ToolsJson::SaveJsonFile(&bad, kName);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ToolsJson] SaveJsonFile Error (SData.txt): ")));
    EXPECT_EQ(Load(true), 3);
    EXPECT_EQ(Load(false), 2);

    EXPECT_TRUE(ToolsJson::DelFile(kName));
    EXPECT_FALSE(ToolsJson::DelFile(kName));
    EXPECT_THAT(TakeErrors(), ElementsAre("[ToolsJson] Delete path not found:" + m_Path));
}

TEST_F(SaveTest, FailingAnyFileOperationLeavesTheOldRecordLoadable) {
    constexpr int kOperations = 7; // Open, write, flush, close, delete the backup, and two renames.
    // Covers a single failing operation as well as a disk on which everything from that point on
    // fails.
    for (const bool diskStaysDead : {false, true}) {
        for (int failing = 0; failing <= kOperations; ++failing) {
            SCOPED_TRACE(failing);
            Save(1);
            Save(2);
            // The count lives in the stored lambda, hence mutable. With failing equal to
            // kOperations no operation is hit, and the save goes through.
            Files::Get().SetFault([=, count = 0](FileOperation, const std::string&) mutable {
                return diskStaysDead ? count++ >= failing : count++ == failing;
            });
            Save(3);
            Files::Get().SetFault({});

            // When the last rename fails, the old save has already been moved to the backup. A
            // working disk lets it be moved back; a dead one does not, which leaves it there and
            // logs a second error.
            const bool leftInBackup = diskStaysDead && failing == kOperations - 1;
            EXPECT_EQ(Load(!leftInBackup), failing == kOperations ? 3 : 2);
            EXPECT_EQ(TakeErrors().size(), leftInBackup ? 2u : failing < kOperations);
        }
    }
}

} // namespace

} // namespace velmora
