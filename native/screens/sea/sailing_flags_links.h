// What the sailing view needs of the signal flags and navigation markers
// until their module lands: the five flag records and seven navigation
// records, the fields the view reads and writes by their names, and the
// marker operations, which place no marker yet.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr uint32_t kSailingFlagRecordCount = 5;
constexpr uint32_t kSailingNavigationRecordCount = 7;
constexpr uint32_t kArrivalCompassRecord = 5;
constexpr uint32_t kHeadingMarkerRecord = 6;

struct SailingNavigationRecord {
  uint32_t distance;
  uint8_t shownHeading;
  uint8_t targetHeading;
  uint32_t target;
  OriginalControlNode* control;
  char text[128];
};

extern OriginalSailingFlagRecord g_sailingFlagRecords[kSailingFlagRecordCount];
extern SailingNavigationRecord g_navigationRecords[kSailingNavigationRecordCount];

// The flag record's fields by name.
inline void*& FlagBannerFrame(OriginalSailingFlagRecord& r) { return r.f0; }
inline AnimationInstance& FlagAnimation(OriginalSailingFlagRecord& r) { return r.animation; }
inline int32_t& FlagWord(OriginalSailingFlagRecord& r, int i) { return reinterpret_cast<int32_t&>(r.f24[i]); }
inline int32_t& FlagBannerWidth(OriginalSailingFlagRecord& r) { return FlagWord(r, 0); }
inline int32_t& FlagRaiseHeight(OriginalSailingFlagRecord& r) { return FlagWord(r, 1); }
inline int32_t& FlagOwnerEntity(OriginalSailingFlagRecord& r) { return FlagWord(r, 2); }
inline int32_t& FlagScrollOffset(OriginalSailingFlagRecord& r) { return FlagWord(r, 3); }
inline int32_t& FlagPendingAnimation(OriginalSailingFlagRecord& r) { return FlagWord(r, 4); }
inline int32_t& FlagCurrentAnimation(OriginalSailingFlagRecord& r) { return FlagWord(r, 5); }
inline uint8_t& FlagSoundVolume(OriginalSailingFlagRecord& r) { return r.f56; }
inline void*& FlagSoundVoice(OriginalSailingFlagRecord& r) { return r.f60[0]; }
inline void*& FlagSoundTable(OriginalSailingFlagRecord& r) { return r.f60[1]; }
inline int32_t& FlagSoundEntry(OriginalSailingFlagRecord& r) { return reinterpret_cast<int32_t&>(r.f68); }

// The flag sound's owned voice: audio is off, so nothing plays yet.
void UpdateOriginalSailingFlagSound(OriginalSailingFlagRecord& record);
void ReleaseOriginalSailingFlagSound(OriginalSailingFlagRecord& record);

// Recomputes the four nearest towns and the closest fleet; nothing yet.
void RefreshOriginalSailingNavigationTargets();
// Appends the seven markers to the client area; 0 (none made) yet.
int CreateOriginalSailingNavigationControls();
// Places the markers around the sea area; nothing yet.
void UpdateOriginalSailingNavigationMarkers();
// Marks the map and harbour buttons advised or not; nothing yet.
void RefreshOriginalSailingArrivalControls();
