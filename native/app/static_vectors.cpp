// The static records that are plain vectors: each initialiser constructs its
// vector with the argument (0) and registers the destructor, which releases
// the vector's block and clears its addresses.
#include "app/static_records.h"
#include "runtime/arena.h"
#include "runtime/exit_and_iterate.h"
#include "runtime/image_vars.h"
#include "runtime/vector.h"
#include "world/image_vars.h"

namespace {

// The map-year revision vector releases through the game's second operator
// delete; every other vector through OriginalOperatorDelete.
void ReleaseThroughSecondDelete(OriginalVector* vector) {
  OriginalFunction004f4264(reinterpret_cast<void*>(static_cast<uintptr_t>(vector->begin)), 0);
  vector->begin = vector->end = vector->capacityEnd = 0;
}

}  // namespace

// One family: initialiser, constructor, registration and destructor.
#define STATIC_VECTOR(number, initialize, construct, registration, destroy, object, release) \
  void construct(int32_t argument) { ConstructOriginalVector(&(object), static_cast<uint32_t>(argument)); } \
  void destroy() {                                                                          \
    release(&(object));                                                                     \
    NotifyStaticRecord(number, 1);                                                          \
  }                                                                                         \
  void registration() { OriginalFunction004f534e(destroy); }                                \
  void initialize(int32_t argument) {                                                       \
    construct(argument);                                                                    \
    registration();                                                                         \
    NotifyStaticRecord(number, 0);                                                          \
  }

STATIC_VECTOR(3, InitializeOriginalGlobalRecord00422390, ConstructOriginalGlobalRecord004223a0,
              RegisterOriginalGlobalRecordDestructor004223c0, DestructOriginalGlobalRecord004223d0,
              og_vector_g_siteNameRecordsTag, DestroyOriginalVector)
STATIC_VECTOR(4, InitializeOriginalShipRosterVectorGlobal, ConstructOriginalShipRosterVector,
              RegisterOriginalShipRosterVectorDestructor, DestroyOriginalShipRosterVector,
              og_vector_g_fleetShipRoster, DestroyOriginalVector)
STATIC_VECTOR(5, InitializeOriginalShipRecordVectorGlobal, ConstructOriginalShipRecordVector,
              RegisterOriginalGlobalRecordDestructor0042b3b0, DestructOriginalGlobalRecord0042b3c0,
              og_vector_g_fleetShipRecords, DestroyOriginalVector)
STATIC_VECTOR(6, InitializeOriginalGlobalRecord0042b3f0, ConstructOriginalGlobalRecord0042b400,
              RegisterOriginalGlobalRecordDestructor0042b420, DestructOriginalGlobalRecord0042b430,
              og_vector_g_fleetShipLoadVector, DestroyOriginalVector)
STATIC_VECTOR(7, InitializeOriginalGlobalRecord0042b460, ConstructOriginalGlobalRecord0042b470,
              RegisterOriginalGlobalRecordDestructor0042b490, DestructOriginalGlobalRecord0042b4a0,
              og_vector_g_fleetShipNotReadyFlags, DestroyOriginalVector)
STATIC_VECTOR(8, InitializeOriginalGlobalRecord0042b4d0, ConstructOriginalGlobalRecord0042b4e0,
              RegisterOriginalStaticDtor5734, ReleaseOriginalStaticObject5734, og_vector_g_fleetCargoRows,
              DestroyOriginalVector)
STATIC_VECTOR(9, ConstructOriginalStaticObject5570, InitOriginalStaticObjectFields5570, RegisterOriginalStaticDtor5574,
              ReleaseOriginalStaticObject5574, og_vector_g_fleetWeaponRows, DestroyOriginalVector)
STATIC_VECTOR(10, ConstructOriginalStaticObject6a30, InitOriginalStaticObjectFields6a30,
              RegisterOriginalStaticDtor6a34, ReleaseOriginalStaticObject6a34, og_vector_g_fleetShipStatRows,
              DestroyOriginalVector)
STATIC_VECTOR(11, ConstructOriginalStaticObject5560, InitOriginalStaticObjectFields5560,
              RegisterOriginalStaticDtor5564, ReleaseOriginalStaticObject5564, og_vector_g_fleetOfficerRows,
              DestroyOriginalVector)
STATIC_VECTOR(12, ConstructOriginalStaticObject55a0, InitOriginalStaticObjectFields55a0,
              RegisterOriginalStaticDtor55a4, ReleaseOriginalStaticObject55a4, og_vector_g_fleetHoardRows,
              DestroyOriginalVector)
STATIC_VECTOR(13, InitializeOriginalGlobalRecord0042b700, ConstructOriginalGlobalRecord0042b710,
              RegisterOriginalGlobalRecordDestructor0042b730, DestructOriginalGlobalRecord0042b740,
              og_vector_g_fleetPassengerRows, DestroyOriginalVector)
STATIC_VECTOR(14, InitializeOriginalGlobalRecord0042b770, ConstructOriginalGlobalRecord0042b780,
              RegisterOriginalGlobalRecordDestructor0042b7a0, DestructOriginalGlobalRecord0042b7b0,
              og_vector_g_fleetPrisonerRows, DestroyOriginalVector)
