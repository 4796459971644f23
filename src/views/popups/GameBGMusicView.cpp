/*
 * Lists the background tracks as toggles and applies the one picked. Show runs each time the popup
 * is enabled and sets each toggle's visibility, name and state from the tree level and the saved
 * index. A pick goes to OnToggle, which writes BGIdx before it asks the save for the track to
 * play.
 */
#include "views/popups/GameBGMusicView.h"

#include "core/audio/AudioSourceControl.h"
#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr TextType kTrackNames[] = {TextType::VMText37, TextType::VMText38, TextType::VMText39};
constexpr int kTracks = std::size(kTrackNames);

/// Each level adds a track to the first, which by itself is no choice.
int TracksOnOffer() {
    // Level 1 offers 2 tracks and level 2 offers 3; any other level offers none, which hides the
    // toggles.
    const int level = Player().GetMyTreeLevel(EffectType::UT296);
    return level > 0 && level < kTracks ? level + 1 : 0;
}

} // namespace

void GameBGMusicView::Awake() {
    GetNode().At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::BText15));
}

void GameBGMusicView::Show() {
    ToolsListener::BindClick(GetNode().At("ButtonX"), [this] { Close(); });
    for (int idx = 0; idx < kTracks; ++idx) {
        Node& track = GetNode().At(Format("BG_{0}", idx));
        track.SetActive(idx < TracksOnOffer());
        track.At<Text>("Text").SetText(Def::Lc()->GetText(kTrackNames[idx]));
        track.At<Toggle>().SetOnSilently(idx == Player().GetSData().BGIdx);
        ToolsListener::BindToggle(
            track, [this, idx] { OnToggle(idx); }, AudioClipType::DefaultButton);
    }
}

void GameBGMusicView::OnToggle(int idx) {
    SavedData& record = Player().GetSData();
    record.BGIdx = idx;
    // Without an audio control the choice is still stored, just not played here.
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->SetBackgroundMusic(record.GetBackgroundTrack());
}

void GameBGMusicView::Close() {
    UIControl::Instance->Close();
}

} // namespace velmora
