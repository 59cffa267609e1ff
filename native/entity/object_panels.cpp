#include "entity/object_panels.h"

#include <cstring>

#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "platform/lockstep.h"
#include "shell/image_vars.h"

namespace {

constexpr int kPanelCapacity = 128;

const char* const kTemplateNames[] = {
    "ActionContainer",
    "LootBuildingContainer",
    "LootBuildingContainer",
    "ShipOptionsContainer",
    "SearchContainer",
    "TransferContainer",
    "SearchContainer",
    "SearchContainer",
    "ShipMessageContainer",
    "ShipMessageContainer",
    "SearchContainer",
    "FriendlyShipTransferContainer",
    "FriendlyShipOptionsContainer",
    "SearchContainer",
    "LootBuildingContainer",
};
constexpr uint32_t kTemplateCount = sizeof kTemplateNames / sizeof kTemplateNames[0];

// What a panel root carries beside its controls: the toolkit's node has no
// room for it, so it is kept here, one entry per live panel.
struct PanelRecord {
  OriginalControlNode* root;
  OriginalEntity* owner;
  OriginalObjectUiCallback callback;
  uint32_t value;
  uint32_t templateId;
};
PanelRecord g_objectUiPanels[kPanelCapacity];

CRITICAL_SECTION* Lock() { return reinterpret_cast<CRITICAL_SECTION*>(g_objectUiCriticalSection); }

// The record of a panel root; null finds a free record.
PanelRecord* RecordOf(const OriginalControlNode* root) {
  for (PanelRecord& record : g_objectUiPanels)
    if (record.root == root) return &record;
  return nullptr;
}

OriginalUiRoot* TemplateRoot(uint32_t templateId) {
  const char* name = OriginalObjectUiTemplateName(templateId);
  if (name == nullptr) return nullptr;
  for (OriginalUiRoot* r = g_uiRootListHead; r != nullptr; r = r->next) {
    if (std::strncmp(r->name, name, sizeof r->name) == 0) return r;
    if (r->next == g_uiRootListHead) break;
  }
  return nullptr;
}

bool HostHolds(const OriginalControlNode* host, const OriginalControlNode* root) {
  const OriginalControlNode* c = host->firstChild;
  for (int32_t i = 0; c != nullptr && i < host->childCount; ++i, c = c->next)
    if (c == root) return true;
  return false;
}

// Whether a live UI root's host control still holds the panel. A view's
// teardown destroys its roots with their panels; nothing here may then read
// through a record, or a ship's slot, that names one.
bool HeldByLiveHost(const OriginalControlNode* root) {
  OriginalUiRoot* r = g_uiRootListHead;
  for (int guard = 0; r != nullptr && guard < 4096; ++guard) {
    OriginalControlNode* host = FindOriginalControl(r->firstNode, r->nodeCount, kObjectUiHostId, 1);
    if (host != nullptr && HostHolds(host, root)) return true;
    r = r->next;
    if (r == g_uiRootListHead) break;
  }
  return false;
}

void ForgetLostPanels() {
  for (PanelRecord& record : g_objectUiPanels)
    if (record.root != nullptr && !HeldByLiveHost(record.root)) record = PanelRecord{};
}

bool Holds(const OriginalControlNode* node, const void* wanted) {
  const OriginalControlNode* c = node->firstChild;
  for (int32_t i = 0; c != nullptr && i < node->childCount; ++i, c = c->next)
    if (c == wanted || Holds(c, wanted)) return true;
  return false;
}

// The root of the live panel that the pointer (its root or any of its
// controls) belongs to; null for anything else, which is never read.
OriginalControlNode* PanelRoot(const void* panel) {
  if (panel == nullptr) return nullptr;
  ForgetLostPanels();
  for (PanelRecord& record : g_objectUiPanels)
    if (record.root != nullptr && (record.root == panel || Holds(record.root, panel))) return record.root;
  return nullptr;
}

OriginalControlNode* HostControl() {
  if (g_currentUiRoot == nullptr) return nullptr;
  return FindOriginalControl(g_currentUiRoot->firstNode, g_currentUiRoot->nodeCount, kObjectUiHostId, 1);
}

void CopyControl(OriginalControlNode* panel, const OriginalControlNode* from, uint32_t value) {
  OriginalControlNode* node = CloneOriginalChildNode(panel, from);
  if (node == nullptr) return;
  std::memcpy(node->visualKinds, from->visualKinds, sizeof node->visualKinds);
  if (from->visualKinds[0] == 6) SetControlVisualPayloadAllStates(node, value);
  node->id = from->id + kObjectUiRootId;
}

// The panel's rectangle over its owner, centred on its screen point and
// lifted by the height of its picture (halved for buildings), in the
// parent-relative form of the toolkit.
void PositionPanel(const PanelRecord& record) {
  OriginalControlNode* root = record.root;
  int32_t width = root->right - root->left, height = root->bottom - root->top;
  RECT own{}, parent{};
  if (ResolveOriginalControlRectangle(root, &own)) {
    width = own.right - own.left;
    height = own.bottom - own.top;
  }
  ResolveOriginalControlRectangle(static_cast<OriginalControlNode*>(root->parent), &parent);
  int32_t sx = 0, sy = 0;
  WorldToScreen(static_cast<int32_t>(record.owner->x), static_cast<int32_t>(record.owner->y), &sx, &sy);
  sx -= width >> 1;
  sy -= height >> 1;
  (void)kShipClass;
  auto place = [](int32_t at, int32_t low, int32_t high) { return at >= low ? at - low + 1 : at - high; };
  root->left = place(sx, parent.left, parent.right);
  root->top = place(sy, parent.top, parent.bottom);
  root->right = place(sx + width, parent.left, parent.right);
  root->bottom = place(sy + height, parent.top, parent.bottom);
}

void RunCallback(const PanelRecord& record, bool stopEarly, int* ended) {
  if (record.callback == nullptr) return;
  for (OriginalControlNode* c = record.root->firstChild; c != nullptr;) {
    if (record.callback(record.owner, c) != 0 && stopEarly) {
      *ended = 1;
      return;
    }
    c = c->next;
    if (c == record.root->firstChild) break;
  }
}

}  // namespace