STATIC_VECTOR(15, InitializeOriginalGlobalRecord0042b7e0, ConstructOriginalGlobalRecord0042b7f0,
              RegisterOriginalGlobalRecordDestructor0042b810, DestructOriginalGlobalRecord0042b820,
              og_vector_g_fleetHeldItemRows, DestroyOriginalVector)
STATIC_VECTOR(16, InitializeOriginalGlobalRecord0042b850, ConstructOriginalGlobalRecord0042b860,
              RegisterOriginalGlobalRecordDestructor0042b880, DestructOriginalGlobalRecord0042b890,
              og_vector_g_fleetRowboatRows, DestroyOriginalVector)
STATIC_VECTOR(17, InitializeOriginalGlobalRecord0042b8c0, ConstructOriginalGlobalRecord0042b8d0,
              RegisterOriginalGlobalRecordDestructor0042b8f0, DestructOriginalGlobalRecord0042b900,
              og_vector_g_fleetExpandedGroups, DestroyOriginalVector)
STATIC_VECTOR(18, InitializeOriginalGlobalRecord0042b930, ConstructOriginalGlobalRecord0042b940,
              RegisterOriginalGlobalRecordDestructor0042b960, DestructOriginalGlobalRecord0042b970,
              og_vector_g_fleetSelectedRowNodes, DestroyOriginalVector)
STATIC_VECTOR(20, InitializeOriginalGlobalRecord0042ba20, ConstructOriginalGlobalRecord0042ba30,
              RegisterOriginalGlobalRecordDestructor0042ba50, DestructOriginalGlobalRecord0042ba60,
              og_vector_g_fleetAuxRowVector, DestroyOriginalVector)
STATIC_VECTOR(21, InitializeOriginalOverlayFleetEntityVectorGlobal, ConstructOriginalOverlayFleetEntityVector,
              RegisterOriginalOverlayFleetEntityVectorDestructor, DestructOriginalOverlayFleetEntityVector,
              og_vector_g_fleetEntityVectorBase, DestroyOriginalVector)
STATIC_VECTOR(22, InitializeOriginalOverlayFleetRecordVectorGlobal, ConstructOriginalOverlayFleetRecordVector,
              RegisterOriginalOverlayFleetRecordVectorDestructor, DestructOriginalOverlayFleetRecordVector,
              og_vector_g_fleetRecordVectorBase, DestroyOriginalVector)
STATIC_VECTOR(26, InitializeOriginalVector006dd2f0Global, ConstructOriginalVector006dd2f0,
              RegisterOriginalVector006dd2f0Destructor, DestroyOriginalVector006dd2f0,
              og_vector_g_missionRecordListEnabled, DestroyOriginalVector)
STATIC_VECTOR(28, InitializeOriginalRecruitPoolVector004ac8c0, ConstructOriginalRecruitPoolVector004ac8d0,
              RegisterOriginalRecruitPoolVectorDestructor004ac8f0, DestructOriginalRecruitPoolVector004ac900,
              og_vector_g_recruitPool, DestroyOriginalVector)
STATIC_VECTOR(29, InitializeOriginalFleetShipVector004adab0, ConstructOriginalFleetShipVector004adac0,
              RegisterOriginalFleetShipVectorDestructor004adae0, DestructOriginalFleetShipVector004adaf0,
              og_vector_g_shipyardFleetShipsTag, DestroyOriginalVector)
STATIC_VECTOR(30, InitializeOriginalFleetRecordVector004adb20, ConstructOriginalFleetRecordVector004adb30,
              RegisterOriginalFleetRecordVectorDestructor004adb50, DestructOriginalFleetRecordVector004adb60,
              og_vector_g_shipyardFleetRecordsTag, DestroyOriginalVector)
STATIC_VECTOR(31, InitializeOriginalFleetPriceVector004adb90, ConstructOriginalFleetPriceVector004adba0,
              RegisterOriginalFleetPriceVectorDestructor004adbc0, DestructOriginalFleetPriceVector004adbd0,
              og_vector_g_shipyardFleetPricesTag, DestroyOriginalVector)
STATIC_VECTOR(32, InitializeOriginalGlobalVector004adc00, ConstructOriginalGlobalRecord004adc10,
              RegisterOriginalGlobalRecordDestructor004adc30, DestructOriginalGlobalRecord004adc40,
              og_vector_g_previewShipsVector, DestroyOriginalVector)
STATIC_VECTOR(33, InitializeOriginalGlobalRecord004adc70, ConstructOriginalGlobalRecord004adc80,
              RegisterOriginalGlobalRecordDestructor004adca0, DestructOriginalGlobalRecord004adcb0,
              og_vector_g_previewMarkerGroupsVector, DestroyOriginalVector)
STATIC_VECTOR(34, InitializeOriginalGlobalRecord004adce0, ConstructOriginalGlobalRecord004adcf0,
              RegisterOriginalGlobalRecordDestructor004add10, DestructOriginalGlobalRecord004add20,
              og_vector_g_previewShipQuotesVector, DestroyOriginalVector)
STATIC_VECTOR(36, InitializeOriginalGlobalRecord004e5a00, ConstructOriginalGlobalRecord004e5a10,
              RegisterOriginalMapBitsRevisionCleanup, ReleaseOriginalMapBitsRevisionRecords,
              og_vector_g_mapYearRevisionRecordsTag, ReleaseThroughSecondDelete)
