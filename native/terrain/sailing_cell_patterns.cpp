// The ring patterns of the transition tiles, in ring order (see
// sailing_cells.h). Two-value atlases: the tile row of each pattern of the
// first value P and the second value Q. Three-value atlases: the tile of
// each pattern of G, H and I, * matching any value.
#include "terrain/sailing_cells.h"

// row, pattern
const SailingTwoValuePattern kSailingTwoValuePatterns[kSailingTwoValuePatternCount] = {
    {0, "PPPPPPPP"}, {1, "QQQQQQQQ"}, {2, "QQPPQQQQ"}, {3, "QQQQPPQQ"},
    {4, "PPQQQQQQ"}, {5, "QQQQQQPP"}, {6, "PPPPQQQQ"}, {7, "QQQQPPPP"},
    {8, "QQQPPQQQ"}, {9, "PQQQQQQP"}, {10, "QQQQQPPQ"}, {11, "QPPQQQQQ"},
    {12, "QPPPPQQQ"}, {13, "QQQPPPPQ"}, {14, "PPPQQQQP"}, {15, "PQQQQPPP"},
    {16, "PPPPPPQQ"}, {17, "QQPPPPPP"}, {18, "PPPPQQPP"}, {19, "PPQQPPPP"},
    {20, "PPQQQQPP"}, {21, "QQPPPPQQ"}, {22, "QQQQPPPQ"}, {23, "QPPPQQQQ"},
    {24, "PQPPPPPP"}, {25, "PPPPPPQP"}, {26, "PQQQQQPP"}, {27, "PPQQQQQP"},
    {28, "PPQQQPPP"}, {29, "PPPQQQPP"}, {30, "PPPQQPPP"}, {31, "QPPPPPPQ"},
    {32, "PPPPPQQP"}, {33, "PQQPPPPP"}, {34, "QQQPPPQQ"}, {35, "QQPPPQQQ"},
    {36, "QQQQQPPP"}, {37, "PPPQQQQQ"}, {38, "QQPPPPPQ"}, {39, "QPPPPPQQ"},
    {40, "PPPPQQQP"}, {41, "PQQQPPPP"}, {42, "PPPPPQQQ"}, {43, "QQQPPPPP"},
    {44, "QQPQQQQQ"}, {45, "QQQQQPQQ"}, {46, "QPQQQQQQ"}, {47, "QQQQQQPQ"},
    {48, "QQPPQQPP"}, {49, "PPQQPPQQ"}, {50, "PPPPPPPQ"}, {51, "QPPPPPPP"},
    {52, "PPPPQPPP"}, {53, "PPPQPPPP"}, {54, "QQQQQQQP"}, {55, "PQQQQQQQ"},
    {56, "QQQQPQQQ"}, {57, "QQQPQQQQ"}, {66, "PPQPPPPP"}, {67, "PPPPPQPP"},
};

// column, row, pattern
const SailingThreeValuePattern kSailingThreeValuePatterns[kSailingThreeValuePatternCount] = {
    {7, 6, "HHGGI*II"}, {8, 6, "GGHHI*II"},
    {7, 7, "IIIIHHGG"}, {8, 7, "IIIIGGHH"},
    {7, 12, "IHHGGIII"}, {8, 12, "IGGHHIII"},
    {7, 13, "IIIGGHHI"}, {8, 13, "IIIHHGGI"},
    {7, 14, "HGGIIIIH"}, {8, 14, "GHHIIIIG"},
    {7, 15, "GIIIIHHG"}, {8, 15, "HIIIIGGH"},
    {7, 20, "GGIIIIHH"}, {8, 20, "HHIIIIGG"},
    {7, 21, "IIHHGGII"}, {8, 21, "IIGGHHII"},
};
