#pragma once
// The signalling dialogs take most of their texts from section "OPTION" of
// the language file.
#include <QString>

#include "common/langtext.h"

inline QString OptionText(long id) { return GetLangText(id, QStringLiteral("OPTION")); }
