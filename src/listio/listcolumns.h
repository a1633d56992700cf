#pragma once
// The columns of a list file as a table: the field each column fills and its
// header text. The header line and the item lines are written from the
// table, and a header text read back is looked up in it.
#include <QString>
#include <cstdint>
#include <span>

#include "listio/csvline.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"

struct ListColumn {
    int16_t field;
    ComposedText header;
    // Written only while SameName > 0; read whatever SameName is.
    bool sameNameOnly = false;
};

// The header line of the columns written in the current SameName mode, each
// header quoted; the line ends with a comma when trailingComma is set (every
// field followed by one).
QString ColumnHeaderLine(std::span<const ListColumn> columns, bool trailingComma = false);
// The field of the first column whose header equals TrimNul(text); -1.
int16_t MatchColumn(std::span<const ListColumn> columns, const QString& text);
// Whether column c is written in the current SameName mode.
bool ColumnWritten(const ListColumn& c);

// A list whose columns are such a table.
class ColumnListUnit : public ListUnit {
public:
    QString HeaderLine() const override { return ColumnHeaderLine(columns_); }
    int16_t ColumnIndex(const QString& headerText) const override { return MatchColumn(columns_, headerText); }

protected:
    explicit ColumnListUnit(std::span<const ListColumn> columns) : columns_(columns) {}
    // The item line of the columns written, each cell cell(field).
    template <class Cell>
    QString ColumnLine(Cell cell) const {
        ListLineBuilder line;
        for (const ListColumn& c : columns_)
            if (ColumnWritten(c)) line.Add(cell(c.field));
        return line.Line();
    }

private:
    std::span<const ListColumn> columns_;
};
