#include "town/town_unit_list_links.h"

int32_t QueryOriginalTownUnitListFieldB4Total() { return 0; }
float QueryOriginalTownUnitListFieldB8Total() { return 0.0f; }
int32_t QueryOriginalTownUnitListFieldACTotal() { return 0; }
int32_t QueryOriginalTownUnitListFieldA8Total() { return 0; }
int32_t QueryOriginalTownUnitListFieldB0Total() { return 0; }
