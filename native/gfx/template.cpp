#include "gfx/template.h"

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root.h"

namespace {

const OriginalSpriteFrame* FramesOf(const OriginalSpriteEntry& entry) {
  return static_cast<const OriginalSpriteFrame*>(entry.frames);
}

// The new payload for one slot, or 0 when the new bundle lacks the piece.
bool RebindSlot(uint8_t* kind, uint32_t* payload, const SpriteBundle* from, const SpriteBundle* to) {
  for (uint32_t i = 0; i < from->entryCount; ++i) {
    const OriginalSpriteEntry& old = from->entries[i];
    const OriginalSpriteEntry* fresh = i < to->entryCount ? &to->entries[i] : nullptr;
    if (*kind == kVisualSpriteEntry && *payload == OriginalPayloadOf(&old)) {
      *payload = fresh != nullptr ? OriginalPayloadOf(fresh) : 0;
      return true;
    }
    if (*kind != kVisualSpriteFrame && *kind != kVisualSilhouette) continue;
    const OriginalSpriteFrame* frames = FramesOf(old);
    for (uint32_t j = 0; frames != nullptr && j < old.frameCount; ++j) {
      if (*payload != OriginalPayloadOf(&frames[j])) continue;
      // A bundle short of this entry or frame: the slot shows nothing.
      bool present = fresh != nullptr && FramesOf(*fresh) != nullptr && j < fresh->frameCount;
      *payload = present ? OriginalPayloadOf(&FramesOf(*fresh)[j]) : 0;
      return true;
    }
  }
  return false;
}

void RebindNode(OriginalControlNode* node, const SpriteBundle* from, const SpriteBundle* to) {
  for (int slot = 0; slot < 4; ++slot) {
    uint8_t* kind = &node->visualKinds[slot];
    uint32_t* payload = &node->visualPayloads[slot];
    if (RebindSlot(kind, payload, from, to) && *payload == 0) *kind = kVisualNone;
  }
}

}  // namespace

void RebindOriginalTemplateVisuals(OriginalControlNode* first, int32_t count, const SpriteBundle* oldBundle,
                                   const SpriteBundle* newBundle) {
  if (oldBundle == nullptr || newBundle == nullptr) return;
  OriginalControlNode* node = first;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->next) {
    RebindOriginalTemplateVisuals(node->firstChild, node->childCount, oldBundle, newBundle);
    RebindNode(node, oldBundle, newBundle);
  }
}

int ReplaceOriginalTemplateSprites(const char* path) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return 0;
  SpriteBundle* bundle = LoadSpriteBundle(path, 1);
  if (bundle == nullptr) return 0;
  SpriteBundle* old = context->templateSprites;
  if (old != nullptr) {
    OriginalUiRoot* root = g_uiRootListHead;
    for (int32_t i = 0; root != nullptr && i < g_uiRootListCount; ++i, root = root->next)
      RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, old, bundle);
    ReleaseSpriteBundle(old);
  }
  context->templateSprites = bundle;
  context->templateFrameEntry = bundle->entryCount > 0 ? &bundle->entries[0] : nullptr;
  context->templateTileEntry = bundle->entryCount > 1 ? &bundle->entries[1] : nullptr;
  return 1;
}

void ApplyOriginalNamedControlTemplate(OriginalControlNode* node, const char* name) {
  DirectDrawContext* context = g_uiRenderContext;
  if (node == nullptr || context == nullptr || context->customControlsLayout == nullptr) return;
  OriginalUiRoot* temporary =
      CreateOriginalControlTree(context->customControlsLayout, name, nullptr, context->templateSprites, nullptr);
  if (temporary == nullptr) return;
  OriginalControlNode* client = FindOriginalRootClient(temporary);
  if (client != nullptr) {
    while (node->firstChild != nullptr) DestroyOriginalControlNode(node->firstChild->prev);
    node->firstChild = client->firstChild;
    node->childCount = client->childCount;
    client->firstChild = nullptr;
    client->childCount = 0;
    node->flags |= kControlContainer;
    OriginalControlNode* child = node->firstChild;
    for (int32_t i = 0; child != nullptr && i < node->childCount; ++i, child = child->next) {
      child->parent = node;
    }
  }
  for (OriginalControlNode* stray;
       (stray = FindOriginalControl(node->firstChild, node->childCount, kControlIdClient, 1)) != nullptr;)
    DestroyOriginalControlNode(stray);
  DestroyOriginalControlRoot(temporary);
}
