#pragma once
// Coded values of list-file columns travel as the language texts the user
// sees in the editors. A value kind L/k (list type L, kind number k) is one
// table that serves both directions: value to text on export, text to value
// on import. Lists add their kinds to the table in valuetexts.cpp.
#include <QString>
#include <array>
#include <cstdint>

// Language text `id` of a section ("OTHER" unless said) as the list files use
// it. While a ListTextScope lives (one export or import), each text is looked
// up once. A section is named by a string that lives for the whole run (a
// literal).
QString ListText(long id);
QString ListText(long id, const char* section);
class ListTextScope {
public:
    ListTextScope();
    ~ListTextScope();
    ListTextScope(const ListTextScope&) = delete;
    ListTextScope& operator=(const ListTextScope&) = delete;
};

// A text made of up to four parts joined left to right, each a language text
// (id above 0; section "OTHER" unless named) or a literal: the composed column
// headers and value texts ("Zone Members" " " "RX Frequency").
struct TextPart {
    long id = 0;
    const char* literal = nullptr;
    const char* section = nullptr;
};
using ComposedText = std::array<TextPart, 4>;
constexpr TextPart TextOf(long id) { return {id, nullptr, nullptr}; }
constexpr TextPart OptionTextOf(long id) { return {id, nullptr, "OPTION"}; }
constexpr TextPart Literal(const char* text) { return {0, text, nullptr}; }
QString ComposeListText(const ComposedText& text);

// The text of a value of kind listType/kind; "" for a kind the table lacks.
// extra is read only by kinds that say so (0/11: the channel type).
QString GetListFieldText(int listType, int kind, int value, int extra = 0);
// The value of a text (already through TrimNul): the first entry whose text
// equals it, compared exactly; else the kind's fallback (0 for an unknown
// kind). A kind read as a number gives the text's value rounded half to even,
// 0 for a text that is not numeric; a numeric text outside the 16-bit range
// sets *outOfRange and gives 0.
int16_t GetListFieldValue(int listType, int kind, const QString& text, bool* outOfRange = nullptr);
