#pragma once
// The one-touch data's list files: quick calls (ListType 12), status
// messages (13) and one-touch keys (14). A key's contact travels by name (and
// number in the duplicate-name mode) and is found again after every import.
#include "listio/listunit.h"

// The registered units.
ListUnit& QuickCallListUnit();
ListUnit& StatusMessageListUnit();
ListUnit& OneTouchKeyListUnit();
