#include "ships/ship_update_links.h"

