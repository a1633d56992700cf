#pragma once
// The digital contacts' list file (ListType 5): CSV and download file.
#include <QString>
#include <cstdint>
#include <optional>

#include "listio/listunit.h"

// The registered unit of the contact list.
ListUnit& ContactListUnit();

// The highest contact number the contact editor takes from a typed number,
// and the all-call number, the one number above it that a contact holds.
constexpr int32_t kMaxContactNumber = 16776415;
constexpr int32_t kAllCallNumber = 16777215;

// A contact number read from a list file, held to the contact editor's rule
// for a typed number: a number above 16776415 is 16776415, except the
// all-call number. nullopt when the text is no number; *over set when it does
// not fit 32 bits. A negative number comes back as it is: a contact does not
// take one (it is then not in use), a reference to a contact compares it.
std::optional<int32_t> ReadContactNumber(const QString& text, bool* over);
