#pragma once
// The signalling code lists' list files: five-tone codes (ListType 9),
// two-tone codes (10) and DTMF codes (11).
#include "listio/listunit.h"

// The registered units.
ListUnit& FiveToneCodeListUnit();
ListUnit& TwoToneCodeListUnit();
ListUnit& DtmfCodeListUnit();
