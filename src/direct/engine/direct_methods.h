// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods on grids of texts: factorisations, determinant, inverse, solution, fractions.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/message.h"
#include "common/engine/text_grid.h"

namespace nm {

// The texts of the direct-methods window that the engine reads and writes. The window fills it
// from its grids before a call and writes it back after, also when the call throws: what was
// written before a fault stays written, as the student must see it.
struct DirectGrids {
    TextGrid a;   // the matrix as typed
    TextGrid l;   // the factor L
    TextGrid u;   // the factor U
    TextColumn b; // the right-hand side
    // Which entries of b the program wrote (another window's vector handed over): its own
    // number forms read back there.
    std::vector<bool> bWritten;
    TextColumn x;            // the solution
    TextGrid inverse;        // Inv(A)
    TextGrid work;           // the hidden identity, overwritten by the inverse's intermediates
    std::string determinant; // |A|

    int Size() const { return static_cast<int>(a.size()); }
};

// A grid of the identity ("1" on the diagonal, "0" elsewhere).
TextGrid IdentityGrid(int n);
// The window after its size step: A, L, U, b, x and the inverse empty, the work grid the identity.
DirectGrids SizedGrids(int n);

enum class DirectMethod { Gauss, Doolittle, Cholesky, Tridiagonal };

inline constexpr const char* kErrorTitle = "Σφάλμα";
inline constexpr const char* kAttentionTitle = "Προσοχή";

// Size step.
inline constexpr Message kSizeRefused{"Μη αποδεκτές τιμές.", kErrorTitle, MessageIcon::Error};
inline constexpr Message kSizeOutOfRange{
    "Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.", kErrorTitle, MessageIcon::Error};
// A run with an incomplete matrix, or a solution with an incomplete right-hand side.
inline constexpr Message kWrongData{"Εσφαλμένη εισαγωγή δεδομένων.", kErrorTitle,
                                    MessageIcon::Error};
inline constexpr Message kChooseMethod{"Επιλέξτε μέθοδο επίλυσης.", kErrorTitle,
                                       MessageIcon::Error};
// Doolittle, Cholesky or the tridiagonal method chosen after pivoting was applied.
inline constexpr Message kGaussRequired{"Πρέπει να επιλέξετε τη μέθοδο του Gauss.", kAttentionTitle,
                                        MessageIcon::Error};
inline constexpr Message kGaussZeroPivot{"Αδύνατος υπολογισμός του U.\nΔιαίρεση με το μηδέν.",
                                         kErrorTitle, MessageIcon::Error};
inline constexpr Message kDoolittleFirstZeroDivisor{
    "Αδύνατος υπολογισμός του L1.\nΔιαίρεση με το μηδέν.", kErrorTitle, MessageIcon::Error};
inline constexpr Message kDoolittleZeroDivisor{"Αδύνατος υπολογισμός του L.\nΔιαίρεση με το μηδέν.",
                                               kErrorTitle, MessageIcon::Error};
inline constexpr Message kCholeskyNotPositiveDefinite{
    "Τερματισμός μεθόδου.\nΜη θετικά ορισμένος πίνακας.", kErrorTitle, MessageIcon::Error};
inline constexpr Message kCholeskyZeroDivisor{"Τερματισμός μεθόδου.\nΔιαίρεση με το μηδέν.",
                                              kErrorTitle, MessageIcon::Error};
// After Gauss, Doolittle or Cholesky (six leading blanks) and after the tridiagonal run (none).
inline constexpr Message kZeroDeterminant{
    "      Η ορίζουσα είναι '0'.\n\n- Ο αντίστροφος δεν ορίζεται.\n- Αδύνατη επίλυση "
    "συστήματος.",
    kAttentionTitle, MessageIcon::Warning};
inline constexpr Message kTridiagonalZeroDeterminant{
    "Η ορίζουσα είναι '0'.\n\n- Ο αντίστροφος δεν ορίζεται.\n- Αδύνατη επίλυση συστήματος.",
    kAttentionTitle, MessageIcon::Warning};
inline constexpr Message kInverseImpossible{"Αδύνατος υπολογισμός\nαντίστροφου πίνακα.",
                                            kErrorTitle, MessageIcon::Error};
// A solution that meets a zero diagonal in L or U (reachable after a run that stopped on a
// failure, whose solve group stays enabled): without it the student would read the untouched
// right-hand side as a solution.
inline constexpr Message kSolveImpossible{"Αδύνατη επίλυση συστήματος.\nΔιαίρεση με το μηδέν.",
                                          kErrorTitle, MessageIcon::Error};
// A solve after a run that stopped on a fault or ended early: L and U are unfinished, and a
// solution from them would be a wrong answer shown without a word.
inline constexpr Message kSolveUnfinished{
    "Αδύνατη επίλυση συστήματος.\nΗ ανάλυση LU δεν ολοκληρώθηκε.", kErrorTitle, MessageIcon::Error};

// The tridiagonal notice window: its caption and its four lines, in order.
inline constexpr const char* kTridiagonalNoticeTitle = "Προσοχή";
inline constexpr const char* kTridiagonalNoticeLines[4] = {
    "Ο πίνακας που δώσατε είναι τριδιαγώνιος", "Εκτός των άλλων μεθόδων μπορείτε  ",
    "να χρησιμοποιήσετε και τη μέθοδο που είναι", "αποκλειστικά για τριδιαγώνιους πίνακες"};

// The status code the window keeps for the inverse power method.
inline constexpr const char* kStatusClear = "0";
inline constexpr const char* kStatusZeroPivot = "1";
inline constexpr const char* kStatusZeroDeterminant = "2";

// ---- Checks ---------------------------------------------------------------------------------

inline constexpr int kMinimumSize = 2;
inline constexpr int kMaximumSize = 8;

// The size step: n when the text is digits only and 2 <= n <= 8 (so "08" is 8), otherwise the
// refusal to show. Digits beyond the 32-bit range throw ConversionError, as the integer
// conversion does everywhere else.
struct SizeCheck {
    int n = 0;
    std::optional<Message> refusal;
};
SizeCheck CheckSize(const std::string& text);

// A matrix or right-hand-side entry: first a digit or '-', then digits and at most one ',';
// not "-" alone, not beginning with "-,". The empty text throws IndexError, as in the window
// that reads its first character; callers test emptiness first.
bool EntryTextCheck(const std::string& text);
// A cell of A: what the student typed passes EntryTextCheck; a cell the program wrote (the
// pivoting window's A') may also hold the program's own exponent form ("1E-5"), since the
// program must accept what it wrote itself. Empty cells fail.
bool MatrixEntryAccepted(const std::string& text, bool writtenByProgram);
// All n² cells accepted by MatrixEntryAccepted.
bool MatrixComplete(const TextGrid& a, const WrittenCells& written = {});
// All n cells accepted as MatrixEntryAccepted accepts them: the entries the program wrote
// (written) may hold its own exponent form.
bool ColumnComplete(const TextColumn& b, const std::vector<bool>& written = {});
// Symmetry as the texts show it: (i, j) holds exactly the text of (j, i), so 1 and 1,0 differ.
bool SymmetricTexts(const TextGrid& a);
// The tridiagonal method applies: every entry is accepted as MatrixComplete accepts it;
// |a11| > |a21| and |ann| > |a(n-1)n| strictly; for the middle columns j the entries above and
// below the diagonal add up to at most |ajj|; every entry two or more off the diagonal is 0.
// The columns are compared, not the rows. Throws ConversionError on a text beyond the double
// range.
bool TridiagonalTest(const TextGrid& a, const WrittenCells& written = {});

// ---- Labels and captions ---------------------------------------------------------------------

// "L (3 , 1)" for factor 'L', row 3, column 1 (both counted from 1 as the window shows them).
std::string EntryLabel(char factor, int row, int column);
// "δ2", "γ3", "ε1": the tridiagonal factors' symbols for index i (from 1).
std::string DeltaLabel(int i);
std::string GammaLabel(int i);
std::string EpsilonLabel(int i);

// The title of the box that shows a selected cell (row and column from 1).
enum class ShownGrid { L, U, X, Inverse };
std::string CellTitle(ShownGrid grid, int row, int column);

inline constexpr const char* kRunCaption = "Εκτέλεση";
// The run button's caption in step mode: "1/3 Επόμενο ->".
std::string StepCaption(int done, int total);

// Steps of one run of size n: n−1 for Gauss, n for Doolittle and Cholesky; the tridiagonal
// method has no step mode and runs as a single step.
int StepCount(DirectMethod method, int n);

// ---- Runs ------------------------------------------------------------------------------------

// Where a run stands between two presses.
struct FactorRun {
    DirectMethod method = DirectMethod::Gauss;
    int nextStep = 1; // the step the next press performs, from 1
    // Gauss: a zero pivot has been met in this run. The clean-up of small entries is skipped
    // from that step on, and a direct run ends without determinant or inverse.
    bool zeroPivotMet = false;
    // Doolittle or Cholesky: a step ended the factorisation; no step follows.
    bool ended = false;
    // A press stopped on a fault. A step run goes on with its next step, but its factors are no
    // longer those of the matrix.
    bool faultMet = false;
    // The determinant, its check and the inverse were reached and ended without a fault.
    bool completed = false;

