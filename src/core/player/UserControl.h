#pragma once

#include "core/frame/FunType.h"
#include "core/player/OfflineReward.h"
#include "core/player/RewardedAds.h"
#include "core/player/SavedData.h"
#include "core/tutorial/NoviceManager.h"
#include "platform/scene/Node.h"
#include "tables/PlayerValues.h"
#include "toolkit/Providers.h"
#include "toolkit/ui/ClickDelayManager.h"

#include <map>

namespace velmora {

/// The owner of the player's state: it loads and saves the record, keeps the game clock, and is the one way to gain,
/// spend and read what the player has. It sits on a top node of a scene before "Main", and outlives all scenes.
///
/// A refused amount or a missing entry is logged, changes nothing and gives false, 0 or null. Reads allocate nothing.
/// The HUD, the tips, the field, the sound and the ads may all be missing.
class UserControl final : public Component, public Singleton<UserControl>, public PlayerValues, public PlayerAccount {
public:
    explicit UserControl(RewardedAds::Factory makeAds = {});

    // The session: UserControl.cpp.

    /// Loads the save, or begins a new one, and starts the tick; `func` runs once the record is ready. For every load
    /// of "Main".
    void Init(const MyDelegateFun& func = {});

    /// ReStartGame saves and reloads "Main", OfflineGame quits, DelReStartGame deletes all that is stored and quits.
    void SetGameState(GameState state);

    /// Unix seconds by the server's clock, so that setting the device's gains nothing; by the device's with no login.
    int GetTime() const override;
    int GetDay() const;

    /// Seconds until that time, never below 0.
    int CheckUTStart(int endTime) override;
    bool IsBoostRunning(EffectType node) { return CheckUTStart(m_SData->GetBoost(node).Timer) > 0; }

    std::string GetSignInUrl() const;
    NoviceManager& GetNoviceManager() { return m_NoviceManager; }

    /// True, with an alert, while `key` is cooling down. Otherwise it cools down for `timer` seconds from now.
    bool CheckClickDelayManager(const std::string& key, int timer) { return m_ClickDelayManager.Check(key, timer); }

    /// Null before Init, and when there is no factory.
    RewardedAds* GetAdsManager() const { return m_AdsManager.get(); }

    /// Hands an ad's outcome to the ad manager in a later frame, once the app has the focus back.
    void SDKCallbackAD(bool flag, RewardADType rewardADType);

    /// The first node registered for a type stays, until the next Init.
    void SetFunType(FunType funType, Node& go);

    /// Shows or hides the registered node, and gives it.
    Node* GetFunType(FunType funType, bool active);

    // The record: UserSave.cpp.

    /// There is always a record to work on, good until the next Init. Before the first Init and after the save has been
    /// deleted it is nobody's: HasSData is false, and it is never written.
    SavedData& GetSData() const { return *m_SData; }
    bool HasSData() const { return m_Loaded && !m_Deleted; }

    /// Takes the record of the save file, or with `isTxt` false of its backup, if it is this player's.
    bool LoadData(bool isTxt);

    /// `message` only tells the reader why.
    void SavePlyaerData(std::string_view message);

    std::string GetOpenID() const override { return m_SData->OpenID; }
    int GetGameTimer() const { return m_SData->GameTimer; }
    int GetMagicArrayTimer() const { return m_SData->MagicArrayTimer; }
    int GetPaperDay() const { return m_SData->PaperDay; }
    void SetPaperDay(int day) { m_SData->PaperDay = day; }
    int GetSignDay() const { return m_SData->SignDay; }
    void SetSignDay(int day) { m_SData->SignDay = day; }
    SavedFigures GetFigures() override;

    // Currencies: UserWallet.cpp. With `isShow` a gain brings a toast; a spend beyond the balance brings an alert.

    void AddGC(double val, bool isShow = false);
    bool ReduceGC(double val);
    double GetGC() const { return m_SData->GC; }

    /// Without `isShow` it brings an alert instead.
    void AddGI(int val, bool isShow = false);
    bool ReduceGI(int val);
    int GetGI() const override;

    void AddTalentPoint(int val, bool isShow = false);
    bool ReduceTalentPoint(int val);
    double GetTalentPoint() const { return m_SData->TalentPoint; }

