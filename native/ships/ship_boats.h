// Boats carried aboard a ship (a chain of OriginalShipLinkedRecord from
// boatChain, boatCount of them, named by the Roman numeral of their number
// + 1), rowing boats lowered from them and taken back, and the boat's
// 96-byte saved form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records.h"

// A carried rowing boat (104 bytes in memory).
struct OriginalShipLinkedRecord {
  OriginalShipLinkedRecord* next;
  uint32_t word;
  char name[72];
  uint8_t condition;
  uint8_t kept[12];
  uint8_t number;
  uint8_t kept2[2];
  uint32_t notSaved;
};
static_assert(sizeof(OriginalShipLinkedRecord) == 104);

constexpr size_t kOriginalBoatSavedSize = 96;

// A new boat at the head of the chain, numbered nextBoatNumber, with its
// load; null (the ship unchanged) when no memory could be had.
OriginalShipLinkedRecord* CreateOriginalShipLinkedRecord(OriginalShip* ship);
// Writes the boat's name anew from its number + 1.
void NameOriginalShipBoat(OriginalShipLinkedRecord* boat);
// Takes boat n off the chain (the last one when the chain is shorter) and
// returns it for the caller to free; null for an empty chain.
OriginalShipLinkedRecord* UnlinkOriginalShipRecord(OriginalShip* ship, uint32_t index);
// A rowing boat (type 6) of the ship's fleet, holding; null on failure.
OriginalShip* CreateOriginalRowingBoat(OriginalShip* ship);
// Takes the rowing boat back aboard as a carried boat with its people,
// crews and stores, and releases it; the new record, or null when none
// could be made (the boat is then left as it was).
OriginalShipLinkedRecord* TransferOriginalShipStateAndRelease(OriginalShip* ship, OriginalShip* boat);
// The boat's saved bytes: 0, the word, record bytes 12 to 96, the number,
// record bytes 98 and 99.
void WriteOriginalShipBoatSavedForm(const OriginalShipLinkedRecord* boat, uint8_t out[kOriginalBoatSavedSize]);
// A new boat on the ship (new number, its load) with the saved name and
// condition; null when none could be made.
OriginalShipLinkedRecord* RestoreOriginalShipBoatFromSavedForm(OriginalShip* ship,
                                                              const uint8_t saved[kOriginalBoatSavedSize]);
