#pragma once
// The order of the texts of a list view, wherever a list is sorted by a
// column or kept sorted: letter case is ignored ("Alpha", "bravo",
// "Charlie"). Sorts by it are stable, so texts that compare equal keep their
// order.
#include <QString>

// Negative, zero or positive as a sorts before, with or after b.
int CompareListText(const QString& a, const QString& b);

inline bool ListTextLess(const QString& a, const QString& b) { return CompareListText(a, b) < 0; }
