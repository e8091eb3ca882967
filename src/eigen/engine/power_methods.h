// SPDX-License-Identifier: GPL-3.0-or-later
// The power method and the shifted power method: checks, steps and the run control of both panels.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/message.h"
// The same grids of texts as the direct methods', so that the inverse power method hands its
// matrix and vectors to that solver as they are.
#include "common/engine/text_grid.h"
#include "eigen/engine/power_history.h"

namespace nm {

inline constexpr const char* kEigenErrorTitle = "Σφάλμα";

// A dimension text that is empty, not all digits, or not positive.
inline constexpr Message kRefusedCharacters{"Μη αποδεκτοί χαρακτήρες.", kEigenErrorTitle,
                                            MessageIcon::Error};
// Any run input that fails the run validation.
inline constexpr Message kWrongInput{"Εσφαλμένη εισαγωγή δεδομένων.", kEigenErrorTitle,
                                     MessageIcon::Error};
// A start vector whose components are all zero: no direction to iterate.
inline constexpr Message kZeroStartVector{
    "Εσφαλμένη αρχικοποίηση ιδιοδιανύσματος.\nΑπαιτείται τουλάχιστον ένα μη μηδενικό στοιχείο",
    kEigenErrorTitle, MessageIcon::Error};
// The shifted panel, one step after a zero normalisation factor.
inline constexpr Message kShiftedDivisionByZero{
    "Διαίρεση με το μηδέν.\nΑδύνατος υπολογισμός ιδιοτιμής", kEigenErrorTitle, MessageIcon::Error};

// ---- Checks ---------------------------------------------------------------------------------

// Every character one of "0" … "9"; the empty text passes, so callers test emptiness first.
bool DigitsOnlyCheck(const std::string& text);

// The dimension step of a panel ("Εντάξει"): n when the text is non-empty, all digits and
// positive, otherwise kRefusedCharacters. There is no upper limit. Digits beyond the 32-bit
// range throw ConversionError, as the integer conversion does.
struct DimensionCheck {
    int n = 0;
    std::optional<Message> refusal;
};
DimensionCheck CheckPowerDimension(const std::string& text);

// The run validation's checks of one entry, for a window to mark the entries a refusal is
// about. A matrix cell: non-empty and passing the power-method decimal check.
bool PowerMatrixEntryAccepted(const std::string& text);
// A start vector component: the same, or the program's own exponent form where the program wrote
// the component.
bool PowerVectorEntryAccepted(const std::string& text, bool writtenByProgram);

// ---- Values read from their texts -----------------------------------------------------------

// A square matrix of doubles, row by row, counted from 0.
struct Matrix {
    int n = 0;
    std::vector<double> values;

    double operator()(int row, int column) const {
        return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(column)];
    }
};

// The matrix the texts show, read row by row; the first text that is no number throws
// ConversionError. Reading once per press gives the same values as reading every entry at
// every use, since a text always reads the same.
Matrix ReadMatrix(const TextGrid& a);

// A matrix's texts checked and read in one pass, for a window that keeps its matrix as numbers
// between presses and prepares it again only once a cell has changed: the run validation and the
// steps then give what they give on the texts themselves. The texts are read only when every
// one passes the checks (otherwise no run gets as far as reading them).
struct PreparedMatrix {
    bool filled = true;  // every cell has a text
    bool decimal = true; // and every one passes the decimal check
    Matrix values;
    // The failure reading the first cell, row by row, that is no number (a lone "-"); values
    // is complete only without it.
    std::exception_ptr fault;
    // The first diagonal cell that is no number, and its failure: the shifted matrix reads the
    // diagonal first.
    int faultyDiagonal = -1;
    std::exception_ptr diagonalFault;
};
PreparedMatrix PrepareMatrix(const TextGrid& a);

// ---- The panels -----------------------------------------------------------------------------

inline constexpr const char* kPowerRunCaption = "Εκτέλεση";

// The run button's caption in a step run: "3/10 Επόμενο -->", the iterations as typed.
std::string NextCaption(int done, const std::string& iterationsText);
// The caption once the step run has made its N steps: "2/2 Τέλος", N as a whole number.
std::string EndCaption(int done, int iterations);

// The run control of one panel: the run button, the step check box and the step counter k.
struct RunControl {
    bool stepMode = false;      // the step check box is ticked
    bool stepBoxEnabled = true; // disabled while a step run is in progress
    bool runEnabled = false;    // the run button
    std::string caption = kPowerRunCaption;
    int k = 0; // steps made in the current step run
};

// The check box ticked or unticked: the run button enabled, the counter reset (the panel is
// activated while no step run is in progress), and the caption of the chosen mode.
void SetStepMode(RunControl& control, bool ticked, const std::string& iterationsText);
// The iterations field edited: the run button enabled; in step mode the count starts again.
void IterationsEdited(RunControl& control, const std::string& iterationsText);

// The basic panel as its controls hold it. The window fills it before a call and writes it back
// after, also when the call throws: what a step wrote before a fault stays written.
struct PowerPanel {
    TextGrid a;   // the matrix as typed, n×n
    TextColumn x; // the eigenvector grid, rows 1 … n
    // Which components of x the program wrote: its own number forms read back there.
    std::vector<bool> xWritten;
    TextColumn work;        // the hidden work vector y = A·x
    std::string iterations; // the iterations field as typed
    std::string lambda;     // the eigenvalue estimate λ
    RunControl control;
};

