// The saved-game reader's steps (save_reader.cpp, save_reader_blocks.cpp)
// and the entity side of a load (entity_restore.cpp, entity_relink.cpp):
// blocks 6 to 8 back into live entities, their references resolved, and
// their visual state once the saved view is entered. The reader trusts the
// structure the scanner accepted.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;
struct OriginalAnimationDescriptor;

// Blobs: a new zeroed buffer of the stored length into *out (null for
// length 0, or when no memory could be had; the bytes are then skipped).
void ReadOriginalSavedAllocatedBuffer(int descriptor, void** out);
// Zeroes capacity bytes and reads the blob into them; the part of a longer
// blob beyond the capacity is skipped.
void ReadOriginalSavedBufferBounded(int descriptor, void* buffer, uint32_t capacity);
// Reads the blob into a buffer that holds its length; skips it without one.
void ReadOriginalSavedBuffer(int descriptor, void* buffer);
// Block 20 into the mission record in the writer's order; of the word at 40
// only the first two bytes.
void RestoreOriginalEntitySaveFields(OriginalMissionRecord* mission, int descriptor);
// The mission record's two stored save indices (444, then 380) as entities.
void ResolveOriginalSavedEntityReferences(OriginalMissionRecord* mission);
// Reads n bytes; a short read leaves the rest zero.
void ReadOriginalSavedBytes(int descriptor, void* buffer, uint32_t n);
int32_t ReadOriginalSavedI32(int descriptor);
void SkipOriginalSavedBytes(int descriptor, uint32_t n);

// Fills a freshly allocated entity from its stored record (classes 1 to
// 16): the class's converter, then the values the allocation gave back
// (class, ring and class-list links, class bit, byte 139, depth key, the
// words at 148 and 156), and the callbacks from their indices.
void RestoreOriginalSavedEntityImage(OriginalEntity* entity, const uint8_t* record, int32_t updateIndex,
                                     int32_t drawIndex);
// The entity of the active ring with the save index; null for a negative
// index or none.
OriginalEntity* FindOriginalSavedEntity(int32_t saveIndex);
// The node numbered number in the sibling run (at most count nodes) and,
// depth first, its children; null when absent.
OriginalEntityActionNode* FindOriginalSavedAction(OriginalEntityActionNode* first, uint32_t count, int32_t number);
// Reads count node records and recreates them under the parent.
void RestoreOriginalSavedActions(int descriptor, OriginalEntityActionNode* parent, uint32_t count);
// Zeroes an animation instance.
void ClearOriginalSavedAnimation(AnimationInstance* instance);
// The bundle in the slot of the table's row at index; null for a negative
// index or one past the table's end.
AnimationBundle* FindOriginalAnimationDescriptorBundle(const OriginalAnimationDescriptor* table, int32_t index);
const OriginalAnimationDescriptor* OriginalSaveAnimationDescriptors();

// The reader's block forms (save_reader_blocks.cpp), in file order.
void ReleaseSavedPlayerLists();  // the lists the player record and the towns hold, before a load
void ReadSavedMissionTexts(int descriptor);            // block 3
void ReadSavedTreasuresAndLetters(int descriptor);     // blocks 4 and 5 with their tags
void ReadSavedTowns(int descriptor);                   // block 9
void ReadSavedOwnedBlock(int descriptor, int32_t block, uint32_t formatSize, bool blob);
void ReadSavedTownScratchFiles(int descriptor);        // block 11
void ReadSavedDockRecord(int descriptor);              // block 19
void ReadSavedMissionFields(int descriptor);           // block 20
void ReadSavedDeployState(int descriptor);             // block 24
void ReadSavedRepairSelections(int descriptor);        // the end of block 26

// The reader's entity steps, in its order.
void RestoreOriginalSavedAttachedAnimations(int descriptor);       // block 6
void RestoreOriginalSavedEntityRecords(int descriptor, uint32_t count);  // block 7
void RelinkOriginalSavedEntities();                                // after block 7
void RestoreOriginalSavedActionTrees(int descriptor);              // block 8
void RestoreOriginalSavedEntityVisuals();                          // after block 14
void ReturnOriginalSavedInactiveEntities();                        // after block 25
void BindOriginalSavedAttachedAnimations();                        // then
// Ends the load's look-up of entities by save index: an entity moved to the
// inactive ring from now on is found no more.
void ForgetOriginalSavedEntityIndex();

// Before anything is torn down: 1 when the game heap has room for the
// stored entities of block 7 by class (the descriptor is left where it
// was), 0 to refuse the load.
int CheckOriginalSavedEntityRoom(int descriptor, uint32_t count);
