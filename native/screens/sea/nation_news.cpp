// The five nations' dated news from Europe: a text and a period {start
// month, start year, end month, end year} per item, in list order; the rest
// of each 120-period table stays zero, year 0, which the calendar never
// reaches. The
// fixed texts of the information page, the nations' names and the relation
// phrases live here too.
#include <cstdint>
#include <iterator>

#include "screens/sea/image_vars.h"
#include "screens/sea/info_popup.h"

const char* g_nation0EventTexts[28] = {
    "A new king has been crowned in England.",
    "A harsh winter has frozen the Thames.",
    "Parliament has been dissolved by the king.",
    "A great fire has burned a quarter of an English port.",
    "Plague has broken out in London.",
    "The king quarrels with Parliament over taxes.",
    "Civil War has broken out in England!",
    "The king has been taken prisoner.",
    "England is now ruled without a king.",
    "A Lord Protector now governs England.",
    "The Lord Protector has died.",
    "The monarchy has been restored in England.",
    "A terrible plague has struck London.",
    "A great fire has destroyed much of London.",
    "Storms have wrecked many ships in the Channel.",
    "The English court is troubled by a plot.",
    "The king of England has died; his brother succeeds him.",
    "A rebellion in the west of England has been put down.",
    "The English king has fled to France.",
    "A new king and queen now rule England.",
    "The queen of England has died.",
    "A great storm has struck the south of England.",
    "A new queen has been crowned in England.",
    "England and Scotland have been joined as one kingdom.",
    "A bitter frost has ruined the harvest in England.",
    "The queen of England has died; a new king comes from abroad.",
    "A rising in the north has been defeated.",
    "Speculation has ruined many English families.",
};
const char* og_alias_g_nation1EventTexts[14] = {
    "A new minister now guides the French king.",
    "A long siege of a French port has ended.",
    "Plague has struck the south of France.",
    "Peasants have risen against new taxes in France.",
    "The king of France has died; his young son succeeds him.",
    "Civil disorder has broken out in Paris.",
    "The young king of France now rules in his own name.",
    "A great famine has struck France.",
    "The French court has moved to a new palace.",
    "Protestants are being driven out of France.",
    "A hard winter has killed thousands in France.",
    "A bitter frost has frozen the rivers of France.",
    "Fever has taken the heir to the French throne.",
    "The king of France has died after a long reign.",
};
const char* og_alias_g_nation2EventTexts[6] = {
    "A Spanish treasure fleet has been lost in a storm.",
    "Revolt has broken out in a Spanish province.",
    "Plague has ravaged the south of Spain.",
    "The king of Spain has died; a sickly child succeeds him.",
    "An earthquake has shaken a Spanish city.",
    "The king of Spain has died without an heir.",
};
const char* og_alias_g_nation3EventTexts[8] = {
    "The Dutch have founded a new trading company.",
    "A Dutch fleet has captured a great treasure at sea.",
    "Speculation in flowers has ruined many in Holland.",
    "Holland's independence has been recognised by treaty.",
    "The Dutch stadtholder has died of smallpox.",
    "Floods have broken the dikes in Holland.",
    "A Dutch prince has become king of England.",
    "Storms have flooded the Dutch coast.",
};
const char* og_alias_g_nation4EventTexts[4] = {
    "A great fire has swept through Copenhagen.",
    "The king of Denmark has died after a long reign.",
    "The Danish king now rules as an absolute monarch.",
    "Plague has struck Copenhagen.",
};

