/*
 * Turns a fixed table of interface texts into a lookup by key and language. Init sends each row
 * through InitText, which has ToolsManager split it into language variants and stores them in
 * m_Text. The GetText methods find the variants of a key and let ToolsManager pick one, while
 * GetTextLanguage takes the index from its caller. Init or SetTexts has to come before the first
 * lookup, and views reach the table through Def::Lc.
 */
#include "tables/TextConfig.h"

#include "tables/GameConfig.h"
#include "tables/Lookup.h"

namespace velmora {

namespace {

using enum TextType;

// Not empty on purpose of the two-key GetText, which treats an empty text as a reason to return
// nothing: a missing inner key in "Lv.{0}" shows as "Lv.unknown".
constexpr const char* kUnknown = "unknown";

// One key with its variants, parted by backticks. Rows differ in how many they hold: some have
// three, some two and many a single one, so a language index that fits one row may not fit
// another.
struct Row {
    TextType type;
    const char* text;
};

// clang-format off
constexpr Row kRows[] = {
    {Version, "版本号：{0}`版本號：{0}`Version : {0}"},
    {NumHong, "<color=#FF0000>{0}</color>"},
    {WoZaiXiangXiang, "我再想想"},
    {QueDingShanChu, "确定删除`確定刪除`Comfirm"},
    {QueDing, "确定"},
    {MeiMiao, "{0}s"},
    {MeiMiao1, "<color=#FF0000>{0}s</color>"},
    {MeiMiao2, "<color=#40AE6A>{0}s</color>"},
    {LV, "Lv.{0}"},
    {LV2, "Lv.{0}/{1}"},
    {Percentage, "{0}%"},
    {FontStyleBold, "<b>{0}</b>"},
    {FontStyleBold2, "<b>{0}<color=#45FF00> +{1}</color></b>"},
    {FontStyleBold3, "<b>{0}<color=#FF000D> {1}</color></b>"},
    {FontStyle, "+{0}"},
    {FontStyle1, "-{0}"},
    {Symbol1, "{0}/{1}s"},
    {Symbol2, "{0}/{1}"},
    {Symbol3, "<color=#399D5E>{0}</color><color=#D1D8E1> / {1}</color>"},
    {Symbol4, "<color=#c00000>{0}</color><color=#D1D8E1> / {1}</color>"},
    {Symbol5, "x{0}"},
    {Symbol6, "MAX`MAX`MAX"},
    {Symbol7, "AI`AI`AI"},
    {Symbol8, "<color=#c00000>({0} / {1})</color><color=#D1D8E1></color>"},
    {BText4, "金砖不足"},
    {BText6, "设置`設定`Option"},
    {BText9, "成长树"},
    {BText13, "离线时间 {0}"},
    {BText14, "音量大小`音量大小`Volume"},
    {BText15, "背景音乐`背景音樂`Music"},
    {BText16, "音效`音效`Sound"},
    {BText17, "数字符号`數字符號`Number notation"},
    {BText18, "正常`正常`Normal"},
    {BText19, "科学`科學`Scientific"},
    {BText20, "语言`語言`Language"},
    {BText36, "礼包码不存在"},
    {BText37, "礼包码已兑换"},
    {BText38, "礼包码已过期"},
    {BText39, "未知错误"},
    {BText52, "活动"},
    {BText53, "玩家信息"},
    {BText55, "删除游戏存档"},
    {BText56, "所有游戏进度，购买记录都将被删除\n确定请连续点击{0}次确定删除"},
    {BText68, "游戏时间"},
    {BText69, "最高层数"},
    {BText72, "本轮进度"},
    {BText73, "历史累计"},
    {BText77, "感谢您来玩我们的游戏。\n欢迎入群领取更多游戏礼包码，和更多玩家交流。"},
    {BText102, "操作过于频繁请稍后再试"},
    {BText103, "今日已经领取"},
    {BText104, "随机宝石{0}个"},
    {BText118, "成就"},
    {BText122, "奖励金币{0}"},
    {BText123, "奖励金砖{0}个"},
    {BText124, "奖励技能石{0}个"},
    {BText125, "奖励物品 {0}"},
    {BText126, "奖励宝箱{0}个"},
    {BText127, "未达到解锁条件"},
    {VMText1, "开启次数:{0}/{1}"},
    {VMText2, "天赋"},
    {VMText3, "技能"},
    {VMText4, "宝石"},
    {VMText5, "统计"},
    {VMText6, "商贸"},
    {VMText7, "蜡烛"},
    {VMText8, "D100"},
    {VMText9, "宝箱"},
    {VMText10, "能量饮料"},
    {VMText11, "数量:{0}"},
    {VMText12, "金币"},
    {VMText13, "金砖"},
    {VMText14, "技能石"},
    {VMText15, "离线金币收益=商贸收益，所以记得提升商贸等级！"},
    {VMText16, "开启商贸，自动售卖作物，为您带来丰厚金币回报。"},
    {VMText17, "商贸单次售卖作物{0}个"},
    {VMText18, "出售胡萝卜的概率为{0}%,出售价格：{1}"},
    {VMText19, "出售卷心菜的概率为{0}%,出售价格：{1}"},
    {VMText20, "出售南瓜的概率为{0}%,出售价格：{1}"},
    {VMText21, "单次商贸时间{0}秒"},
    {VMText22, "加入Q群参加官方活动升级勋章。"},
    {VMText23, "等级1:农场作物上限+{0}个。"},
    {VMText24, "等级2:胡萝卜额外金币收益x{0}倍。"},
    {VMText25, "等级3:作物经验值x{0}倍。"},
    {VMText26, "增加命运骰子等级，可提高骰子金币加成效果。\n每日8点自动投掷一次骰子（随机）。\n观看广告会增加投掷一次骰子。\n使用金砖会增加投掷一次骰子。\n所有骰子累计增加倍率。"},
    {VMText27, "增加能量饮料等级，可提高饮料加成效果。\n啤酒：提升作物金币收益。\n咖啡：提升作物经验值。\n红酒：提高作物获得双倍金币的几率。\n红茶：提高作物获得双倍经验的几率。\n葡萄酒：提高收菜宝的移动速度。\n每日8点自动获得1种饮料（随机）。\n消耗金砖，可最多再获得2种饮料。\n观看广告，可最多再获得2种饮料。\n每次获得的饮料不会重复。"},
    {VMText28, "升级蜡烛等级，可提升这个抽取范围的上限和下限。\n每日8点自动随机抽取一次加成。\n消耗金币，可重置抽取。\n消耗金砖/观看广告，每次提升0.5%经验值加成。\n所有经验值加成叠加生效。"},
    {VMText29, "天赋点"},
    {VMText30, "等级4:提升普通宝箱生成几率+{0}%。"},
    {VMText31, "成就&统计"},
    {VMText32, "离线挂机"},
    {VMText33, "请确认是否需要退出游戏离线挂机？"},
    {VMText34, "角色等级5级解锁并获得1级正能量勋章。"},
    {VMText35, "广告暂时无法展示，是否消耗{0}个金砖。"},
    {VMText36, "娱乐"},
    {VMText37, "鸟鸣涧`Bird's Song"},
    {VMText38, "风吟小镇`Town - Call of The Wind"},
    {VMText39, "田园交响`Town - Town Symphony"},
    {VMText40, "离线收益统计上限 {0}"},
    {VMText41, "萝卜弹弹"},
    {VMText42, "每日{0}/{1}次"},
    {VMText43, "获得经验:{0}"},
};
// clang-format on

} // namespace

// Meant for an empty table: on a second run the keys are already taken, so the rows would be
// logged and dropped.
void TextConfig::Init() {
    for (const Row& row : kRows)
        InitText(row.type, row.text);
}

void TextConfig::InitText(TextType type, std::string_view text) {
    // The first text added for a key stays. The log gets the unsplit text, so the refused row can
    // be found in the table.
    if (!m_Text.Add(type, ToolsManager::SetTextLanguage(text)))
        OutLog::LogErrorFormat("TextType:{0},str:{1}", type, text);
}

std::string TextConfig::GetText(TextType type) const {
    const std::vector<std::string>* variants = FindRow(m_Text, type, "type:");
    // The variant is picked at each call and the table stores no current language, so nothing here
    // has to be rebuilt when the language changes.
    return variants ? ToolsManager::GetTextLanguage(*variants) : kUnknown;
}

// Chosen over the template when both arguments are keys, so the second is looked up instead of
// being formatted as a number. "+{0}" with the key of "AI" gives "+AI".
std::string TextConfig::GetText(TextType type, TextType type2) const {
    const std::string text = GetText(type);
    if (text.empty())
        return text;
    const std::string inner = GetText(type2);
    // An empty inner text empties the whole result, so no bare "+" or "Lv." is left standing.
    return inner.empty() ? inner : Format(text, inner);
}

std::string TextConfig::GetTextLanguage(TextType type, int language) const {
    // Uses the plain Find because a missing key and an index outside the variants share the one
    // log line below. For a row with a single variant, index 0 works and index 2 gives "unknown".
    const std::vector<std::string>* variants = m_Text.Find(type);
    if (variants && HasIndex(*variants, language))
        return (*variants)[language];
    LogMiss("找不到指定的语言文本，type:", type);
    return kUnknown;
}

const TextConfig* Def::Lc() {
    // The registry keeps ownership, so the pointer is good no longer than its text table. It is
    // also null when the registry exists but holds no text table.
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.get() : nullptr;
}

} // namespace velmora
