#include "screens/port/governor_movie.h"

int UpdateOriginalGovernorMovie() { return 0; }
