// The sailing screen's two sets of controls with records of their own: the
// five signal flags (national flag and signal of the selected fleet and of
// the player, and the bare banner), saved with the game as block 25, and the
// seven navigation markers on the rim of the sea area (four nearest towns,
// the closest fleet, the arrival compass, the heading).
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"

// Flag records by role; record i belongs to control 9 + i.
constexpr int32_t kFlagRecordCount = 5;
constexpr int32_t kFirstFlagControl = 9;
constexpr int32_t kOtherNationFlagRecord = 0;
constexpr int32_t kOtherSignalFlagRecord = 1;
constexpr int32_t kNationalFlagRecord = 2;
constexpr int32_t kSignalFlagRecord = 3;
constexpr int32_t kBannerOnlyRecord = 4;
// pendingAnimation: nothing pending, or lower the flag.
constexpr int32_t kFlagNothingPending = -1;
constexpr int32_t kFlagLower = -2;
constexpr int32_t kFlagNone = -1;
constexpr int32_t kFlagFullHeight = 50;
constexpr int32_t kFlagRaiseStep = 2;
// Block 25: the five records' file forms one after another.
constexpr uint32_t kSailingFlagBlockSize = kFileSize_OriginalSailingFlagRecord * kFlagRecordCount;

// Navigation records and their marker controls 200 to 206.
constexpr int32_t kNavigationRecordCount = 7;
constexpr int32_t kTownMarkerCount = 4;
constexpr int32_t kFleetMarkerRecord = 4;
constexpr int32_t kArrivalCompassRecord = 5;
constexpr int32_t kHeadingMarkerRecord = 6;
constexpr int32_t kFirstMarkerControl = 200;
constexpr int32_t kClientAreaId = -19;
constexpr int32_t kSeaAreaControl = 50;
// Towns this close get no marker; the closest
// fleet lies strictly between the two fleet bounds.
constexpr uint32_t kTownMarkerMinimum = 573440;
constexpr uint32_t kFleetMarkerNearest = 614400;
constexpr uint32_t kFleetMarkerFarthest = 2457600;
constexpr uint32_t kNoFleetDistance = 2147483647;

// The draw callback of flag controls 9 to 13: banner, pole and flag, and one
// step of the record's raise, lower, scroll and sound.
void DrawOriginalSailingFlagControl(OriginalControlNode* control, const RECT* clip, const RECT* rect);
// The flag sound's volume at a hoist: height x 5 - 5 (low byte), 0 when down.
uint8_t OriginalFlagSoundVolume(int32_t raiseHeight);

// Block 25: writes the five records' 1,000 bytes; reads them back (0 for a
// null or short block, else 1).
void SaveOriginalSailingFlagRecords(uint8_t* out);
int RestoreOriginalSailingFlagRecords(const uint8_t* in, uint32_t length);
// After a saved game's records are restored, each flag's instance holding
// its stored direction and step: -1 in either leaves the flag without an
// animation and without a sound; otherwise the flag animation at that
// direction and step, and its looping sound from the flag table again.
void SelectOriginalSavedSailingFlagAnimations();

// Recomputes the four nearest towns and the closest fleet (records 0 to 4).
void RefreshOriginalSailingNavigationTargets();
// Appends the seven marker controls to the client area; 0 without one.
int CreateOriginalSailingNavigationControls();
// Places the seven markers around the sea area.
void UpdateOriginalSailingNavigationMarkers();
// The next shown bearing: one step toward the wanted one.
uint8_t TurnOriginalMarkerHeading(uint8_t shown, uint8_t target);
