// The governor's texts, loaded at start-up. The governor's audience reads
// them; until it is built no text is loaded and every reply reads empty.
#pragma once

#include <cstdint>

// Replies by kind: lines of 512 bytes, kind k at byte k x 1024.
constexpr uint32_t kGovernorReplyKinds = 12;
constexpr uint32_t kGovernorReplyStride = 1024;
constexpr uint32_t kGovernorReplyLineBytes = 512;

void LoadOriginalGovernorText();
// The reply of a kind; empty for a kind outside the table (it comes from
// saved data).
const char* OriginalGovernorReplyText(uint32_t kind);
