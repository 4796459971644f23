/*
 * Turns a compact table of curves into the price and the value of each level of the tree's nodes.
 * Init walks the rows in table order, and InitInfo appends the levels of each row to the list of
 * its node, where the index is the level. Price and value both come from the quadratic in GetVal.
 * The lookups only read what Init stored, so Init must run first. The stored price is that of the
 * table; GetBuyCoin applies the talent's factor when it is asked.
 */
#include "tables/MyTreeLevelConfig.h"

#include "tables/Formulas.h"
#include "tables/Lookup.h"

namespace velmora {

namespace {

using enum EffectType;
using enum LvUpType;
using Curve = MyTreeLevelConfig::Curve;

/// The usual price: 1, 3, 7, 13, 21... times that of the first level.
constexpr Curve Rising(double first) {
    // With three equal coefficients GetVal gives first * (lv * lv + lv + 1), so level 2 costs 4 +
    // 2 + 1 = 7 times the first price. Rising(5) of UT003 gives 5, 15 and 35 for its levels 0 to
    // 2.
    return {first, first, first};
}

// Only the constant is set, so the price is the same at every level of the row. A node whose
// prices follow no curve has one such row for each step, as UT300 does for its levels 0 to 7.
constexpr Curve Flat(double price) {
    return {0, 0, price};
}

// A stretch of levels that share their curves and the way to pay. A node needs several rows where
// one of these changes: UT008 is paid with GC at level 0 and with AD at levels 1 and 2. The rows
// of one node must start at level 0, stand in rising order and join without gap or overlap,
// because InitInfo can only append to the node's list. Rows of other nodes may stand between them.
struct Row {
    EffectType node;
    int beginLv;
    // Inclusive: a row from 0 to 2 makes three levels. The endLv of a node's last row is the
    // node's maximum level.
    int endLv;
    // Evaluated with the node's own level, not with the distance from beginLv. UT133 has 0 at
    // level 0 and 2 at level 1; its last row is 1.5 + 0.5 * lv, which goes on with 2.5 at level 2
    // and ends with 4 at level 5.
    Curve value;
    // Also decides whether the talent's factor touches the price: GetBuyCoin leaves AD prices
    // alone.
    LvUpType paidWith;
    // Uses the node's own level too, so a Rising price that runs on over several rows repeats the
    // same first price in each. UT133 costs 7 * 1957154 = 13700078 at level 2, although a row
    // begins there. UT297 spells out its coefficients instead: 1288 at level 0, then 6237 + 7525 +
    // 1288 = 15050 at level 1.
    Curve price;
};

// clang-format off
constexpr Row kRows[] = {
    {UT001, 0, 1, {0, 10, 0}, GC, Rising(1)},
    {UT002, 0, 1, {0, 1500, 0}, GC, Rising(3)},
    {UT003, 0, 2, {0, 18, 0}, GC, Rising(5)},
    {UT004, 0, 1, {0, 5, 0}, GC, Rising(10)},
    {UT005, 0, 3, {0, 8, 0}, GC, Rising(15)},
    {UT006, 0, 1, {0, 2000, 0}, GC, Rising(22)},
    {UT007, 0, 1, {0, 5, 0}, GC, Rising(30)},
    {UT008, 0, 0, {0, 2, 0}, GC, Rising(60)},
    {UT008, 1, 2, {0, 2, 0}, AD, Flat(30)},
    {UT132, 0, 1, {0, 1, 0}, GC, Rising(66)},
    {UT271, 0, 1, {0, 5, 0}, GC, Rising(78)},
    {UT241, 0, 2, {0, 9, 0}, GC, Rising(98)},
    {UT010, 0, 1, {0, 5000, 0}, GC, Rising(120)},
    {UT011, 0, 2, {0, 100, 0}, GC, Rising(150)},
    {UT131, 0, 1, {0, 1, 0}, GC, Rising(195)},
    {UT025, 0, 1, {0, 1, 0}, GC, Rising(225)},
    {UT282, 0, 0, {0, 3, 0}, GC, Rising(675)},
    {UT282, 1, 2, {0, 3, 0}, AD, Flat(45)},
    {UT259, 0, 2, {0, 300, 0}, GC, Rising(729)},
    {UT105, 0, 1, {0, -10, 0}, GC, Rising(787)},
    {UT272, 0, 1, {0, 5, 0}, GC, Rising(850)},
    {UT013, 0, 2, {0, 300, 0}, GC, Rising(918)},
    {UT014, 0, 3, {0, 10, 0}, GC, Rising(991)},
    {UT015, 0, 1, {0, 360, 0}, GC, Rising(1071)},
    {UT118, 0, 3, {0, 300, 0}, GC, Rising(1156)},
    {UT009, 0, 3, {0, 1, 0}, GC, Rising(1249)},
    {UT283, 0, 0, {0, 12, 0}, GC, Rising(5000)},
    {UT283, 1, 2, {0, 12, 0}, AD, Flat(60)},
    {UT254, 0, 3, {0, 4, 0}, GC, Rising(5400)},
    {UT017, 0, 1, {0, 10, 0}, GC, Rising(5832)},
    {UT016, 0, 3, {0, 100, 0}, GC, Rising(6298)},
    {UT018, 0, 4, {0, 1, 0}, GC, Rising(6802)},
    {UT201, 0, 2, {0, 100, 0}, GC, Rising(7346)},
    {UT260, 0, 2, {0, 300, 0}, GC, Rising(7934)},
    {UT106, 0, 1, {0, 360, 0}, GC, Rising(15868)},
    {UT019, 0, 2, {0, 300, 0}, GC, Rising(17138)},
    {UT284, 0, 0, {0, 43, 0}, GC, Rising(102829)},
    {UT284, 1, 2, {0, 43, 0}, AD, Flat(80)},
    {UT264, 0, 3, {0, 2, 0}, GC, Rising(111055)},
    {UT020, 0, 2, {0, 1, 3}, GC, Rising(119940)},
    {UT255, 0, 3, {0, 4, 0}, GC, Rising(129535)},
    {UT242, 0, 2, {0, 5, 0}, GC, Rising(139898)},
    {UT021, 0, 1, {0, 500, 0}, GC, Rising(151090)},
    {UT022, 0, 1, {0, 4000, 0}, GC, Rising(163177)},
    {UT273, 0, 2, {0, 5, 0}, GC, Rising(176231)},
    {UT107, 0, 2, {0, 120, 360}, GC, Rising(190330)},
    {UT223, 0, 3, {0, 10, 0}, GC, Rising(205556)},
    {UT027, 0, 0, {0, 82, 0}, GC, Rising(1233339)},
    {UT027, 1, 2, {0, 82, 0}, AD, Flat(100)},
    {UT012, 0, 4, {0, 2, 0}, GC, Rising(1332006)},
    {UT023, 0, 3, {0, 200, 0}, GC, Rising(1438567)},
    {UT265, 0, 3, {0, 4, 0}, GC, Rising(1553652)},
    {UT202, 0, 3, {0, 300, 0}, GC, Rising(1677944)},
    {UT024, 0, 1, {0, 1, 0}, GC, Rising(1812180)},
    {UT133, 0, 0, {0, 2, 0}, GC, Rising(1957154)},
    {UT133, 1, 1, {0, 0, 2}, GC, Rising(1957154)},
    {UT133, 2, 5, {0, 0.5, 1.5}, GC, Rising(1957154)},
    {UT026, 0, 2, {0, 120, 360}, GC, Rising(2113726)},
    {UT109, 0, 2, {0, 1, 3}, GC, Rising(2282825)},
    {UT256, 0, 3, {0, 3, 0}, GC, Rising(2465451)},
    {UT285, 0, 0, {0, 280, 0}, GC, Rising(14792706)},
    {UT285, 1, 2, {0, 280, 0}, AD, Flat(125)},
    {UT250, 0, 4, {0, 2, 0}, GC, Rising(15976122)},
    {UT119, 0, 3, {0, 300, 0}, GC, Rising(17254212)},
    {UT028, 0, 1, {0, 1, 0}, GC, Rising(18634549)},
    {UT261, 0, 2, {0, 300, 0}, GC, Rising(20125313)},
    {UT110, 0, 1, {0, 360, 0}, GC, Rising(21735338)},
    {UT029, 0, 2, {0, 500, 0}, GC, Rising(23474165)},
    {UT274, 0, 2, {0, 5, 0}, GC, Rising(25352099)},
    {UT030, 0, 2, {0, 5, 0}, GC, Rising(27380267)},
    {UT203, 0, 2, {0, 150, 0}, GC, Rising(29570688)},
    {UT031, 0, 1, {0, 3000, 0}, GC, Rising(31936343)},
    {UT286, 0, 0, {0, 2216, 0}, GC, Rising(255490749)},
    {UT286, 1, 2, {0, 2216, 0}, AD, Flat(150)},
    {UT225, 0, 3, {0, 100, 0}, GC, Rising(275930009)},
    {UT251, 0, 4, {0, 2, 0}, GC, Rising(298004410)},
    {UT262, 0, 2, {0, 300, 0}, GC, Rising(321844762)},
    {UT114, 0, 1, {0, 500, 0}, GC, Rising(347592343)},
    {UT033, 0, 1, {0, 10, 10}, GC, Rising(375399731)},
    {UT033, 2, 2, {0, 10, 10}, GC, Flat(1200000000000)},
    {UT033, 3, 4, {0, 10, 10}, GC, Flat(12000000000000)},
    {UT108, 0, 1, {0, 10, 100}, GC, Rising(405431709)},
    {UT108, 2, 2, {0, 10, 100}, GC, Flat(28380219630)},
    {UT108, 3, 3, {0, 10, 100}, GC, Flat(527061221700)},
    {UT108, 4, 5, {0, 10, 100}, GC, Flat(8514065889000)},
    {UT244, 0, 2, {0, 300, 0}, GC, Rising(437866246)},
    {UT275, 0, 2, {0, 6, 0}, GC, Rising(472895546)},
    {UT231, 0, 3, {0, 200, 0}, GC, Rising(510727190)},
    {UT224, 0, 3, {0, 10, 0}, GC, Rising(551585365)},
    {UT206, 0, 0, {7, 145, 0}, GC, Rising(3861097558)},
    {UT206, 1, 1, {7, 145, 0}, AD, Flat(180)},
    {UT206, 2, 2, {7, 145, 0}, GC, Flat(3860000000000)},
    {UT206, 3, 3, {7, 145, 0}, GC, Flat(61800000000000)},
    {UT206, 4, 4, {7, 145, 0}, GC, Flat(618000000000000)},
    {UT206, 5, 6, {7, 145, 0}, GC, Flat(6.18e17)},
    {UT227, 0, 3, {0, 1, 0}, GC, Rising(4169985362)},
    {UT034, 0, 1, {0, 1, 0}, GC, Rising(4503584191)},
    {UT111, 0, 2, {0, 120, 360}, GC, Rising(4863870927)},
    {UT204, 0, 1, {0, 1, 0}, GC, Rising(5252980601)},
    {UT228, 0, 4, {0, 1, 0}, GC, Rising(5673219049)},
    {UT205, 0, 3, {0, 300, 0}, GC, Rising(6127076573)},
    {UT257, 0, 3, {0, 3, 0}, GC, Rising(6617242699)},
    {UT113, 0, 2, {0, 1, 3}, GC, Rising(7146622115)},
    {UT258, 0, 3, {0, 3, 0}, GC, Rising(7718351884)},
    {UT036, 0, 3, {0, 300, 0}, GC, Rising(8335820035)},
    {UT037, 0, 1, {0, 5, 0}, GC, Rising(9002685638)},
    {UT287, 0, 0, {0, 17880, 0}, GC, Rising(63018799467)},
    {UT287, 1, 2, {0, 17880, 0}, AD, Flat(210)},
    {UT127, 0, 1, {0, 360, 0}, GC, Rising(68060303425)},
    {UT266, 0, 3, {0, 8, 0}, GC, Rising(73505127699)},
    {UT232, 0, 3, {0, 200, 0}, GC, Rising(79385537915)},
    {UT276, 0, 2, {0, 6, 0}, GC, Rising(85736380948)},
    {UT032, 0, 1, {0, 1, 0}, GC, Rising(92595291424)},
    {UT263, 0, 2, {0, 300, 0}, GC, Rising(100002914738)},
    {UT229, 0, 2, {0, 300, 0}, GC, Rising(108003147917)},
    {UT040, 0, 1, {0, 2000, 0}, GC, Rising(116643399750)},
    {UT207, 0, 2, {0, 150, 0}, GC, Rising(125974871730)},
    {UT245, 0, 2, {0, 200, 0}, GC, Rising(136052861469)},
    {UT208, 0, 1, {0, 1, 0}, GC, Rising(146937090386)},
    {UT288, 0, 0, {0, 132845, 0}, GC, Rising(1028559632705)},
    {UT288, 1, 2, {0, 132845, 0}, AD, Flat(250)},
    {UT120, 0, 3, {0, 300, 0}, GC, Rising(1110844403322)},
    {UT112, 0, 3, {0, 10, 100}, GC, Rising(1133061291388)},
    {UT041, 0, 2, {0, 250, 0}, GC, Rising(1155722517216)},
    {UT042, 0, 1, {0, 10, 0}, GC, Rising(1178836967560)},
    {UT043, 0, 2, {0, 5, 0}, GC, Rising(1202413706911)},
    {UT044, 0, 2, {0, 100, 0}, GC, Rising(1226461981050)},
    {UT128, 0, 2, {0, 120, 360}, GC, Rising(1250991220671)},
    {UT277, 0, 2, {0, 7, 0}, GC, Rising(1276011045084)},
    {UT045, 0, 1, {0, 1000, 0}, GC, Rising(1301531265986)},
    {UT115, 0, 2, {0, 200, 0}, GC, Rising(1327561891306)},
    {UT209, 0, 2, {0, 100, 0}, GC, Rising(1354113129132)},
    {UT129, 0, 2, {0, 1, 3}, GC, Rising(1381195391714)},
    {UT289, 0, 0, {0, 528000, 0}, GC, Rising(16574344700577)},
    {UT289, 1, 2, {0, 528000, 0}, AD, Flat(290)},
    {UT047, 0, 2, {0, 1, 0}, GC, Rising(17900292276623)},
    {UT267, 0, 3, {0, 18, 0}, GC, Rising(19332315658753)},
    {UT048, 0, 1, {0, 500, 0}, GC, Rising(20878900911454)},
    {UT049, 0, 1, {0, 2000, 0}, GC, Rising(22549212984370)},
    {UT050, 0, 1, {0, 5, 0}, GC, Rising(24353150023120)},
    {UT051, 0, 1, {0, 10, 0}, GC, Rising(26301402024969)},
    {UT100, 0, 1, {0, 1, 0}, GC, Rising(28405514186967)},
    {UT123, 0, 1, {0, 600, 0}, GC, Rising(30677955321924)},
    {UT052, 0, 1, {0, 1, 0}, GC, Rising(33132191747678)},
    {UT053, 0, 2, {0, 8, 0}, GC, Rising(35782767087492)},
    {UT278, 0, 2, {0, 7, 0}, GC, Rising(38645388454492)},
    {UT210, 0, 2, {0, 300, 0}, GC, Rising(41737019530851)},
    {UT290, 0, 0, {0, 4428260, 0}, GC, Rising(292159136715961)},
    {UT290, 1, 2, {0, 4428260, 0}, AD, Flat(340)},
    {UT211, 0, 2, {0, 150, 0}, GC, Rising(315531867653238)},
    {UT055, 0, 3, {0, 500, 0}, GC, Rising(340774417065497)},
    {UT056, 0, 1, {0, 500, 0}, GC, Rising(368036370430737)},
    {UT247, 0, 2, {0, 6, 0}, GC, Rising(397479280065196)},
    {UT057, 0, 1, {0, 2000, 0}, GC, Rising(429277622470412)},
    {UT230, 0, 2, {0, 200, 0}, GC, Rising(463619832268045)},
    {UT103, 0, 3, {0, 1, 0}, GC, Rising(500709418849488)},
    {UT268, 0, 3, {0, 30, 0}, GC, Rising(540766172357448)},
    {UT125, 0, 2, {0, 1, 3}, GC, Rising(584027466146043)},
    {UT246, 0, 2, {0, 200, 0}, GC, Rising(630749663437727)},
    {UT243, 0, 2, {0, 3, 0}, GC, Rising(681209636512745)},
    {UT058, 0, 3, {0, 2, 0}, GC, Rising(735706407433765)},
    {UT212, 0, 3, {0, 300, 0}, GC, Rising(794562920028466)},
    {UT291, 0, 0, {0, 25547745, 0}, GC, Rising(7.94562920028466e15)},
    {UT291, 1, 2, {0, 25547745, 0}, AD, Flat(390)},
    {UT252, 0, 3, {0, 2, 0}, GC, Rising(8.58127953630743e15)},
    {UT060, 0, 3, {0, 20, 0}, GC, Rising(9.26778189921203e15)},
    {UT279, 0, 2, {0, 8, 0}, GC, Rising(1.0009204451149e16)},
    {UT124, 0, 2, {0, 150, 600}, GC, Rising(1.08099408072409e16)},
    {UT226, 0, 3, {0, 100, 0}, GC, Rising(1.16747360718202e16)},
    {UT235, 0, 1, {0, 9, 0}, GC, Rising(1.26087149575658e16)},
    {UT248, 0, 2, {0, 5, 0}, GC, Rising(1.36174121541711e16)},
    {UT213, 0, 2, {0, 300, 0}, GC, Rising(1.47068051265048e16)},
    {UT062, 0, 3, {0, 20, 0}, GC, Rising(1.58833495366251e16)},
    {UT121, 0, 3, {0, 300, 0}, GC, Rising(1.71540174995551e16)},
    {UT239, 0, 1, {0, 500, 0}, GC, Rising(1.85263388995196e16)},
    {UT130, 0, 2, {0, 1000, 0}, GC, Rising(2.00084460114811e16)},
    {UT063, 0, 1, {0, 100, 0}, GC, Rising(2.16091216923996e16)},
    {UT292, 0, 0, {0, 173724650, 0}, GC, Rising(1.72872973539197e17)},
    {UT292, 1, 2, {0, 173724650, 0}, AD, Flat(460)},
    {UT233, 0, 1, {0, 1, 0}, GC, Rising(1.86702811422333e17)},
    {UT253, 0, 3, {0, 2, 0}, GC, Rising(2.01639036336119e17)},
    {UT064, 0, 1, {0, 1, 0}, GC, Rising(2.17770159243009e17)},
    {UT116, 0, 1, {0, 1, 0}, GC, Rising(2.3519177198245e17)},
    {UT065, 0, 3, {0, 100, 0}, GC, Rising(2.54007113741046e17)},
    {UT101, 0, 3, {0, 30, 0}, GC, Rising(2.74327682840329e17)},
    {UT038, 0, 3, {0, 12, 0}, GC, Rising(2.96273897467556e17)},
    {UT214, 0, 2, {0, 150, 0}, GC, Rising(3.1997580926496e17)},
    {UT280, 0, 2, {0, 9, 0}, GC, Rising(3.45573874006157e17)},
    {UT269, 0, 3, {0, 45, 0}, GC, Rising(3.7321978392665e17)},
    {UT068, 0, 2, {0, 100, 0}, GC, Rising(4.03077366640782e17)},
    {UT215, 0, 3, {0, 300, 0}, GC, Rising(4.35323555972044e17)},
    {UT117, 0, 1, {0, 1, 0}, GC, Rising(4.70149440449808e17)},
    {UT237, 0, 2, {0, 500, 0}, GC, Rising(5.07761395685792e17)},
    {UT293, 0, 0, {0, 1021909800, 0}, GC, Rising(4.06209116548634e18)},
    {UT293, 1, 2, {0, 1021909800, 0}, AD, Flat(550)},
    {UT216, 0, 2, {0, 100, 0}, GC, Rising(4.38705845872525e18)},
    {UT217, 0, 1, {0, 1, 0}, GC, Rising(4.73802313542327e18)},
    {UT066, 0, 3, {0, 12, 0}, GC, Rising(5.11706498625713e18)},
    {UT126, 0, 2, {0, 1000, 0}, GC, Rising(5.5264301851577e18)},
    {UT218, 0, 3, {0, 15, 0}, GC, Rising(5.96854459997032e18)},
    {UT219, 0, 3, {0, 20, 0}, GC, Rising(6.44602816796794e18)},
    {UT069, 0, 1, {0, 1, 0}, GC, Rising(6.96171042140538e18)},
    {UT070, 0, 3, {0, 12, 0}, GC, Rising(7.51864725511781e18)},
    {UT220, 0, 2, {0, 100, 0}, GC, Rising(8.12013903552723e18)},
    {UT071, 0, 2, {0, 400, 0}, GC, Rising(8.76975015836941e18)},
    {UT073, 0, 3, {0, 12, 0}, GC, Rising(9.47133017103896e18)},
    {UT102, 0, 2, {0, 1, 0}, GC, Rising(1.02290365847221e19)},
    {UT281, 0, 2, {0, 10, 0}, GC, Rising(1.10473595114998e19)},
    {UT221, 0, 3, {0, 20, 0}, GC, Rising(1.19311482724198e19)},
    {UT294, 0, 0, {0, 5043819500, 0}, GC, Rising(9.54491861793587e19)},
    {UT294, 1, 2, {0, 5043819500, 0}, AD, Flat(650)},
    {UT236, 0, 1, {0, 8, 0}, GC, Rising(1.03085121073707e20)},
    {UT249, 0, 2, {0, 4, 0}, GC, Rising(1.11331930759604e20)},
    {UT240, 0, 1, {0, 500, 0}, GC, Rising(1.20238485220372e20)},
    {UT104, 0, 1, {0, 1, 0}, GC, Rising(1.29857564038002e20)},
    {UT234, 0, 1, {0, 1, 0}, GC, Rising(1.40246169161042e20)},
    {UT074, 0, 1, {0, 800, 0}, GC, Rising(1.51465862693926e20)},
    {UT222, 0, 2, {0, 500, 0}, GC, Rising(1.6358313170944e20)},
    {UT075, 0, 1, {0, 100, 0}, GC, Rising(1.76669782246195e20)},
    {UT238, 0, 2, {0, 500, 0}, GC, Rising(1.90803364825891e20)},
    {UT270, 0, 3, {0, 60, 0}, GC, Rising(2.06067634011962e20)},
    {UT296, 0, 2, {0, 1, 0}, GC, Rising(666)},
    {UT297, 0, 12, {0, 1800, 0}, GC, {6237, 7525, 1288}},
    {UT298, 0, 1, {0, 1, 0}, GC, Rising(25688)},
    {UT299, 0, 1, {0, 1, 0}, GC, Rising(513760)},
    {UT300, 0, 0, {0, 50, 0}, GC, Flat(5000000)},
    {UT300, 1, 1, {0, 0, 50}, GC, Flat(50000000)},
    {UT300, 2, 2, {0, 0, 100}, GC, Flat(1000000000)},
    {UT300, 3, 3, {0, 0, 150}, GC, Flat(30000000000)},
    {UT300, 4, 4, {0, 0, 200}, GC, Flat(500000000000)},
    {UT300, 5, 5, {0, 0, 250}, GC, Flat(5000000000000)},
    {UT300, 6, 6, {0, 0, 300}, GC, Flat(50000000000000)},
    {UT300, 7, 7, {0, 0, 350}, GC, Flat(50000000000000)},
    {UT301, 0, 0, {0, 1, 0}, GC, Flat(500000000)},
    {UT301, 1, 2, {0, 1, 0}, GC, Flat(20000000000)},
    {UT302, 0, 3, {0, 1, 0}, GC, Rising(10000000)},
    {UT303, 0, 2, {0, 2, 0}, GC, Rising(158692057616.88)},
    {UT304, 0, 1, {0, 1, 0}, GC, Rising(770640)},
    {UT305, 0, 0, {0, 10, 0}, GC, Rising(1000000000)},
    {UT305, 1, 1, {0, 10, 0}, GC, Flat(30000000000)},
    {UT305, 2, 2, {0, 10, 0}, GC, Flat(300000000000)},
    {UT305, 3, 3, {0, 10, 0}, GC, Flat(3000000000000)},
    {UT305, 4, 5, {0, 10, 0}, GC, Flat(30000000000000)},
    {UT306, 0, 5, {0, 0, 0}, GC, Rising(800000000)},
    {UT307, 0, 1, {0, 10, 0}, GC, Rising(350000000000)},
    {UT308, 0, 4, {0, 50, 0}, GC, Rising(1000000)},
    {UT309, 0, 1, {0, 1, 0}, GC, Rising(348000000000)},
    {UT310, 0, 6, {0, 50, 0}, GC, Rising(10000000)},
};
// clang-format on

} // namespace

// Multiplies by the talent's factor on each call and leaves buyCoin as the table gave it, so code
// that reads the field directly gets the price without the factor. An AD price comes back
// unchanged: UT008 costs 30 at level 1 whatever the factor is. Any other way to pay gets the
// factor, which would include a new LvUpType unless it is excluded here.
double MyTreeLevelInfo::GetBuyCoin() const {
    return lvUpType == AD ? buyCoin : buyCoin * formulas::talent(talents::kTreePrice);
}

// Expects an empty map. A second run would change no level but log one line for each row, since
// the first level of each row would already be there.
void MyTreeLevelConfig::Init() {
    for (const Row& row : kRows)
        InitInfo(row.node, row.beginLv, row.endLv, row.value, row.paidWith, row.price);
}

// Appends the levels beginLv to endLv to the node's list. Both curves are evaluated here, once for
// each level, so the lookups do no arithmetic and a change to a curve takes effect only through a
// new build of the table.
void MyTreeLevelConfig::InitInfo(EffectType node, int beginLv, int endLv, Curve value, LvUpType lvUpType, Curve price) {
    // The first row of a node creates its empty list here. Later rows of the node get the same
    // list and go on at its end, which is how UT206 gathers levels 0 to 6 from six rows.
    std::vector<MyTreeLevelInfo>& levels = m_MyTreeLevel[node];
    for (int lv = beginLv; lv <= endLv; ++lv) {
        // A level that is already there means that two rows overlap or that the table was built
        // before. The stored level wins, and the log names the level and then the node.
        if (HasIndex(levels, lv)) {
            OutLog::LogErrorFormat("{0},{1}", lv, node);
            // Gives up the rest of the row and not just this level: a row from 0 to 2 for a node
            // that already has level 0 adds nothing, not even levels 1 and 2.
            return;
        }
        // A gap is treated more strictly than a repeat: AddRow throws if lv is not the next index,
        // as for a node whose first row begins at 1. The price goes first and the value last. Both
        // are doubles, so swapping the two calls would still compile and would exchange prices and
        // values in the whole table.
        AddRow(levels, lv, {GetVal(node, lv, price), lvUpType, GetVal(node, lv, value)});
    }
}

// Computes a * level * level + b * level + c, for prices and values alike. At level 0 only c
// remains, so a value curve with c = 0 starts from nothing. UT107 with {0, 120, 360} gives 360,
// 480 and 600; UT206 with {7, 145, 0} gives 0, 152 and then 28 + 290 = 318. The node matters only
// when it is Empty, which gives 0 whatever the curve. Doubles are exact for whole numbers only up
// to about 9e15, so do not compare the larger prices for equality with hand-made sums.
double MyTreeLevelConfig::GetVal(EffectType node, int level, Curve curve) {
    return node == Empty ? 0 : curve.c + ((curve.a * level) * level + curve.b * level);
}

// Gives null for a node without rows, for a negative level and for one above GetMaxLevel. Code
// that asks for the level after the current one therefore gets null and a log line at the top
// level. The result points into the node's list, so it stays valid only while no level is added to
// that node.
const MyTreeLevelInfo* MyTreeLevelConfig::GetMyTreeLevel(EffectType node, int level) const {
    // FindRow has already logged an unknown node, so the null below is passed on without a second
    // line.
    const auto* levels = FindRow(m_MyTreeLevel, node, "effectType:");
    if (!levels)
        return nullptr;
    // The index is tested here and not through the FindRow for lists, which would log the level
    // alone; the line below names the node as well.
    if (HasIndex(*levels, level))
        return &(*levels)[level];
    OutLog::LogErrorFormat("effectType:{0},level:{1}", node, level);
    return nullptr;
}

// Levels count from 0, so this is the last index and not the number of levels: UT297 has thirteen
// levels and gives 12. A node without rows is logged and gives 0, so the result alone does not
// show that the node exists.
int MyTreeLevelConfig::GetMaxLevel(EffectType node) const {
    const auto* levels = FindRow(m_MyTreeLevel, node, "effectType:");
    return levels ? LastLevel(*levels) : 0;
}

} // namespace velmora
