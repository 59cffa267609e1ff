// The retirement options (resume the career or retire, over a preview of
// the hall of fame with the running career entered) and the four
// retirement screens chosen by fame.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// Level 1 below this fame, 2 below the next, 3 below the last, else 4.
constexpr uint32_t kRetireLevelFame[3] = {10000, 25000, 40000};
// Controls of the options window.
constexpr int32_t kRetireQuestionControl = 2;
constexpr int32_t kRetireResumeControl = 5;
constexpr int32_t kRetireRetireControl = 6;
// The end code of the running career in the preview: an empty "End" cell.
constexpr uint32_t kRetirePreviewEndCode = 3;

// 1 to 4 by the player's fame.
uint32_t OriginalRetirementLevel();
// The slot of the level window of the player's fame.
OriginalUiRoot** OriginalRetirementLevelSlot();
// Opens the level window of the player's fame at its layout position.
void SelectOriginalRetirementRoot();
// Opens the retirement options at their layout position.
void OpenOriginalRetirementOptions();
void HandleOriginalRetirementOptions(OriginalControlEvent* event);
void HandleOriginalRetirementLevel1(OriginalControlEvent* event);
void HandleOriginalRetirementLevel2(OriginalControlEvent* event);
void HandleOriginalRetirementLevel3(OriginalControlEvent* event);
void HandleOriginalRetirementLevel4(OriginalControlEvent* event);
// Resume: the fleet rebuilt (unless the trial let it be kept), the outcome
// and the trial reason reset, the options closed and the front port
// requested, fading toward the current target palette.
void ResumeOriginalCareer();
