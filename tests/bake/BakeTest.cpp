/*
 * Bakes small SVG and icon sources in a temporary folder and inspects the resulting atlas pages
 * pixel by pixel. A test writes sources with Put and calls BakeAll, which runs the bake and reads
 * sprites.txt into m_Index; PageOf and PixelOf depend on that index. Sources and cache stay in
 * place between two bakes of one test, which is how partial rebuilding is checked. The folder is
 * removed after each test, so nothing carries over to the next.
 */
#include "bake/Bake.h"

#include "bake/Picture.h"
#include "bake/Text.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <map>

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string Svg(int size, const std::string& attributes, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>{2}</svg>)", size,
                       attributes, body);
}

std::string Square(int size, const std::string& colour) {
    return Svg(size, "", fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", colour));
}

class BakeTest : public testing::Test {
protected:
    /// One line of sprites.txt.
    struct Entry {
        std::string page;
        int x, y;
        // Width and height, followed by the four border numbers, all kept as text.
        std::vector<std::string> sizeAndBorder;
    };

    // Both files are written for each test, including those without icons. The bake fills in the
    // double braces of the frame.
    BakeTest() {
        Put("sprites/_icons/motif-style.svg", "");
        Put("sprites/_icons/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{size}}" height="{{size}}"
                                                viewBox="0 0 100 100">{{layers}}</svg>)");
    }
    ~BakeTest() override { fs::remove_all(m_Folder); }

    void Put(const std::string& name, const std::string& text) const {
        fs::create_directories((m_Folder / name).parent_path());
        WriteFile(m_Folder / name, text);
    }

    void BakeAll() {
        Bake({m_Folder, m_Folder / "baked", m_Folder / "cache", RSVG_CONVERT, EMOJI_FONT});
        m_Index.clear();
        for (const std::string& line : Split(ReadFile(m_Folder / "baked/sprites.txt"), '\n')) {
            // The cells are name, page, x and y, with size and border from the fifth on.
            const std::vector<std::string> cells = Split(line, '\t');
            m_Index[cells[0]] = {cells[1], std::stoi(cells[2]), std::stoi(cells[3]), {cells.begin() + 4, cells.end()}};
        }
    }

    fs::path PageOf(const std::string& sprite) const {
        return m_Folder / "baked/atlas" / (m_Index.at(sprite).page + ".png");
    }

    // Coordinates count from the sprite's own corner, so negative ones, or ones past its size,
    // read the margin around it. The page is loaded again on each call and therefore shows the
    // latest bake.
    Pixel PixelOf(const std::string& sprite, int x, int y) const {
        return Picture::Load(PageOf(sprite)).At(m_Index.at(sprite).x + x, m_Index.at(sprite).y + y);
    }

    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path m_Folder = fs::temp_directory_path() / fmt::format("velmora-bake-{}", getpid());
    std::map<std::string, Entry> m_Index;
};

TEST_F(BakeTest, VariantsBecomeSpritesWithBordersExtrudedEdgesAndBledColour) {
    // Paints the left 5 of 11 columns. The leading underscore keeps the file out of the index, so
    // it serves for inclusion alone.
    Put("sprites/_half.svg", R"(<rect width="5" height="11" fill="{{paint}}"/>)");
    // Variants are separated by semicolons, and the text before the colon is added to the sprite's
    // name. The empty one gives "Ui/Big Button", the next "Ui/Big ButtonHover".
    Put("sprites/Ui/Big Button.svg",
        Svg(11, R"(data-border="1 2 3 4" data-variants=":paint=red;Hover:paint=red;Down:paint=blue")",
            "<!-- include _half -->"));
    BakeAll();

    // Nothing here writes Ui/White; the bake adds it by itself.
    EXPECT_THAT(m_Index, ElementsAre(testing::Key("Ui/Big Button"), testing::Key("Ui/Big ButtonDown"),
                                     testing::Key("Ui/Big ButtonHover"), testing::Key("Ui/White")));
    EXPECT_THAT(m_Index["Ui/Big Button"].sizeAndBorder, ElementsAre("11", "11", "1", "2", "3", "4"));
    EXPECT_EQ(PixelOf("Ui/Big Button", -2, -2), kRed);
    // The sprite ends at row 10, so row 12 is the second row of its extruded edge.
    EXPECT_EQ(PixelOf("Ui/Big ButtonDown", 0, 12), kBlue);
    // Column 10 lies outside the painted half. It stays transparent but takes the blue of its
    // neighbour, so that smoothing at the edge mixes in no foreign colour.
    EXPECT_EQ(PixelOf("Ui/Big ButtonDown", 10, 5), (Pixel{0, 0, 255, 0}));
    // Both variants are the same red picture and share one place on the page.
    EXPECT_EQ(m_Index["Ui/Big Button"].x, m_Index["Ui/Big ButtonHover"].x);
    EXPECT_EQ(m_Index["Ui/Big Button"].y, m_Index["Ui/Big ButtonHover"].y);
}

TEST_F(BakeTest, AFullGroupSpillsOntoAnotherPageWithoutOverlap) {
    constexpr int kCount = 10; // Nine of them fit on a page.
    // The red channel holds the sprite's number, so a pixel tells which sprite it belongs to.
    for (int index = 0; index < kCount; ++index)
        Put(fmt::format("sprites/Field/{}.svg", index), Square(511, fmt::format("rgb({},0,0)", index)));
    BakeAll();

    EXPECT_NE(PageOf("Field/0"), PageOf("Field/9"));
    for (int index = 0; index < kCount; ++index) {
        const std::string sprite = fmt::format("Field/{}", index);
        const Picture page = Picture::Load(PageOf(sprite));
        const Entry& entry = m_Index[sprite];
        // The combined value is odd as soon as one of the four numbers is, so one check covers
        // them all.
        EXPECT_EQ((entry.x | entry.y | page.Width() | page.Height()) % 2, 0) << sprite;
        EXPECT_EQ(page.At(entry.x - 2, entry.y - 2).red, index);
        // The sprite covers 0 to 510, which puts 512 two pixels outside. A neighbour lying too
        // close would show its own number here.
        EXPECT_EQ(page.At(entry.x + 512, entry.y + 512).red, index);
    }
}

TEST_F(BakeTest, AnIconFollowsItsMotifWhileOtherPagesAreLeftAlone) {
    Put("sprites/Field/Crop.svg", Square(8, "red"));
    // Places are centre x, centre y and size on a scale of 100. At 20 pixels, 75,75,50 covers
    // pixels 10 to 19 both ways with its middle at 15, and the carrot at 25,25,50 covers 0 to 9.
    // The upper right quarter stays empty.
    Put("icons/icons.txt", "[Art 20]\n$corner = @75,75,50\nIcon = 🥕 @25,25,50 | Field/Crop $corner\n");
    BakeAll();
    EXPECT_EQ(PixelOf("Art/Icon", 15, 15), kRed);
    EXPECT_GT(PixelOf("Art/Icon", 4, 5).alpha, 0);
    EXPECT_EQ(PixelOf("Art/Icon", 15, 4).alpha, 0);
    const auto untouched = fs::last_write_time(PageOf("Ui/White"));

    // Changes the motif but not the icon's own source, so the icon must be redrawn because of what
    // it uses.
    Put("sprites/Field/Crop.svg", Square(8, "blue"));
    BakeAll();
    EXPECT_EQ(PixelOf("Art/Icon", 15, 15), kBlue);
    EXPECT_EQ(fs::last_write_time(PageOf("Ui/White")), untouched);
}

TEST_F(BakeTest, AFaultySourceStopsTheBakeAndIsNamed) {
    // In order: broken markup, a file that includes itself, a variant without the value it needs,
    // borders of 5 and 5 on a side of 8, an unknown motif, an icon made from itself, and a name
    // given twice. In the last case "Faulty" can come from the file name alone.
    const std::pair<std::string, std::string> faults[] = {
        {"sprites/Faulty.svg", "<svg"},
        {"sprites/Faulty.svg", Svg(8, "", "<!-- include Faulty -->")},
        {"sprites/Faulty.svg", Svg(8, R"(data-variants=":a=1")", "{{b}}")},
        {"sprites/Faulty.svg", Svg(8, R"(data-border="5 0 5 0")", "")},
        {"icons/Faulty.txt", "[Art 8]\nFaulty = missing"},
        {"icons/Faulty.txt", "[Art 8]\nFaulty = Art/Faulty"},
        {"icons/Faulty.txt", "[Art 8]\nTwice = 🥕\nTwice = 🥕"},
    };
    for (const auto& [name, text] : faults) {
        Put(name, text);
        EXPECT_THAT([&] { BakeAll(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Faulty")))
            << text;
        // Leaves the next case with its own fault only.
        fs::remove(m_Folder / name);
    }
}

} // namespace
} // namespace velmora::bake
