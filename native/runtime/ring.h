// The game's lists are circular doubly linked rings with a head pointer: a
// record joins at the end of the ring, just before the head.
#pragma once

template <typename Record>
void RingAppend(Record*& head, Record* record) {
  if (head == nullptr) {
    record->next = record->prev = record;
    head = record;
    return;
  }
  Record* last = head->prev;
  record->prev = last;
  record->next = head;
  last->next = record;
  head->prev = record;
}
