// The saved-game writer's steps: the numbering of entities and action nodes
// for a save, the references a stored record holds in place of addresses,
// and the blocks in file order (saved_game_format.h).
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;
struct OriginalAnimationDescriptor;

// Numbers the entities of the active ring, then of the inactive ring, from
// 0 (class 8 included), and the action nodes under each entity's root.
void AssignOriginalEntitySaveIndices();
// Numbers the nodes under the root with g_saveIndexCounter, children
// before their parents.
void NumberOriginalEntityNodesForSave(OriginalEntityActionNode* root);
// Block 7's record of one entity: its size, the record with its references
// replaced, the class's extras.
void SerializeOriginalEntityRecordByClass(int descriptor, OriginalEntity* entity);
// Block 8's sibling run from first, count nodes, each followed by its
// children.
void SerializeOriginalGameEntityRecords(int descriptor, OriginalEntityActionNode* first, uint32_t count);
// A blob: the i32 length and the bytes; a null buffer is the length 0, a
// length of 0 the buffer's allocation size.
void WriteOriginalSaveLengthPrefixedBlob(int descriptor, const void* buffer, uint32_t length);
// The frame's position in the frames of the loaded sprite entry that holds
// it; -1 for none.
int32_t FindOriginalSpriteFrameIndexInBundles(const void* frame);
// The position of the first row of the table whose slot holds the bundle,
// up to the row without a slot; -1 for none.
int32_t FindOriginalListNodeIndex(const OriginalAnimationDescriptor* table, const AnimationBundle* bundle);
// Block 20: the mission record's saved ranges with its two entity
// references as save indices.
void WriteOriginalSaveRecordFields(const OriginalMissionRecord* mission, int descriptor);
// The counters at 4, 8 and 12 of a mission record set to 0.
void ResetOriginalSaveCounterFields(uint8_t* mission);

// The table of animation descriptors whose positions stand for bundles in a
// saved game (the battle view's people table, set at start-up).
void SetOriginalSaveAnimationDescriptors(const OriginalAnimationDescriptor* table);

// Shared by the writer's files and the reader's.
// The record in its file form, packed by the class's converter; its size,
// 0 for a class that is never saved.
uint32_t PackOriginalSavedEntity(OriginalEntity* entity, uint8_t* out);
// The entity's save index for a 32-bit link: -1 for none or a released one.
int32_t OriginalSaveEntityIndex(uint32_t link);
// The animation node's index word, -1 for none.
int32_t OriginalSaveAnimationNodeIndex(uint32_t link);
// An animation instance (raw, as packed) stored at out as its direction and
// step indices; the step is a sprite frame's position when its flags say so.
void StoreOriginalSaveAnimationPair(uint8_t* out, const uint8_t* raw);
// The bundle's position in the descriptor table, -1 for none.
int32_t OriginalSaveAnimationDescriptorIndex(const AnimationBundle* bundle);
// The action node's number, -1 for none.
int32_t OriginalSaveActionNodeIndex(uint32_t link);
// Walks the active ring and then the inactive ring.
void ForEachOriginalSavedEntity(void (*visit)(OriginalEntity* entity, void* context), void* context);
void WriteOriginalSaveTag(int descriptor);
// Writes the file-form bytes of an image range.
void WriteOriginalSaveImageRange(int descriptor, uint32_t start, uint32_t length);
uint32_t ReadSaveWord(const uint8_t* at);
void StoreSaveWord(uint8_t* at, uint32_t value);

// The blocks after the action trees (save_writer_blocks.cpp), with the
// ticker's messages packed before the header counted them; 0 when the save
// must fail.
void WriteOriginalSaveLeadingBlocks(int descriptor);
int WriteOriginalSaveTrailingBlocks(int descriptor, const uint8_t* messages, uint32_t messageCount);
