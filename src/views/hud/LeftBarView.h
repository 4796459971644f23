#pragma once

#include "core/frame/Bars.h"
#include "toolkit/Callbacks.h"
#include "toolkit/TextType.h"

namespace velmora {

/// The left bar: the daily boosts with what has been drawn of them today, the medal, and the way out to offline play.
/// Its buttons are named after their FunType, and each has a "Text" and a "RedDot".
class LeftBarView final : public LeftBar {
public:
    void Refresh() override;
    void RefreshPositiveEnergy() override;

    static void OnButtonPositiveEnergy();
    static void OnButtonFlower();
    static void OnButtonDice();
    static void OnButtonEnergy();
    static void OnButtonOffline();
    static void CallbackButtonOffline(CallbackType type);

private:
    void Awake() override;
    void Start() override;
    void Init(FunType funType, MyDelegateFun handler, TextType label);

    Node* m_PositiveEnergyRedDot = nullptr;
    Node* m_FlowerRedDot = nullptr;
    Node* m_DiceRedDot = nullptr;
    Node* m_EnergyRedDot = nullptr;
    Node* m_OfflineRedDot = nullptr;
};

} // namespace velmora