uint16_t g_nation0EventDates[480] = {
    // start month, start year, end month, end year
    0, 1625, 11, 1626,
    0, 1627, 2, 1628,
    3, 1629, 2, 1631,
    5, 1632, 8, 1633,
    6, 1636, 9, 1637,
    0, 1638, 11, 1640,
    7, 1642, 4, 1646,
    5, 1646, 11, 1648,
    0, 1649, 11, 1652,
    11, 1653, 8, 1658,
    8, 1658, 4, 1660,
    4, 1660, 11, 1662,
    4, 1665, 11, 1666,
    8, 1666, 5, 1667,
    9, 1668, 3, 1669,
    8, 1678, 11, 1680,
    1, 1685, 10, 1686,
    5, 1685, 11, 1685,
    11, 1688, 5, 1689,
    2, 1689, 11, 1690,
    11, 1694, 11, 1695,
    10, 1703, 5, 1704,
    2, 1702, 11, 1702,
    4, 1707, 11, 1708,
    0, 1709, 8, 1710,
    7, 1714, 11, 1715,
    8, 1715, 4, 1716,
    8, 1716, 11, 1717,
};
uint16_t g_nation1EventDates[480] = {
    // start month, start year, end month, end year
    0, 1625, 11, 1627,
    9, 1628, 5, 1629,
    3, 1630, 2, 1632,
    4, 1637, 1, 1639,
    4, 1643, 11, 1644,
    7, 1648, 2, 1653,
    2, 1661, 11, 1662,
    0, 1662, 8, 1663,
    4, 1682, 11, 1683,
    9, 1685, 11, 1687,
    0, 1693, 8, 1694,
    0, 1709, 5, 1710,
    3, 1711, 2, 1712,
    8, 1715, 11, 1716,
};
uint16_t g_nation2EventDates[480] = {
    // start month, start year, end month, end year
    8, 1631, 7, 1632,
    5, 1640, 11, 1643,
    3, 1647, 11, 1650,
    8, 1665, 11, 1666,
    9, 1680, 8, 1681,
    10, 1700, 11, 1701,
};
// Kept: two Dutch periods beyond the eight texts; they report nothing.
uint16_t g_nation3EventDates[480] = {
    // start month, start year, end month, end year
    5, 1625, 11, 1626,
    8, 1628, 7, 1629,
    1, 1637, 11, 1637,
    0, 1648, 11, 1648,
    10, 1650, 9, 1651,
    2, 1672, 11, 1672,
    1, 1689, 11, 1690,
    11, 1717, 11, 1717,
    5, 1652, 8, 1653,
    9, 1664, 3, 1665,
};
uint16_t g_nation4NewsPeriods[480] = {
    // start month, start year, end month, end year
    4, 1628, 11, 1629,
    1, 1648, 11, 1649,
    9, 1660, 11, 1661,
    5, 1711, 4, 1712,
};

const char* g_infoPopupTextOurInvite =
    "You invite their Captain to your cabin where he tells you the following news from ";
const char* g_infoPopupTextTheirInvite =
    "The Captain invites you to his cabin where he tells you the following news from  ";
const char* g_infoPopupTextEuropeFleet =
    "The fleet has just arrived from Europe, and the captain knows little of local affairs here.You give the fleet a "
    "safe escort into ";
const char* g_infoPopupTextTownInfo =
    "He also tells you information about his fleet's last port of call, which you have added to your ship's map.";
const char* g_nationDisplayNames[kNewsNationCount] = {"England", "France", "Spain", "Holland", "Denmark"};

// entry: 8-13 the plain phrase of levels 0-5, 30-35 the rumoured one, 36-39
// ceasefire, declaration, treaty, threat
const char* g_statusAndRelationPhrasesTable[kRelationPhraseCount] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    " is at war with ",
    " is currently hostile towards ",
    " is maintaining an uneasy truce with ",
    " is at peace with ",
    " has agreed to peaceful trade and mutual assistance with ",
    " now has a firm alliance with ",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    " has hostile intent towards ",
    " has recently made threats against ",
    " lacks faith in it's current peace with ",
    " is confident that it can maintain the peace with ",
    " has an ally in ",
    " is said to be plotting joint fleet actions with ",
    " has ceased the war against ",
    " has declared final and total war in the name of God against the people of ",
    " has signed a treaty of friendship and good accord with the people of ",
    " , it is rumored, will soon begin attacks on ships of ",
};
const char* og_alias_g_diplomacyImprovingText = " is improving diplomatic relations and";
const char* og_alias_g_diplomacyWorseningText = " is allowing it's diplomatic relations to deteriorate and";

NationNewsList OriginalNationNewsList(uint32_t nation) {
  switch (nation) {
    case 0: return {g_nation0EventTexts, std::size(g_nation0EventTexts), g_nation0EventDates};
    case 1: return {og_alias_g_nation1EventTexts, std::size(og_alias_g_nation1EventTexts), g_nation1EventDates};
    case 2: return {og_alias_g_nation2EventTexts, std::size(og_alias_g_nation2EventTexts), g_nation2EventDates};
    case 3: return {og_alias_g_nation3EventTexts, std::size(og_alias_g_nation3EventTexts), g_nation3EventDates};
    default: return {og_alias_g_nation4EventTexts, std::size(og_alias_g_nation4EventTexts), g_nation4NewsPeriods};
  }
}
