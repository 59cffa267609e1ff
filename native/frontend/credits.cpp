#include "frontend/credits.h"

#include "frontend/game_assets.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"

namespace {

constexpr int32_t kCreditsText = 1, kOk = 99;

}  // namespace

char g_embeddedCreditsText[kCreditsTextBytes] =
    "SALTMARROW\n"
    "A game of trade and plunder under sail\n"
    "Design and rules: Orla Penhaligon\n"
    "Programming: Tamsin Greaves, Jory Carne\n"
    "Ships and sea: Wilf Trevenna\n"
    "Towns, maps and pictures: Kitto Rowse, Elowen Mabe\n"
    "Music and sound: Bryok Nance\n"
    "Voices of the advisers: Merryn Hocking\n"
    "Writing: Senara Tregear\n"
    "Testing: the crew of the Lantern Room\n"
    "With thanks to every captain who sailed the early builds\n"
    "and to the harbour masters who kept the lights burning.\n"
    "Fair winds, and mind the reefs.";

const char* const kCreditsActiveText[kCreditsNameCount] = {"Orla",   "Tamsin", "Jory",   "Wilf",  "Kitto",
                                                           "Elowen", "Bryok",  "Merryn", "Senara"};
const char* const kCreditsHoverText[kCreditsNameCount] = {
    "---Orla---",   "Tamsin\n\"the Compass\"", "---Jory---",   "Wilf\n\"Old Keel\"", "---Kitto---",
    "---Elowen---", "Bryok\n\"the Fiddler\"",  "---Merryn---", "Senara\n\"Inkwell\""};

void HandleStartupCreditsEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    if (OriginalControlNode* text = FindOriginalRootControl(event->root, kCreditsText)) {
      text->value = OriginalPayloadOf(g_embeddedCreditsText);
      text->flags |= kControlTextBuffer;
    }
    SetOriginalControlTextById(event->root, kOk, "OK", 0);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr || event->control->id != kOk) return;
  PlayOriginalStartupClick();
  SwitchOriginalStartupPanel(g_mainMenuUiRoot);
}

void InitializeCreditsView(void*) {
  g_updateViewCallback = NoOpCallback;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_teardownViewCallback = TeardownCreditsView;
  g_activeViewId = kViewCredits;
  g_activeSimState = 0;
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  g_creditsSprites = LoadSpriteBundle(kCreditsSpritesPath, 1);
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kCreditsLayoutPath, &size);
  if (layout != nullptr) {
    g_creditsViewRoot =
        CreateOriginalControlTree(layout, "Credits", HandleCreditsEvent, g_creditsSprites, &g_creditsViewRoot);
    ActivateOriginalControlRoot(g_creditsViewRoot, kPlaceLayout);
  }
  g_tooltipFontStyle = 1;
  OriginalPrepareViewPresentation();
  ReadOriginalPaletteFile(kCreditsPalettePath, g_targetPalette);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  if (layout != nullptr) OriginalFree(layout);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFading, __ATOMIC_ACQ_REL);
}

void TeardownCreditsView(void*) { CloseOriginalControlRoot(g_creditsViewRoot); }

void HandleCreditsEvent(OriginalControlEvent* event) {
  const char* const* texts = event->code == kUiEventEnter     ? kCreditsActiveText
                             : event->code == kUiEventPressed ? kCreditsHoverText
                                                              : nullptr;
  if (texts == nullptr || event->control == nullptr) return;
  int32_t id = event->control->id;
  if (id < 1 || id > static_cast<int32_t>(kCreditsNameCount)) return;
  PublishOriginalControlText(texts[id - 1], 0, OriginalPayloadOf(event->control), g_tooltipFontStyle);
}
