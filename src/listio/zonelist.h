#pragma once
// The zones' list file (ListType 2). Members travel as channel names (with
// their frequencies in the duplicate-name mode) and are found again in the
// final channel table; the general settings' zone follows its zone by name.
#include "listio/listunit.h"

// The registered unit of the zone list.
ListUnit& ZoneListUnit();
