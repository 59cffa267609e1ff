#include "hires/shadow_font_spacing.h"

ShadowFontSpacing* g_gameplayFontSpacing = nullptr;
thread_local OriginalUiRoot* t_fontUiRoot = nullptr;
