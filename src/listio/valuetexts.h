#pragma once
// Coded values of list-file columns travel as the language texts the user
// sees in the editors. A value kind L/k (list type L, kind number k) is one
// table that serves both directions: value to text on export, text to value
// on import. Lists add their kinds to the table in valuetexts.cpp.
#include <QString>
#include <cstdint>

// Language text `id` of section "OTHER" as the list files use it. While a
// ListTextScope lives (one export or import), each text is looked up once.
QString ListText(long id);
class ListTextScope {
public:
    ListTextScope();
    ~ListTextScope();
    ListTextScope(const ListTextScope&) = delete;
    ListTextScope& operator=(const ListTextScope&) = delete;
};

// The text of a value of kind listType/kind; "" for a kind the table lacks.
// extra is read only by kinds that say so.
QString GetListFieldText(int listType, int kind, int value, int extra = 0);
// The value of a text (already through TrimNul): the first entry whose text
// equals it, compared exactly; else the kind's fallback (0 for an unknown kind).
int16_t GetListFieldValue(int listType, int kind, const QString& text);
