/*
 * Names the numbers that pick single rows out of the tables, so that other code needs no bare
 * numbers. Each group has its own namespace because names repeat between them: kDoubleCoins is
 * 8010020 as a talent but 50010 as a gem. The compiler accepts a name whose table has no such row;
 * that shows only when a lookup misses.
 */
#pragma once

namespace velmora {

/// Rows of UnitConfig. Gems and skills on the field have the ids of their own tables.
namespace units {
// The ids of the three crops are also picture names in IconConfig, which lists them as text.
// Whoever changes a number here must change it there too. No unit may take a number from gems or
// skills, since those appear on the field under their own ids.
inline constexpr int kCarrot = 10001;
inline constexpr int kCabbage = 10002;
inline constexpr int kPumpkin = 10003;
inline constexpr int kChest = 20001;
inline constexpr int kGoldChest = 20002;
inline constexpr int kSack1 = 30001;
inline constexpr int kSack2 = 30002;
inline constexpr int kSack3 = 30003;
inline constexpr int kSack4 = 30004;
// Also the name of a picture in IconConfig, as is kGoldBrick.
inline constexpr int kSkillStone = 40001;
inline constexpr int kFrontAngel = 60001;
inline constexpr int kSideAngel = 60002;
inline constexpr int kCoinMarker = 70001;
inline constexpr int kGemMarker = 70002;
inline constexpr int kAutoSkill1 = 100001;
inline constexpr int kAutoSkill2 = 100002;
inline constexpr int kAutoSkill3 = 100003;
inline constexpr int kAutoSkill4 = 100004;
inline constexpr int kGoldBrick = 110001;
inline constexpr int kCollect1 = 120001;
inline constexpr int kCollect2 = 120002;
inline constexpr int kCollect3 = 120003;
inline constexpr int kCollect4 = 120004;
inline constexpr int kCollect5 = 120005;
inline constexpr int kCollect6 = 120006;
inline constexpr int kCollect7 = 120007;
inline constexpr int kCollect8 = 120008;
inline constexpr int kTalentChest = 130001;
inline constexpr int kTouchEffect = 140001;
inline constexpr int kAutoSkill10 = 150001;
inline constexpr int kAutoSkill20 = 150002;
inline constexpr int kAutoSkill30 = 150003;
inline constexpr int kAutoSkill40 = 150004;
} // namespace units

/// Rows of TalentConfig, named for what they improve.
namespace talents {
// Do not derive one talent's id from another's by counting: 8010008 and 8010011 have no name here,
// and kTreePrice stands between kAutoSkill30 and kAutoSkill40.
inline constexpr int kRobotArea = 8010001;
inline constexpr int kCropValue = 8010002;
inline constexpr int kCropCap = 8010003;
inline constexpr int kOfflineIncome = 8010004;
inline constexpr int kCropExp = 8010005;
inline constexpr int kHundredthCoins = 8010006;
inline constexpr int kHundredthExp = 8010007;
inline constexpr int kAreaBoost = 8010009;
inline constexpr int kEnergyDrink = 8010010;
inline constexpr int kCandle = 8010012;
inline constexpr int kChest = 8010013;
inline constexpr int kDice = 8010014;
inline constexpr int kFewerSideAngels = 8010015;
inline constexpr int kSideAngelCoins = 8010016;
inline constexpr int kRipeCarrot = 8010017;
inline constexpr int kRipeCabbage = 8010018;
inline constexpr int kRipePumpkin = 8010019;
inline constexpr int kDoubleCoins = 8010020;
inline constexpr int kDoubleExp = 8010021;
inline constexpr int kInstantHarvest = 8010022;
inline constexpr int kRipeCollector = 8010023;
inline constexpr int kGemChance = 8010024;
inline constexpr int kAbsorbChance = 8010025;
inline constexpr int kWateringChance = 8010026;
inline constexpr int kLightningChance = 8010027;
inline constexpr int kWaveChance = 8010028;
inline constexpr int kAutoSkill10 = 8010029;
inline constexpr int kAutoSkill20 = 8010030;
inline constexpr int kAutoSkill30 = 8010031;
inline constexpr int kTreePrice = 8010032;
inline constexpr int kAutoSkill40 = 8010033;
inline constexpr int kCropValue2 = 8010034;
inline constexpr int kSackCoins = 8010035;
} // namespace talents

/// Rows of GemConfig, named for what they improve.
namespace gems {
// GemConfig builds its rows from these names and loads each picture by the number, so a new number
// needs a picture file of that name.
inline constexpr int kCollector = 50001;
inline constexpr int kRobotArea = 50002;
inline constexpr int kCabbageChance = 50003;
inline constexpr int kFullCollect = 50004;
inline constexpr int kDoubleExp = 50005;
inline constexpr int kCarrotValue = 50006;
inline constexpr int kInstantHarvest = 50007;
inline constexpr int kPumpkinChance = 50008;
inline constexpr int kGemChance = 50009;
inline constexpr int kDoubleCoins = 50010;
} // namespace gems

/// Rows of SkillConfig, then their attributes in SkillLevelConfig.
namespace skills {
// The last digit of a skill's id returns as the hundreds digit of its attributes: skill 90002 has
// the attributes 90201 to 90206.
inline constexpr int kAbsorb = 90001;
inline constexpr int kWatering = 90002;
inline constexpr int kLightning = 90003;
inline constexpr int kWave = 90004;
// The last two digits tell the attribute. For all four skills 01 is the chance, 02 the period and
// 06 the stone; 03 to 05 differ, so 90303 is an area but 90403 is coins.
inline constexpr int kAbsorbChance = 90101;
inline constexpr int kAbsorbPeriod = 90102;
inline constexpr int kAbsorbArea = 90103;
inline constexpr int kAbsorbCrops = 90104;
inline constexpr int kAbsorbDuration = 90105;
inline constexpr int kAbsorbStone = 90106;
inline constexpr int kWateringChance = 90201;
inline constexpr int kWateringPeriod = 90202;
inline constexpr int kWateringArea = 90203;
inline constexpr int kWateringInterval = 90204;
inline constexpr int kWateringCount = 90205;
inline constexpr int kWateringStone = 90206;
inline constexpr int kLightningChance = 90301;
inline constexpr int kLightningPeriod = 90302;
inline constexpr int kLightningArea = 90303;
inline constexpr int kLightningHarvest = 90304;
inline constexpr int kLightningForm = 90305;
inline constexpr int kLightningStone = 90306;
inline constexpr int kWaveChance = 90401;
inline constexpr int kWavePeriod = 90402;
inline constexpr int kWaveCoins = 90403;
inline constexpr int kWaveCount = 90404;
inline constexpr int kWaveForm = 90405;
inline constexpr int kWaveStone = 90406;
} // namespace skills

/// Positions in the list of energy drinks.
namespace drinks {
// These are indices and not ids: they count from 0 without a gap, so a drink put in the middle of
// the list shifts the number of each one after it.
inline constexpr int kBeer = 0;
inline constexpr int kCoffee = 1;
inline constexpr int kRedWine = 2;
inline constexpr int kBlackTea = 3;
inline constexpr int kGrapeWine = 4;
} // namespace drinks

} // namespace velmora