const char* OriginalObjectUiTemplateName(uint32_t templateId) {
  return templateId < kTemplateCount ? kTemplateNames[templateId] : nullptr;
}

int CreateOriginalObjectUi(OriginalEntity* owner, uint32_t templateId, void** panelSlot,
                           OriginalObjectUiCallback callback, uint32_t value) {
  OriginalControlNode* host = HostControl();
  if (host == nullptr || templateId == kObjectUiNone || owner == nullptr || panelSlot == nullptr) return 0;
  ForgetLostPanels();
  PanelRecord* free = RecordOf(nullptr);
  if (free == nullptr) return 0;
  OriginalControlNode* root = AppendOriginalChildNode(host);
  if (root == nullptr) return 0;
  EnterCriticalSection(Lock());
  *free = PanelRecord{root, owner, callback, value, templateId};
  root->flags = kObjectUiRootFlags;
  root->id = kObjectUiRootId;
  root->value = value;
  OriginalUiRoot* from = TemplateRoot(templateId);
  OriginalControlNode* client = from != nullptr ? FindOriginalRootClient(from) : nullptr;
  if (from != nullptr) {
    root->left = 0;
    root->top = 0;
    root->right = from->width;
    root->bottom = from->height;
  }
  if (client != nullptr) {
    for (OriginalControlNode* c = client->firstChild; c != nullptr;) {
      if (c->id >= 1 && c->id <= 99) CopyControl(root, c, value);
      c = c->next;
      if (c == client->firstChild) break;
    }
  }
  if (callback != nullptr) callback(owner, root);
  int ignored = 0;
  RunCallback(*free, false, &ignored);
  PositionPanel(*free);
  *panelSlot = root;
  LeaveCriticalSection(Lock());
  return 1;
}

void ReleaseOriginalObjectUi(void** panelSlot) {
  if (panelSlot == nullptr || *panelSlot == nullptr) return;
  EnterCriticalSection(Lock());
  OriginalControlNode* root = PanelRoot(*panelSlot);
  if (root != nullptr) {
    *RecordOf(root) = PanelRecord{};
    DestroyOriginalControlNode(root);
  }
  *panelSlot = nullptr;
  LeaveCriticalSection(Lock());
}

uint32_t GetOriginalObjectUiTemplateIndex(const void* panel) {
  if (panel == nullptr) return kObjectUiNone;
  EnterCriticalSection(Lock());
  OriginalControlNode* root = PanelRoot(panel);
  const PanelRecord* record = root != nullptr ? RecordOf(root) : nullptr;
  uint32_t id = record != nullptr ? record->templateId : kObjectUiNone;
  LeaveCriticalSection(Lock());
  return id;
}

OriginalEntity* OriginalObjectUiOwner(const void* panel) {
  OriginalControlNode* root = PanelRoot(panel);
  const PanelRecord* record = root != nullptr ? RecordOf(root) : nullptr;
  return record != nullptr ? record->owner : nullptr;
}

int UpdateOriginalObjectUi() {
  int ended = 0;
  ForgetLostPanels();
  for (PanelRecord& record : g_objectUiPanels) {
    if (record.root == nullptr) continue;
    PositionPanel(record);
    RunCallback(record, true, &ended);
  }
  return ended;
}
