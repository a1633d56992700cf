#pragma once
// The scan lists' list file (ListType 3). Members and priority channels
// travel as channel names (with their frequencies in the duplicate-name
// mode); a member is found again only through a zone that lists it.
#include "listio/listunit.h"

// The registered unit of the scan-list list.
ListUnit& ScanListUnit();
