/*
 * Compares list texts with QString::compare, ignoring letter case, for ListTextLess and the list
 * sorts.
 */
#include "common/listorder.h"

int CompareListText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }
