#include "world/governor_text.h"

#include "world/image_vars.h"

const char* g_governorNationNames[8] = {"English", "French", "Spanish",        "Dutch",
                                        "Danish",  "Your",   "Enemy Pirate's", "Local"};

void LoadOriginalGovernorText() {}

// Mended: a kind past the table would read beyond the texts.
const char* OriginalGovernorReplyText(uint32_t kind) {
  if (kind >= kGovernorReplyKinds) return "";
  return g_governorReplyText + kind * kGovernorReplyStride;
}