    bool Finished(int n) const { return ended || nextStep > StepCount(method, n); }
};

// Prepares a run of the method: empties the determinant, b, x and the inverse; Gauss: U := the
// texts of A, L and the work grid := the identity; Doolittle, Cholesky and the tridiagonal
// method: L and U with the symbolic labels of the entries still to be computed (the work grid
// the identity, except for the tridiagonal method which does not use it).
FactorRun PrepareRun(DirectMethod method, DirectGrids& g);

// What one press of the run button did, for the window to show after writing the grids back:
// the messages in the order they became due, then the status codes ("1" before "2"), then the
// fault if there is one. A fault (ConversionError, FloatingPointError) stops the press where it
// happened; it comes back here rather than as a throw because messages may have become due
// before it.
struct PressOutcome {
    std::vector<Message> messages;
    bool zeroPivot = false;       // status "1"
    bool zeroDeterminant = false; // status "2"
    // The steps are done and the determinant was reached (it may still have been stopped by
    // the fault): the window enables the solve group unless the determinant text is "0".
    bool finished = false;
    std::exception_ptr fault;
};

// A press that stops on a fault empties the inverse and the solution: a half-computed inverse
// would read as a result. L and U keep what was computed before the fault.

// A press in step mode: performs step run.nextStep and advances the run; after the last step
// the determinant follows, then its check and the inverse (Gauss finishes this way even after
// a zero pivot, whose zero diagonal then gives the zero-determinant notice). Not for the
// tridiagonal method.
PressOutcome StepPress(FactorRun& run, DirectGrids& g);

// A press in direct mode on a prepared run: every step, then the determinant, its check and
// the inverse, unless a Gauss step met a zero pivot (all steps are still made) or a Doolittle
// or Cholesky step ended the factorisation.
PressOutcome DirectPress(FactorRun& run, DirectGrids& g);

// The single steps, for a caller that drives them itself; k from 1. They throw faults, but for
// the one case in `fault`.
struct StepOutcome {
    std::optional<Message> message;
    bool zeroPivot = false; // Gauss: status "1"; the step went on with the multipliers in L
    bool ended = false;     // Doolittle, Cholesky: the factorisation ends here
    // Gauss: a fault met after the zero pivot's message became due, in the rest of the step;
    // the caller shows the message, then raises it. Any other fault is thrown.
    std::exception_ptr fault;
};
StepOutcome GaussStep(int k, bool zeroPivotMetBefore, DirectGrids& g);
StepOutcome DoolittleStep(int k, DirectGrids& g);
StepOutcome CholeskyStep(int k, DirectGrids& g);
// γ copied from A, then δ and ε in turn.
void TridiagonalFactors(DirectGrids& g);

// Partial pivoting of A before Gauss elimination: A' in the general number format and the
// permutation P ("0" and "1"). Ties keep the earlier row. Throws ConversionError.
struct PivotResult {
    TextGrid exchanged;
    TextGrid permutation;
};
PivotResult PartialPivoting(const TextGrid& a);

// ---- Determinant, inverse, solution ----------------------------------------------------------

// |A| = L(1,1)·…·L(n,n)·U(1,1)·…·U(n,n), written to g.determinant.
void ComputeDeterminant(DirectGrids& g);

// The determinant, then its check (the text exactly "0" gives the notice and status "2"), then
// the inverse: the common end of a finished factorisation.
struct CompletionOutcome {
    std::optional<Message> message;
    bool zeroDeterminant = false;
};
CompletionOutcome CompleteFactorisation(DirectMethod method, DirectGrids& g);

// The inverse by a forward pass (Y from the work grid's identity, into the inverse grid) and a
// backward pass (X over Y), every intermediate through its text. A zero diagonal ends it; in
// the backward pass above the last row with kInverseImpossible.
std::optional<Message> GaussianInverse(DirectGrids& g);
// The tridiagonal inverse: forward and backward sweeps in doubles per column, then the column
// written.
void TridiagonalInverse(DirectGrids& g);

// Whether L and U are shown as fractions, and the values they stood for.
struct FractionState {
    bool shown = false;
    std::vector<std::vector<double>> savedL;
    std::vector<std::vector<double>> savedU;
};

// Solve A·x = b (the solve button): checks b (kWrongData, x untouched), restores the decimal L
// and U when fractions are shown, solves by the method's own passes with each x(i) through its
// text, and shows the fractions again. A zero diagonal ends the solution with
// kSolveImpossible. Throws faults; the x cells written so far stay.
std::optional<Message> SolveSystem(DirectMethod method, DirectGrids& g, FractionState& fractions);

// Whether a solve may use the factors the run left: none when the run completed without a
// fault; after a zero pivot kSolveImpossible (U has a zero on its diagonal); after any other
// failure, or before the run has completed, kSolveUnfinished.
std::optional<Message> UnfinishedRunRefusal(const FactorRun& run);

// The fraction display (Button4): saves L and U, then replaces every value that is not a whole
// number from 0 to 10000 in magnitude by its FractionText; `shown` is set when one was.
// Throws ConversionError on a text that is no number (a label left by a failed run).
void ShowFractions(DirectGrids& g, FractionState& fractions);

// A continued-fraction approximation with at most 6 terms: 0,5 gives "1/2", -0,75 "-3/4".
std::string FractionText(double value);

} // namespace nm
