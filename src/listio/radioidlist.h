#pragma once
// The radio IDs' list file (ListType 1): item number, ID and name.
#include "listio/listunit.h"

// The registered unit of the radio-ID list.
ListUnit& RadioIdListUnit();
