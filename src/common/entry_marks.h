// SPDX-License-Identifier: GPL-3.0-or-later
// Marks on the entries a check refused, in grids and in fields, so the student sees which to fix.
#pragma once

#include <functional>
#include <vector>

#include "common/engine/refused_cells.h"

class QLineEdit;

namespace nm {

class MatrixGrid;

// Marks the grid's data cells the check refuses and unmarks the others; true when some cell was
// refused. A window calls it where its check refused the grid, with the same cell check, so the
// message stays the window's own and the marks show where it applies. A mark goes when its cell
// is edited or written, or at the next call.
bool MarkRefusedCells(MatrixGrid* grid, const CellCheck& accepted);
// The check passed: no cell of the grid is marked.
void ClearRefusedCells(MatrixGrid* grid);

// The same for a window whose entries are single fields: the refused ones take the colour of a
// refused grid cell until they are edited or the next call finds them accepted.
bool MarkRefusedFields(const std::vector<QLineEdit*>& fields,
                       const std::function<bool(const QLineEdit*)>& accepted);
bool FieldMarked(const QLineEdit* field);

} // namespace nm