// The shifted panel as its controls hold it.
struct ShiftedPanel {
    TextGrid a;   // the matrix as typed, n×n
    TextGrid b;   // the hidden shifted matrix B = A − σI, formed once per run
    TextColumn x; // the eigenvector grid
    // Which components of x the program wrote: its own number forms read back there.
    std::vector<bool> xWritten;
    TextColumn work;          // the hidden work vector y = B·x
    std::string shift;        // σ as typed
    std::string iterations;   // the iterations field as typed
    std::string mu;           // the estimate μ for B
    std::string m;            // the hidden normalisation factor
    bool zeroPending = false; // a zero normalisation factor was met in the previous step of
                              // this run; a new run starts without it
    RunControl control;
};

// A panel after its dimension step: empty matrix cells, an all-ones vector, empty fields, the
// run button enabled, the check box enabled and unticked, and the caption of an unticked box,
// "Εκτέλεση", rather than the count of a step run that the new dimension has ended.
PowerPanel SizedPowerPanel(int n);
ShiftedPanel SizedShiftedPanel(int n);

// ---- Validation -----------------------------------------------------------------------------

// The run validation, in its order: the iterations text (non-empty, digits, > 0); every matrix
// cell non-empty; the shift, when given (non-empty, the power-method decimal check); every
// matrix cell and every vector component passing the decimal check (the vector's also
// non-empty; a component the program wrote, xWritten, may also hold the program's own exponent
// form, so that a step reads back what the previous step showed). Then the vector read as numbers
// (a text that is no number, such as a lone "-", throws ConversionError) must have a non-zero
// component. Gives the message due, or nothing.
std::optional<Message> ValidatePowerRun(const std::string& iterations, const TextGrid& a,
                                        const TextColumn& x, const std::string* shift = nullptr,
                                        const std::vector<bool>& xWritten = {});
// The same with the matrix prepared.
std::optional<Message> ValidatePowerRun(const std::string& iterations, const PreparedMatrix& a,
                                        const TextColumn& x, const std::string* shift = nullptr,
                                        const std::vector<bool>& xWritten = {});

// ---- Steps ----------------------------------------------------------------------------------

// One step of the basic method: y = A·x into the work vector, λ = the first component of
// largest magnitude (signed), x′ = y/λ; every value through its text. A zero λ divides 0 by 0:
// FloatingPointError, with y and λ written.
void PowerStep(const Matrix& a, PowerPanel& panel);

// B = A − σI as texts: the entries off the diagonal copied as typed, the diagonal A(i,i) − σ in
// the general number format. Throws ConversionError and FloatingPointError (overflow).
TextGrid FormShiftedMatrix(const TextGrid& a, const std::string& shift);

// B = A − σI as numbers, formed from A prepared: its texts are A's with `diagonal` in place of
// A's diagonal, and its values what those texts read. Throws what FormShiftedMatrix throws, in
// the same order; an entry off the diagonal that is no number fails when B is used, as reading
// B's texts would.
struct ShiftedMatrix {
    Matrix values;
    TextColumn diagonal;
    std::exception_ptr fault;
    // Counts the formations, so that a window sees when a press formed B anew.
    int formations = 0;
};
ShiftedMatrix FormShifted(const PreparedMatrix& a, const std::string& shift);
// The texts of B: A's, with the diagonal given.
TextGrid ShiftedTexts(const TextGrid& a, const TextColumn& diagonal);

// One step of the shifted method: y = B·x, m = the first component of largest magnitude. With
// a zero factor pending from the previous step, only m is written, the pending flag is cleared
// and the division report is due (true is returned). Otherwise μ = (x·y)/(x·x) for the vector
// before normalisation, then x′ = y/m, or, when m is 0, x kept and the report left pending.
bool ShiftedPowerStep(const Matrix& b, ShiftedPanel& panel);

// ---- Run control ----------------------------------------------------------------------------

// Asked between the steps of a direct run with the part done (0 … 1); false stops the run where
// it stands. Up to 2³¹ − 1 iterations of an n×n product may be asked for: the window keeps
// answering and lets the student cancel.
using KeepGoing = std::function<bool(double progress)>;

// A press of the run button (or "Εκτέλεση" of the menu) on the panel: validation, then in step
// mode one step or the end of the step run, in direct mode all N steps. Gives the message due.
// Faults of the steps are thrown with the panel as the step left it; the run is then over: its
// check box is enabled again, so that the next press starts a new run, and a step caption reads
// "0/N Επόμενο -->" as after the division report. The press does not look at runEnabled: the
// window presses only an enabled button.
// With a history, a press that begins a run starts its record (the advice worked out on the
// matrix the steps use) and every step made adds a row; the steps themselves are the same.
std::optional<Message> PressPowerRun(PowerPanel& panel, const KeepGoing& keepGoing = {},
                                     PowerHistory* history = nullptr);
std::optional<Message> PressShiftedRun(ShiftedPanel& panel, const KeepGoing& keepGoing = {},
                                       PowerHistory* history = nullptr);

// The same presses on a matrix prepared from the panel's texts (panel.a is not looked at), so
// that a press reads and writes only the vector and the fields. The shifted press keeps B in b
// from the start of a run to its end, forming it anew when a run starts (panel.b is not looked
// at either: b.formations tells the caller to show B's texts).
std::optional<Message> PressPowerRun(PowerPanel& panel, const PreparedMatrix& a,
                                     const KeepGoing& keepGoing = {},
                                     PowerHistory* history = nullptr);
std::optional<Message> PressShiftedRun(ShiftedPanel& panel, const PreparedMatrix& a,
                                       ShiftedMatrix& b, const KeepGoing& keepGoing = {},
                                       PowerHistory* history = nullptr);

} // namespace nm
