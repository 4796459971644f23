/*
 * Builds the music picker: three track cards, each a Toggle, in a popup that carries the
 * ToggleGroup and GameBGMusicView. A track's index names its card and picks its cover picture, so
 * a further track needs a sprite to match.
 */
#include "scenes/popups/MusicPopup.h"

#include "platform/ui/Button.h"
#include "scenes/kit/Kit.h"
#include "toolkit/behaviours/Turning.h"
#include "toolkit/text/Format.h"
#include "views/popups/GameBGMusicView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kCoverSize = 176;
constexpr float kRecordSize = 136;
// One full turn in 360 / 120 = 3 seconds.
constexpr float kRecordDegreesPerSecond = -120;
// Used for the card, the plate over it and the idle record's margin alike. Were they to differ,
// the record would shift when the plate appears.
constexpr Insets kTrackPadding{20, 18, 32, 26};

/// The green plate behind the chosen track, with its record turning.
Blueprint Playing() {
    return Plate("Checkmark", "Textures/Buttons/Green", kTrackPadding,
                 Row{Spacer(), Label("Caption", theme::Badge, "播放中"),
                     Icon("Record", "Arcade/Record", kRecordSize).With<AutoRotate>(kRecordDegreesPerSecond)})
        .Floating()
        .Fill()
        .Hidden();
}

Blueprint Track(int idx, Color sleeve) {
    const Blueprint cover = Group("Cover", {Icon("Image", Format("Arcade/Track{0}", idx), kCoverSize - theme::Gap)})
                                .With<Image>(SpriteAt("Ui/Rounded"), Image::Fit::Auto, sleeve)
                                .Size(kCoverSize);
    const Blueprint idleRecord = Picture("Record", "Arcade/Record", Image::Fit::Auto, Color{}.WithAlpha(0.25f))
                                     .Size(kRecordSize)
                                     .Floating()
                                     .Aligned(Align::End, Align::Centre)
                                     .Margin(kTrackPadding);
    // Later children lie on top: the plate covers the idle record when shown, while the cover and
    // the title stay above the plate. The first two float and take no room in the row.
    return Card(Format("BG_{0}", idx), Row{idleRecord, Playing(), cover, Label("Text", theme::Title), Spacer()})
        .With<Toggle>()
        .Padding(kTrackPadding)
        .Gap(32);
}

} // namespace

Blueprint MusicPopup() {
    return Popup("GameBGMusicView",
                 Column{Track(0, Color::Hex(0xc9ecf5)), Track(1, Color::Hex(0xffe3b0)), Track(2, Color::Hex(0xe6d6fb))})
        .With<ToggleGroup>()
        .With<GameBGMusicView>();
}

} // namespace velmora