    void AddSkillStone(int val, bool isShow = false);

    /// Leaves the top bar for the caller to refresh.
    bool ReduceSkillStone(double val);
    double GetSkillStone() const { return m_SData->SkillStone; }

    // Experience and rewards: UserRewards.cpp.

    /// The number rises over `tr`; without a node it comes as an alert.
    void AddPlayerExp(double exp, Node* tr);

    /// Pays a reward of any kind. Coins are counted in carrots, `id` is a gem's (0 for any), and every `adType` but
    /// Empty doubles all but talent points and the medal.
    bool ReceiveRewards(RewardType type, int id, double value, ADType adType, bool isShow);

    /// Keeps the reward until PayOfflineReward, which pays it once. Saves made meanwhile have it in them already, so it
    /// is not lost however the app ends.
    void HoldOfflineReward(const OfflineReward& reward) { m_OfflineReward = reward; }
    void PayOfflineReward();

    // The growth tree, talents, gems and skills: UserUpgrades.cpp.

    static double EffectTypeDef(EffectType kind) { return velmora::EffectTypeDef(kind); }
    static double EffectTypeVal(EffectType kind, double val) { return velmora::EffectTypeVal(kind, val); }

    /// A node that the record lacks is added at level 0.
    int GetMyTreeLevel(EffectType node) override;
    double GetMyTreeValue(EffectType node, bool show = false) override;
    double GetMyTreeValueUT306(int idx) override;
    OrderedMap<EffectType, MyTreeData>& GetMyTreeDatas() { return m_SData->MyTreeDatas; }
    MyTreeData* GetMyTreeDatas(EffectType node);

    /// Adds `lv` levels, up to the highest. Paying is the caller's business, here and for talents and skills.
    bool AddMyTree(EffectType node, int lv);
    void DebugTreeValue();

    TalentData* GetTalentDatas(int id) override;
    int CheckTalent(int id) override;
    double GetTalentValue(int id) override;
    int GetTalentDatasCount() override;
    bool AddTalent(int id, int lv);

    GemData* GetGemDatas(int id) override;
    double GetGemValue(int id) override;
    void AddGemDatas(int id, int val, bool isShow = false);

    int GetSkillDatas(int id) override;
    const SkillLevelInfo* GetSkillLevelInfo(int id) override;

    /// One level up.
    bool SetSkillDatas(int id);

    /// Works the carrot's value out anew.
    void ColeEffectType();

    /// Brings the robot, the field and the HUD up to date with the growth tree.
    void RefreshFunction();

    // Achievements and the tutorial: UserGoals.cpp.

    double GetAchievementDataVals(UnlockType type) override;

    /// Adds to the counter.
    void SetAchievementDataVals(UnlockType type, double val) override;
    SavedData::AchievementTiers* GetAchievementDatasByType(UnlockType type);
    AchievementData* GetAchievementDatasByID(UnlockType type, int id) override;

    /// How many tiers have nothing left to claim.
    int GetAchievementDatasCount() const;

    NoviceData* GetNoviceStep(NoviceType noviceType);
    void SetNoviceStep(NoviceType noviceType, InfoState infoState);

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Routine Tick();
    void InitAdsManager();
    Routine DeliverAdOutcome(bool flag, RewardADType rewardADType);

    void LoadOrBeginRecord();
    void DeleteSave();

    void ReachLevel(int level, int talentPoints);
    bool RaiseMedal();
    void DrawFirstDailyBonus(int talent);

    std::unique_ptr<SavedData> m_SData;
    bool m_Loaded = false;
    bool m_Deleted = false;
    bool m_LoadedFromBackup = false; ///< Until the next save.
    std::optional<OfflineReward> m_OfflineReward;

    std::map<FunType, NodeRef> m_FunType;
    ClickDelayManager m_ClickDelayManager;
    NoviceManager m_NoviceManager;
    RewardedAds::Factory m_MakeAds;
    std::unique_ptr<RewardedAds> m_AdsManager;

    int m_UpdataTimer = 1; ///< Seconds between two ticks.
    RoutineHandle m_RoutineUpdata;
};

/// The player, for all that runs in the main scene: `Player().AddGC(coins)`.
inline UserControl& Player() {
    return *UserControl::Instance;
}

} // namespace velmora
