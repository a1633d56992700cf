#pragma once
// The receive group lists' list file (ListType 8), in the layout the export
// writes (all members in one cell) and, read only, the numbered layout (one
// column per member). Members travel as contact names (and numbers in the
// duplicate-name mode) and are found again among the group-call contacts.
#include "listio/listunit.h"

// The registered unit of the group-list list.
ListUnit& GroupListUnit();
