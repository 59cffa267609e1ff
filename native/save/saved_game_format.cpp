#include "save/saved_game_format.h"

#include <iterator>

char g_saveChunkTag[6] = {'C', 'H', 'U', 'N', 'K', 0};

namespace {

using K = SaveFieldKind;

constexpr SaveReplacedField Index(uint8_t entityClass, uint16_t offset, uint8_t repeat = 1) {
  return {entityClass, offset, K::EntityIndex, repeat};
}
constexpr SaveReplacedField List(uint8_t entityClass, uint16_t offset, uint8_t limit, uint16_t countOffset,
                                 uint8_t countBytes) {
  return {entityClass, offset, K::EntityList, limit, countOffset, countBytes};
}
constexpr SaveReplacedField Of(uint8_t entityClass, uint16_t offset, SaveFieldKind kind, uint8_t repeat = 1) {
  return {entityClass, offset, kind, repeat};
}
constexpr SaveReplacedField Leader(uint16_t offset, uint32_t flag) {
  return {1, offset, K::LeaderIndex, 1, 0, 0, flag};
}

}  // namespace

const SaveReplacedField kSaveReplacedFields[] = {
    // Every class: the header's references, callbacks, animation and action root.
    Of(0, 4, K::Zero, 2), Index(0, 12), Of(0, 16, K::Zero), Of(0, 20, K::Callback, 2), Of(0, 40, K::AnimationPair),
    Of(0, 72, K::ActionNode), Of(0, 96, K::ActionNode), Of(0, 144, K::OwnIndex), Index(0, 152),
    // Ships: the masts' and sides' attached animations, four more animations,
    // the nearby list, the fleet, boats, roster, attack path and encounters.
    Of(1, 160, K::AttachedAnimation, 8), Of(1, 204, K::AttachedAnimation, 8), Of(1, 248, K::AttachedAnimation, 8),
    Of(1, 308, K::AttachedAnimation, 2), Of(1, 340, K::AttachedAnimation, 2), Of(1, 372, K::AttachedAnimation, 2),
    Of(1, 404, K::AttachedAnimation, 2), Of(1, 436, K::AttachedAnimation, 2), Of(1, 468, K::AttachedAnimation, 2),
    Of(1, 484, K::AnimationPair), Of(1, 504, K::AnimationPair), Of(1, 524, K::AnimationPair),
    Of(1, 544, K::AnimationPair), List(1, 776, 64, 1486, 1), Leader(1032, kShipFleetLeaderFlag),
    Index(1, 1036, 2), Of(1, 1044, K::BoatOwner), Index(1, 1048), Of(1, 1052, K::AttackPathEntry),
    Of(1, 1056, K::Zero), Index(1, 1060, 2), Of(1, 1068, K::Template), Index(1, 1072, 2),
    Leader(1080, kShipGroupLeaderFlag), Index(1, 1084, 3),
    // Effects: the main animation's bundle and the entity list.
    Of(2, 48, K::AnimationDescriptor), List(2, 164, 32, 292, 4),
    // Impact carriers: the target.
    Index(3, 176),
    // Units.
    Index(4, 160), Of(4, 324, K::Zero), Index(4, 356), Index(4, 412, 3), Index(4, 564), List(4, 568, 6, 608, 1),
    List(4, 592, 4, 609, 1), Index(4, 612, 2), Index(4, 720, 3), Index(4, 824, 4),
    Of(4, 852, K::AttachedAnimation, 2), Index(4, 884),
    // Buildings.
    Of(6, 248, K::Zero), Of(6, 256, K::Zero, 2), Of(6, 268, K::Zero), Of(6, 312, K::Template),
    // Mended: the eight animation pointers at 352 would carry this process's
    // addresses; they are stored as none.
    Of(6, 316, K::AnimationPair), Of(6, 352, K::Zero, 8), Of(6, 408, K::AnimationPair), Index(6, 436, 2), List(6, 448, 2, 456, 1),
    Of(6, 460, K::Zero),
    // Town objects, survivors and markers. Mended: a town object's name and
    // texts would carry this process's addresses, which a loaded object's
    // release would free; they are stored as none.
    Of(7, 160, K::Zero), Of(7, 184, K::Zero, 4), Index(7, 272, 4), Index(14, 160), Index(16, 160), Index(16, 212),
};
const size_t kSaveReplacedFieldCount = std::size(kSaveReplacedFields);
