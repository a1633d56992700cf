#pragma once
// The digital contacts' list file (ListType 5): CSV and download file.
#include "listio/listunit.h"

// The registered unit of the contact list.
ListUnit& ContactListUnit();
