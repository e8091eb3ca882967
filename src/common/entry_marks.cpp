// SPDX-License-Identifier: GPL-3.0-or-later
// Marks on the entries a check refused, in grids and in fields, so the student sees which to fix.
#include "common/entry_marks.h"

#include <QLineEdit>
#include <QPalette>

#include "common/matrix_grid.h"

namespace nm {

namespace {

// A marked field keeps the colour it had before, to take it back when the mark goes.
constexpr const char* kMarkedProperty = "refusedEntry";
constexpr const char* kColourProperty = "refusedEntryBase";
constexpr const char* kWatchedProperty = "refusedEntryWatched";

void PaintBase(QLineEdit* field, const QColor& colour) {
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    field->setPalette(palette);
}

void UnmarkField(QLineEdit* field) {
    if (!FieldMarked(field))
        return;
    field->setProperty(kMarkedProperty, false);
    // The window may have painted the field since (a new size step); its colour then stays.
    if (field->palette().color(QPalette::Base) == RefusedEntryColour())
        PaintBase(field, field->property(kColourProperty).value<QColor>());
}

void MarkField(QLineEdit* field) {
    if (!field->property(kWatchedProperty).toBool()) {
        field->setProperty(kWatchedProperty, true);
        QObject::connect(field, &QLineEdit::textEdited, field, [field] { UnmarkField(field); });
    }
    field->setProperty(kMarkedProperty, true);
    // Painted again even when marked before: the window may have painted it in between.
    if (field->palette().color(QPalette::Base) == RefusedEntryColour())
        return;
    field->setProperty(kColourProperty, field->palette().color(QPalette::Base));
    PaintBase(field, RefusedEntryColour());
}

} // namespace

bool MarkRefusedCells(MatrixGrid* grid, const CellCheck& accepted) {
    const std::vector<GridCell> refused =
        RefusedCells(grid->Texts(), accepted, grid->WrittenCells());
    grid->MarkCells(refused);
    return !refused.empty();
}

void ClearRefusedCells(MatrixGrid* grid) {
    grid->MarkCells({});
}

bool MarkRefusedFields(const std::vector<QLineEdit*>& fields,
                       const std::function<bool(const QLineEdit*)>& accepted) {
    bool any = false;
    for (QLineEdit* field : fields) {
        if (accepted(field)) {
            UnmarkField(field);
        } else {
            MarkField(field);
            any = true;
        }
    }
    return any;
}

bool FieldMarked(const QLineEdit* field) {
    return field->property(kMarkedProperty).toBool();
}

} // namespace nm
