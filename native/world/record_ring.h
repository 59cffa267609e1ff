// The circular, doubly linked lists the player record heads with a 32-bit
// link and a count (letters of marque, buried treasures). A node begins
// with its next and previous links.
#pragma once

#include <cstdint>

#include "entity/entity.h"

// Links the node just before the head, or as the only node linked to itself.
template <typename Node>
void LinkOriginalRecordBeforeHead(Node* node, uint32_t& head, uint32_t& count) {
  auto* first = EntityFromLink<Node>(head);
  if (first == nullptr) {
    node->next = node->previous = node;
    head = EntityLink(node);
  } else {
    auto* last = static_cast<Node*>(first->previous);
    node->next = first;
    node->previous = last;
    last->next = node;
    first->previous = node;
  }
  ++count;
}

// Unlinks a linked node and clears its links; a node that is not linked
// (null links) is left alone.
template <typename Node>
void UnlinkOriginalRecord(Node* node, uint32_t& head, uint32_t& count) {
  if (node->next == nullptr || node->previous == nullptr) return;
  auto* next = static_cast<Node*>(node->next);
  auto* previous = static_cast<Node*>(node->previous);
  if (next == node) {
    head = 0;
  } else {
    previous->next = next;
    next->previous = previous;
    if (head == EntityLink(node)) head = EntityLink(next);
  }
  node->next = node->previous = nullptr;
  --count;
}

// Visits the nodes from the head for the count, stopping at a null link;
// stops early when the visitor answers true, and answers that node.
template <typename Node, typename Visit>
Node* FindOriginalRecord(uint32_t head, uint32_t count, Visit visit) {
  auto* node = EntityFromLink<Node>(head);
  for (uint32_t i = 0; i < count && node != nullptr; ++i, node = static_cast<Node*>(node->next))
    if (visit(node)) return node;
  return nullptr;
}
