#pragma once

#include "core/tutorial/NoviceCard.h"

#include <functional>

namespace velmora {

/// The tutorial's card: what to do next, a button that claims the reward, and a picture that shows how.
///
/// Children, under "View": the texts "Name" and "Desc", the image "Icon", the claim button "Button", the hint's button
/// "Stroke", and the hint "Image" with its "ButtonX".
class NoviceView final : public NoviceCard {
public:
    void ShowNovice(NoviceType noviceType, bool done) override;

    /// The first time for a save, also congratulates the player.
    void CloseNovice() override;

private:
    void Start() override;
    void Bind(std::string_view button, std::function<void()> handler);
    void ToggleHint(NoviceType noviceType);

    Node* m_View = nullptr;
};

} // namespace velmora
