#include "town/town_buildings.h"

// The display name of each building and decoration kind, four a row.
const char* const g_buildingKindNames[kBuildingKindNameCount] = {
    "Barn", "Barracks", "Shack", "Shack",  // 0
    "Shack", "Church", "Magazine", "Prison",  // 4
    "Farm House", "Governor", "Drying Yard", "Signal Tower",  // 8
    "Town House", "Town House", "Town House", "Tavern",  // 12
    "Treasury", "Mule Mill", "Farm Hut", "Timber Store",  // 16
    "Shipwright", "Water Mill", "Cotton Crop", "Cane Crop",  // 20
    "Tobacco Crop", "Cocoa Crop", "Salt Pile", "( DO NOT USE )Com Wall Parts",  // 24
    "( DO NOT USE )Turret", "( DO NOT USE )45 Turret Wall", "Trees", "Trees",  // 28
    "Trees", "Trees", "Stables", "Town House",  // 32
    "Windmill", "Dock", "Dock", "Warehouse",  // 36
    "Anchor", "Broken Boat", "Crate", "Cart",  // 40
    "Bricks", "Wall", "Wall", "Wall",  // 44
    "Turret", "Wall", "Wall", "Wall",  // 48
    "Wall", "Wall", "Wall", "Wall",  // 52
    "Crates", "Gallows", "Goods Barrels", "Goods Barrel",  // 56
    "Plow", "Ladder", "Log Pile", "Log",  // 60
    "Table", "Powder Barrel", "Puddle", "Stocks",  // 64
    "Tools", "Market Stall", "Lobster Pot", "Lobster Pots",  // 68
    "Wall", "Flag Pole", "Dock", "Dock",  // 72
    "Dock", "Dock", "Dock", "Dock End",  // 76
    "Dock", "Dock", "Dock", "Dock End",  // 80
    "Dock End", "Dock End", "Dock End", "Treasury",  // 84
    "Treasury", "Treasure Chest", "Gallows", "Gibbet",  // 88
    "Lake", "Crate", "Pond", "Pool",  // 92
    "Rowing Boat", "Statue", "Statue", "Statue",  // 96
    "Gate", "Wall", "Well", "Shipwreck",  // 100
    "Rock", "Rock", "Rock", "Rock",  // 104
    "Rock", "Rock", "Rock", "Rock",  // 108
    "Rock", "Rock", "Rock", "Rock",  // 112
    "Rock", "Rock", "Rock", "Rock",  // 116
    "Rock", "Rock", "Rock", "Rock",  // 120
    "Bush", "Bush", "Bush", "Bush",  // 124
    "Bush", "Bush", "Bush", "Bush",  // 128
    "Bush", "Bush", "Bush", "Bush",  // 132
    "Hedge", "DeadTree", "DeadTree", "DeadTree",  // 136
    "Tree", "Tree", "Tree", "Tree",  // 140
    "Tree", "Tree", "Tree", "Tree",  // 144
    "Tree", "Tree", "Tree", "Tree",  // 148
    "Tree", "Tree", "Tree", "Tree",  // 152
    "Tree", "Tree", "Tree", "Tree",  // 156
    "Tree", "Broken Cart", "Bridge", "Bridge",  // 160
    "Bridge", "Bridge", "Bridge", "Bridge",  // 164
    "Bridge", "Bridge", "Bridge", "Bridge",  // 168
    "Bridge", "Bridge", "Bridge", "Bridge",  // 172
    "Bridge", "Bridge", "Bridge", nullptr,  // 176
};
