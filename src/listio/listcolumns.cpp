/*
 * Writes a header line from a column table and looks up header texts in that table.
 */
#include "listio/listcolumns.h"

#include "common/featureflags.h"
#include "common/textnum.h"
#include "listio/csvline.h"

bool ColumnWritten(const ListColumn& c) { return !c.sameNameOnly || SameName > 0; }

QString ColumnHeaderLine(std::span<const ListColumn> columns, bool trailingComma) {
    ListLineBuilder line;
    for (const ListColumn& c : columns) {
        // Columns not written in the current SameName mode are left out of the header line.
        if (!ColumnWritten(c)) continue;
        line.Add(ComposeListText(c.header));
    }
    if (trailingComma) line.AddTrailingComma();
    return line.Line();
}

int16_t MatchColumn(std::span<const ListColumn> columns, const QString& text) {
    const QString t = TrimNul(text);
    // Every column is checked whatever SameName is, so a file written in either mode reads back;
    // if two columns share a header, the first one's field wins.
    for (const ListColumn& c : columns)
        if (ComposeListText(c.header) == t) return c.field;
    return -1;
}
