#include "hires/classic_draws.h"

namespace {

ShadowClassicDraws g_classicDraws;

}  // namespace

void SetShadowClassicDraws(const ShadowClassicDraws& draws) { g_classicDraws = draws; }

const ShadowClassicDraws& ShadowClassic() { return g_classicDraws; }
