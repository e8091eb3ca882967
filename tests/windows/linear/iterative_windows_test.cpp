// SPDX-License-Identifier: GPL-3.0-or-later
// The Jacobi and Gauss-Seidel windows: size step, run checks, verdicts, sweeps, results, menus.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "linear/gauss_seidel_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

using Rows = QList<QStringList>;

// The verdict after an accepted run. Tests expect it titled "Υπόδειξη" and with no icon.
const QString kDominant = QStringLiteral("Ο πίνακας είναι κυρίαρχος διαγώνιος!");
const QString kNotDominant = QStringLiteral("Ο πίνακας δεν είναι κυρίαρχος διαγώνιος!");
// Shown when a matrix, x0 or b field within the size is empty or not a number.
const QString kMissing = QStringLiteral("Ελειπή ή λάθος στοιχεία στους πίνακες!");
// The base colour of input fields opened by a confirmed size. Closed fields never have it.
const QColor kCream(255, 251, 240);

// Every name other than Form12 maps to the Gauss-Seidel window Form13.
QWidget* Window(const QString& name) {
    if (name == QLatin1String("Form12"))
        return Form12;
    return Form13;
}

QLineEdit* Field(QWidget* window, const QString& name) {
    return Child<QLineEdit>(window, name.toLatin1().constData());
}

// The refusal of a run; the two windows spell "χαρακτήρας" differently.
QString Refusal(const QString& window) {
    return window == QLatin1String("Form12") ? QStringLiteral("Μη αποδεκτός Χαρακτήρας!")
                                             : QStringLiteral("Μη αποδεκτός χαρακτήρας!");
}

// The 49 matrix names A11–A77, then X and B for each column, interleaved: 63 names in all.
QStringList AllInputNames() {
    QStringList names;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j)
            names << QStringLiteral("A%1%2").arg(i).arg(j);
    for (int j = 1; j <= 7; ++j)
        names << QStringLiteral("X%1").arg(j) << QStringLiteral("B%1").arg(j);
    return names;
}

// Whether the input field belongs to a system of size k.
bool WithinSize(const QString& name, int k) {
    // Indices are single digits. For example, A23 lies within size 3 but not size 2, and X5 within
    // size 5 or more.
    if (name.startsWith(QLatin1Char('A')))
        return name.mid(1, 1).toInt() <= k && name.mid(2, 1).toInt() <= k;
    return name.mid(1).toInt() <= k;
}

// BitBtn1 confirms the size typed in Edit1. On acceptance its caption changes (see sizeStep).
void SetSize(QWidget* window, const QString& size) {
    Field(window, "Edit1")->setText(size);
    Child<QPushButton>(window, "BitBtn1")->click();
}

// Types the rows of A, then x0 and b, into the fields of a confirmed size.
void Fill(QWidget* window, const Rows& a, const QStringList& x0, const QStringList& b) {
    // Only the given entries are typed, so shorter lists leave the other fields as they are.
    // nonDominantMatrix relies on this to change the first row alone.
    for (int i = 0; i < a.size(); ++i)
        for (int j = 0; j < a[i].size(); ++j)
            Field(window, QStringLiteral("A%1%2").arg(i + 1).arg(j + 1))->setText(a[i][j]);
    for (int j = 0; j < x0.size(); ++j)
        Field(window, QStringLiteral("X%1").arg(j + 1))->setText(x0[j]);
    for (int j = 0; j < b.size(); ++j)
        Field(window, QStringLiteral("B%1").arg(j + 1))->setText(b[j]);
}

// Edit3 holds the sweep count, and BitBtn2 starts the run.
void Run(QWidget* window, const QString& sweeps) {
    Field(window, "Edit3")->setText(sweeps);
    Child<QPushButton>(window, "BitBtn2")->click();
}

// All seven result fields are read whatever the size, so emptied or leftover fields beyond it are
// checked too.
QStringList Results(QWidget* window) {
    QStringList texts;
    for (int j = 1; j <= 7; ++j)
        texts << Field(window, QStringLiteral("FX%1").arg(j))->text();
    return texts;
}

// The system is 4x + y = 1, 2x + 5y = 2. It is diagonally dominant, since 4 > 1 and 5 > 2, and its
// solution is x = 3/18 = 1/6, y = 6/18 = 1/3.
const Rows kSmall{{"4", "1"}, {"2", "5"}};
const QStringList kSmallB{"1", "2"};
const QStringList kZeros2{"0", "0"};

// A dominant system that settles within a few dozen sweeps.
void SolveSmall(QWidget* window) {
    SetSize(window, QStringLiteral("2"));
    Fill(window, kSmall, kZeros2, kSmallB);
    // After one sweep from zero, the first two results are 0,25 and 0,4 for Jacobi and 0,25 and
    // 0,3 for Gauss-Seidel. That is enough for later steps to compare against.
    Run(window, QStringLiteral("1"));
}

// Adds one row per window, tagged by method. The calling data function must have declared a single
// "window" column.
void AddWindowRows(const char* tag) {
    QTest::newRow(qPrintable(QStringLiteral("Jacobi ") + QLatin1String(tag))) << "Form12";
    QTest::newRow(qPrintable(QStringLiteral("GaussSeidel ") + QLatin1String(tag))) << "Form13";
}

} // namespace

class IterativeWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

    // The messages shown from now on.
    MessageRecorder& Messages() {
        // Clearing first means the caller sees only messages from this point on. Setup messages,
        // such as SolveSmall's verdict, are dropped.
        recorder_->Clear();
        return *recorder_;
    }

  private Q_SLOTS:
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form12);
        QVERIFY(Form13);
    }

    // Every test starts from a window that has just been left: size unconfirmed, fields empty.
    // No box may block a test, so every message of a test is recorded.
    void init() {
        // A fresh recorder per test, released in cleanup.
        recorder_ = std::make_unique<MessageRecorder>();
        for (QWidget* window : {static_cast<QWidget*>(Form12), static_cast<QWidget*>(Form13)}) {
            // The show and hide pair takes each window through leaving, which resets it.
            window->show();
            window->hide();
            // Runs disable result fields beyond the system size. Re-enabling all seven gives every
            // test the same starting point.
            for (int j = 1; j <= 7; ++j)
                Field(window, QStringLiteral("FX%1").arg(j))->setEnabled(true);
        }
        // Typing M returns to Form11, so it is hidden again in case a previous test left it
        // showing.
        if (Form11)
            Form11->hide();
    }

    // Before any size is typed: the first caption, every input closed, the flag clear.
    void initialState_data() {
        QTest::addColumn<QString>("window");
        AddWindowRows("");
    }

    void initialState() {
        QFETCH(QString, window);
        QWidget* w = Window(window);
        QCOMPARE(Child<QPushButton>(w, "BitBtn1")->text(), QStringLiteral("Εντάξει"));
        for (const QString& name : AllInputNames()) {
            QVERIFY2(!Field(w, name)->isEnabled(), qPrintable(name));
            QVERIFY(Field(w, name)->palette().color(QPalette::Base) != kCream);
        }
        auto* flag = Child<QLabel>(w, "Label10");
        QVERIFY(flag->isHidden());
        QVERIFY(!flag->isEnabled());
        // Edit2 and Edit4 are read-only echoes of the size text, and the result fields are
        // read-only too.
        QVERIFY(Field(w, "Edit2")->isReadOnly());
        QVERIFY(Field(w, "Edit4")->isReadOnly());
        QVERIFY(Field(w, "FX1")->isReadOnly());
    }

    void cleanup() { recorder_.reset(); }

    void captions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // The two windows spell some captions differently. Only Form13's Label8 and Label5 are
        // checked.
        const QList<std::array<const char*, 3>> rows{
            {"Form12", "Label4", "επαναλήψεων"},
            {"Form12", "Label6", "Πίνακας τιμών συστήματος Α"},
            {"Form12", "Label7", "Πίνακας αρχικών τιμών Χ (ανάστροφος)"},
            {"Form12", "Label9", "Πίνακας τελικών τιμών Χ (ανάστροφος)"},
            {"Form13", "Label4", "Επαναλήψεων"},
            {"Form13", "Label6", "Πίνακας Τιμών Συστήματος Α"},
            {"Form13", "Label7", "Πίνακας Αρχικών Τιμών Χ (ανάστροφος)"},
            {"Form13", "Label9", "Πίνακας Τελικών Τιμών Χ (ανάστροφος)"},
            {"Form13", "Label8", "Πίνακας σταθερών όρων"},
            {"Form13", "Label5", "Όριο Τιμών N"},
        };
        for (const auto& r : rows)
            QTest::newRow((QByteArray(r[0]) + " " + r[1]).constData())
                << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1])
                << QString::fromUtf8(r[2]);
    }

    void captions() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QCOMPARE(Child<QLabel>(Window(window), control.toLatin1().constData())->text(), caption);
    }

    void windowTitles() {
        QCOMPARE(Form12->windowTitle(), QStringLiteral("Μέθοδος Jacobi "));
        QCOMPARE(Form13->windowTitle(), QStringLiteral("Μέθοδος Gauss-Seidel"));
    }

    void menus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        // Jacobi has exit at N10 and "about" at N9, while Gauss-Seidel swaps them. Gauss-Seidel's
        // exit caption also has two leading blanks.
        for (const char* w : {"Form12", "Form13"}) {
            const bool jacobi = QByteArray(w) == "Form12";
            auto row = [&](const char* item, const QString& caption, QKeySequence key) {
                QTest::newRow((QByteArray(w) + " " + item).constData())
                    << QString::fromLatin1(w) << QString::fromLatin1(item) << caption << key;
            };
            row("N2", QStringLiteral("Εκκίνηση μεθόδου"), {});
            // A plain M with no modifier is the return shortcut (see
            // plainKeyReturnsToTheChapterMenu).
            row("N3", QStringLiteral("  Επιστροφή στο μενού επιλογών"), QKeySequence(Qt::Key_M));
            row("N6", QStringLiteral("Βοήθεια μεθόδου..."), QKeySequence(Qt::Key_F1));
            row("N7", QStringLiteral("Βοήθεια χρήσης..."), QKeySequence(Qt::CTRL | Qt::Key_F1));
            row(jacobi ? "N10" : "N9",
                jacobi ? QStringLiteral("Έξοδος") : QStringLiteral("  Έξοδος"), {});
            row(jacobi ? "N9" : "N10", QStringLiteral("Σχετικά με..."), {});
        }
    }

    void menus() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        auto* action = Child<QAction>(Window(window), item.toLatin1().constData());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), key);
    }

    void exitEndsTheProgram_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::newRow("Jacobi") << "Form12"
                                << "N10";
        QTest::newRow("GaussSeidel") << "Form13"
                                     << "N9";
    }

    // Exit ends the program once, and closing the window ends it again, so the recorded count goes
    // from 1 to 2.
    void exitEndsTheProgram() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        TerminateRecorder terminate;
        Window(window)->show();
        Child<QAction>(Window(window), item.toLatin1().constData())->trigger();
        QCOMPARE(terminate.count, 1);
        Window(window)->show();
        Window(window)->close();
        QCOMPARE(terminate.count, 2);
    }

    void sizeStep_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("opened");
        for (const char* w : {"Form12", "Form13"}) {
            auto row = [&](const char* tag, const QString& size, const QString& message,
                           int opened) {
                QTest::newRow((QByteArray(w) + " " + tag).constData())
                    << QString::fromLatin1(w) << size << message << opened;
            };
            // Sizes 1 to 7 are accepted. A leading zero, a comma, 8, 0, a sign or an empty text
            // give the wrong-data message. A blank or a letter fails the character check first.
            row("3", QStringLiteral("3"), QString(), 3);
            row("1", QStringLiteral("1"), QString(), 1);
            row("7", QStringLiteral("7"), QString(), 7);
            const QString wrong = QStringLiteral("Λάθος δεδομένα!");
            row("leading zero", QStringLiteral("03"), wrong, 0);
            row("comma", QStringLiteral("3,0"), wrong, 0);
            row("too large", QStringLiteral("8"), wrong, 0);
            row("zero", QStringLiteral("0"), wrong, 0);
            row("sign", QStringLiteral("-3"), wrong, 0);
            row("empty", QString(), wrong, 0);
            row("leading blank", QStringLiteral(" 3"), QStringLiteral("Μη αποδεκτός χαρακτήρας!"),
                0);
            row("letter", QStringLiteral("a"), QStringLiteral("Μη αποδεκτός χαρακτήρας!"), 0);
        }
    }

    // The leading blank is no digit, comma, minus or point, so the character check refuses it
    // before the size comparison is reached.
    void sizeStep() {
        QFETCH(QString, window);
        QFETCH(QString, size);
        QFETCH(QString, message);
        QFETCH(int, opened);
        QWidget* w = Window(window);
        MessageRecorder& messages = Messages();
        // Starting from another text means that setting any size, even an empty one, changes the
        // field's text.
        Field(w, "Edit1")->setText(QStringLiteral("5"));
        SetSize(w, size);

        QCOMPARE(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
            QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        }
        // Both echoes take the typed text even when the size is refused.
        QCOMPARE(Field(w, "Edit2")->text(), size);
        QCOMPARE(Field(w, "Edit4")->text(), size);
        QCOMPARE(Child<QPushButton>(w, "BitBtn1")->text(),
                 opened ? QStringLiteral("Ready") : QStringLiteral("OK"));
        for (const QString& name : AllInputNames()) {
            QLineEdit* field = Field(w, name);
            // A field is open exactly when the size was accepted and the field lies within it, and
            // every open field is cream.
            const bool open = opened > 0 && WithinSize(name, opened);
            QVERIFY2(field->isEnabled() == open, qPrintable(name));
            if (open)
                QCOMPARE(field->palette().color(QPalette::Base), kCream);
        }
    }

    void changingTheSizeAfterConfirmation_data() {
        QTest::addColumn<QString>("window");
        AddWindowRows("");
    }

    void changingTheSizeAfterConfirmation() {
        QFETCH(QString, window);
        QWidget* w = Window(window);
        SolveSmall(w);
        const QStringList results = Results(w);
        // Checks that SolveSmall did fill the first two results.
        QCOMPARE(results.mid(0, 2).join(' ').isEmpty(), false);

        MessageRecorder& messages = Messages();
        // Just typing a new size, without confirming it, closes and empties every input and sets
        // the button caption back. The results stay.
        Field(w, "Edit1")->setText(QStringLiteral("4"));
        QCOMPARE(Child<QPushButton>(w, "BitBtn1")->text(), QStringLiteral("OK"));
        for (const QString& name : AllInputNames()) {
            QVERIFY2(!Field(w, name)->isEnabled(), qPrintable(name));
            QVERIFY2(Field(w, name)->text().isEmpty(), qPrintable(name));
            QVERIFY(Field(w, name)->palette().color(QPalette::Base) != kCream);
        }
        QCOMPARE(Results(w), results);

        Run(w, QStringLiteral("1"));
        // With nothing confirmed, the run is refused with that window's own spelling of the
        // character message.
        QCOMPARE(messages.Texts(), QStringList{Refusal(window)});
        QCOMPARE(Results(w), results);

        messages.Clear();
        SetSize(w, QStringLiteral("2"));
        Fill(w, kSmall, kZeros2, kSmallB);
        Run(w, QStringLiteral("1"));
        QCOMPARE(messages.Texts(), QStringList{kDominant});
    }

    // Three refusals: no confirmed size, an empty sweep count, and a letter in the count.
    void runRefusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("sweeps");
        for (const char* w : {"Form12", "Form13"}) {
            QTest::newRow((QByteArray(w) + " unconfirmed").constData())
                << QString::fromLatin1(w) << QString() << QStringLiteral("3");
            QTest::newRow((QByteArray(w) + " empty count").constData())
                << QString::fromLatin1(w) << QStringLiteral("2") << QString();
            QTest::newRow((QByteArray(w) + " letter in count").constData())
                << QString::fromLatin1(w) << QStringLiteral("2") << QStringLiteral("3a");
        }
    }

    // A refused run reads nothing and leaves the result fields as they are.
    void runRefusals() {
        QFETCH(QString, window);
        QFETCH(QString, size);
        QFETCH(QString, sweeps);
        QWidget* w = Window(window);
        if (!size.isEmpty()) {
            SetSize(w, size);
            Fill(w, kSmall, kZeros2, kSmallB);
        }
        // A marker in a result field beyond the size. A refused run must leave it and keep the
        // field enabled.
        Field(w, "FX6")->setText(QStringLiteral("9"));
        MessageRecorder& messages = Messages();
        Run(w, sweeps);
        QCOMPARE(messages.Texts(), QStringList{Refusal(window)});
        QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        QCOMPARE(Results(w), (QStringList{"", "", "", "", "", "9", ""}));
        QVERIFY(Field(w, "FX6")->isEnabled());
    }

    void sweeps_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sweeps");
        QTest::addColumn<QStringList>("shown");
        // Jacobi from zero gives x = 1/4 and y = 2/5. A second sweep gives x = (1 − 0,4)/4 = 0,15
        // and y = (2 − 2·0,25)/5 = 0,3.
        const QStringList jacobiOne{"0,25", "0,4"};
        // Gauss-Seidel uses the new x at once: y = (2 − 2·0,25)/5 = 0,3. Its second sweep gives x
        // = 0,175 and y = (2 − 0,35)/5 = 0,33.
        const QStringList seidelOne{"0,25", "0,3"};
        QTest::newRow("Jacobi 1") << "Form12"
                                  << "1" << jacobiOne;
        QTest::newRow("Jacobi 2") << "Form12"
                                  << "2" << QStringList{"0,15", "0,3"};
        // A count of 0 or below still gives one sweep.
        QTest::newRow("Jacobi 0") << "Form12"
                                  << "0" << jacobiOne;
        QTest::newRow("Jacobi -3") << "Form12"
                                   << "-3" << jacobiOne;
        QTest::newRow("GaussSeidel 1") << "Form13"
                                       << "1" << seidelOne;
        QTest::newRow("GaussSeidel 2") << "Form13"
                                       << "2" << QStringList{"0,175", "0,33"};
        // Gauss-Seidel takes real counts and drops the fraction: 1,9 gives one sweep, 2,7 gives
        // two, and 0,5 gives one.
        QTest::newRow("GaussSeidel 1,9") << "Form13"
                                         << "1,9" << seidelOne;
        QTest::newRow("GaussSeidel 2,7") << "Form13"
                                         << "2,7" << QStringList{"0,175", "0,33"};
        QTest::newRow("GaussSeidel 0,5") << "Form13"
                                         << "0,5" << seidelOne;
        QTest::newRow("GaussSeidel -3") << "Form13"
                                        << "-3" << seidelOne;
        // Many sweeps settle on x = 1/6 and y = 1/3, shown to 15 significant digits. Jacobi's
        // count fits in 32 bits; Gauss-Seidel's goes beyond.
        QTest::newRow("Jacobi many")
            << "Form12"
            << "2000000000" << QStringList{"0,166666666666667", "0,333333333333333"};
        QTest::newRow("GaussSeidel many")
            << "Form13"
            << "1000000000000" << QStringList{"0,166666666666667", "0,333333333333333"};
    }

    void sweeps() {
        QFETCH(QString, window);
        QFETCH(QString, sweeps);
        QFETCH(QStringList, shown);
        QWidget* w = Window(window);
        SetSize(w, QStringLiteral("2"));
        Fill(w, kSmall, kZeros2, kSmallB);
        MessageRecorder& messages = Messages();
        Run(w, sweeps);
        QCOMPARE(messages.Texts(), QStringList{kDominant});
        QCOMPARE(messages.messages.back().title, QStringLiteral("Υπόδειξη"));
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::None);
        // A size-2 run fills two fields and leaves the other five empty.
        QCOMPARE(Results(w), shown + QStringList(5, QString()));
    }

    void conversionFailures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sweeps");
        QTest::addColumn<QString>("a11");
        QTest::addColumn<QString>("report");
        // These reports carry the application title, not "Σφάλμα". Jacobi refuses a real count or
        // one past 32 bits, while Gauss-Seidel reads its count as a real.
        QTest::newRow("Jacobi real count") << "Form12"
                                           << "2,5"
                                           << "4"
                                           << "'2,5' is not a valid integer value.";
        QTest::newRow("Jacobi count past 32 bits") << "Form12"
                                                   << "3000000000"
                                                   << "4"
                                                   << "'3000000000' is not a valid integer value.";
        QTest::newRow("GaussSeidel minus inside count")
            << "Form13"
            << "1-2"
            << "4"
            << "'1-2' is not a valid floating point value.";
        // A count that parses as a real but lies outside every integer gives the invalid-operation
        // report, not a parse report.
        QTest::newRow("GaussSeidel count past every integer")
            << "Form13"
            << "100000000000000000000"
            << "4"
            << "Invalid floating point operation.";
        QTest::newRow("GaussSeidel count below every integer")
            << "Form13"
            << "-100000000000000000000"
            << "4"
            << "Invalid floating point operation.";
        // A point and a lone minus pass the character check, so the conversion of A11 is what
        // refuses them.
        for (const char* w : {"Form12", "Form13"}) {
            QTest::newRow((QByteArray(w) + " point in matrix").constData())
                << QString::fromLatin1(w) << "1"
                << "1.5"
                << "'1.5' is not a valid floating point value.";
            QTest::newRow((QByteArray(w) + " lone minus in matrix").constData())
                << QString::fromLatin1(w) << "1"
                << "-"
                << "'-' is not a valid floating point value.";
        }
    }

    // A failed conversion ends the run with its report alone: no verdict, no result change.
    void conversionFailures() {
        QFETCH(QString, window);
        QFETCH(QString, sweeps);
        QFETCH(QString, a11);
        QFETCH(QString, report);
        QWidget* w = Window(window);
        SolveSmall(w);
        const QStringList before = Results(w);
        // FX5 lies beyond size 2. It is enabled and marked so the test can show a failed
        // conversion leaves even out-of-size fields alone.
        Field(w, "FX5")->setEnabled(true);
        Field(w, "FX5")->setText(QStringLiteral("7"));
        Field(w, "A11")->setText(a11);
        MessageRecorder& messages = Messages();
        Run(w, sweeps);
        QCOMPARE(messages.Texts(), QStringList{report});
        QCOMPARE(messages.messages.back().title, nm::ApplicationTitle());
        QCOMPARE(Results(w).mid(0, 2), before.mid(0, 2));
        QCOMPARE(Field(w, "FX5")->text(), QStringLiteral("7"));
    }

    void missingMatrixField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const char* w : {"Form12", "Form13"}) {
            auto row = [&](const char* field, const char* text) {
                QTest::newRow((QByteArray(w) + " " + field + " '" + text + "'").constData())
                    << QString::fromLatin1(w) << QString::fromLatin1(field)
                    << QString::fromUtf8(text);
            };
            // The cases are empty fields in A, x0 and b, plus a letter and a trailing blank. Each
            // gives the missing-fields message.
            row("A12", "");
            row("A22", "");
            row("X2", "");
            row("B1", "");
            row("A21", "x");
            row("B2", "2 ");
        }
    }

    // An empty or foreign field gives its message only; the results of size n stay, the rest
    // are emptied and disabled.
    void missingMatrixField() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QWidget* w = Window(window);
        SolveSmall(w);
        QStringList expected = Results(w);
        // The expected list was read before this marker, so FX4 must come back empty, as well as
        // disabled.
        Field(w, "FX4")->setText(QStringLiteral("5"));
        Field(w, field)->setText(text);
        MessageRecorder& messages = Messages();
        Run(w, QStringLiteral("3"));
        QCOMPARE(messages.Texts(), QStringList{kMissing});
        QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(Results(w), expected);
        QVERIFY(Field(w, "FX2")->isEnabled());
        QVERIFY(!Field(w, "FX4")->isEnabled());
    }

    // Each first row fails dominance: 1 < 0,6 + 0,6 = 1,2, then 2 = 1 + 1 (equal is not enough),
    // then a zero diagonal.
    void nonDominantMatrix_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("firstRow");
        for (const char* w : {"Form12", "Form13"}) {
            QTest::newRow((QByteArray(w) + " sum above").constData())
                << QString::fromLatin1(w) << QStringList{"1", "0,6", "0,6"};
            QTest::newRow((QByteArray(w) + " equal").constData())
                << QString::fromLatin1(w) << QStringList{"2", "1", "1"};
            QTest::newRow((QByteArray(w) + " zero diagonal").constData())
                << QString::fromLatin1(w) << QStringList{"0", "0", "0"};
        }
    }

    void nonDominantMatrix() {
        QFETCH(QString, window);
        QFETCH(QStringList, firstRow);
        QWidget* w = Window(window);
        SetSize(w, QStringLiteral("3"));
        // A dominant start, since 4 > 2, 5 > 3 and 6 > 2, so a first run succeeds and leaves
        // results to compare.
        Fill(w, Rows{{"4", "1", "1"}, {"1", "5", "2"}, {"1", "1", "6"}}, {"0", "0", "0"},
             {"1", "2", "3"});
        MessageRecorder& messages = Messages();
        Run(w, QStringLiteral("5"));
        QCOMPARE(messages.Texts(), QStringList{kDominant});
        const QStringList before = Results(w);
        QVERIFY(!before[2].isEmpty());

        messages.Clear();
        // Only A11–A13 change; x0 and b keep what was typed.
        Fill(w, Rows{firstRow}, {}, {});
        Run(w, QStringLiteral("5"));
        QCOMPARE(messages.Texts(), QStringList{kNotDominant});
        QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        QCOMPARE(Results(w), before);
    }

    void resultFieldsFollowTheSize_data() {
        QTest::addColumn<QString>("window");
        AddWindowRows("");
    }

    void resultFieldsFollowTheSize() {
        QFETCH(QString, window);
        QWidget* w = Window(window);
        // Diagonal 10 against six off-diagonal 1s makes each row sum 16. With b = 16 the solution
        // is all ones, and 10 > 6 keeps the matrix dominant.
        Rows a7;
        for (int i = 0; i < 7; ++i) {
            QStringList row;
            for (int j = 0; j < 7; ++j)
                row << (i == j ? QStringLiteral("10") : QStringLiteral("1"));
            a7 << row;
        }
        const QStringList ones(7, QStringLiteral("1"));
        SetSize(w, QStringLiteral("7"));
        Fill(w, a7, QStringList(7, QStringLiteral("0")), QStringList(7, QStringLiteral("16")));
        MessageRecorder& messages = Messages();
        Run(w, QStringLiteral("200"));
        QCOMPARE(Results(w), ones);

        // The size changes; the results stay until the next run.
        SetSize(w, QStringLiteral("4"));
        QCOMPARE(Results(w), ones);
        messages.Clear();
        // Changing the size emptied every input, so this run finds missing fields. FX1–FX4 keep
        // their 1s, while FX5–FX7 are emptied and disabled.
        Run(w, QStringLiteral("1"));
        QCOMPARE(messages.Texts(), QStringList{kMissing});
        QCOMPARE(Results(w), (QStringList{"1", "1", "1", "1", "", "", ""}));
        for (int j = 1; j <= 7; ++j)
            QCOMPARE(Field(w, QStringLiteral("FX%1").arg(j))->isEnabled(), j <= 4);

        Rows a4 = a7.mid(0, 4);
        for (QStringList& row : a4)
            row = row.mid(0, 4);
        // The 4×4 corner has rows summing to 10 + 3 = 13, so b = 26 gives the solution x = 2
        // everywhere.
        Fill(w, a4, QStringList(4, QStringLiteral("0")), QStringList(4, QStringLiteral("26")));
        Run(w, QStringLiteral("300"));
        QCOMPARE(Results(w), (QStringList{"2", "2", "2", "2", "", "", ""}));
    }

    void singleUnknown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");
        // 4x = 2 gives 0,5 and −8x = 2 gives −0,25. The zero-coefficient message differs in case
        // between the two windows.
        QTest::newRow("Jacobi solved") << "Form12"
                                       << "4" << QStringList() << "0,5";
        QTest::newRow("GaussSeidel solved") << "Form13"
                                            << "-8" << QStringList() << "-0,25";
        QTest::newRow("Jacobi zero")
            << "Form12"
            << "0" << QStringList{"Υπολογισμός Αδύνατος!Έξοδος!"} << "kept";
        QTest::newRow("GaussSeidel zero")
            << "Form13"
            << "0" << QStringList{"υπολογισμός αδύνατος!Έξοδος!"} << "kept";
    }

    // A 1x1 system is one division; a zero coefficient gives the guard's message and no value.
    void singleUnknown() {
        QFETCH(QString, window);
        QFETCH(QString, a);
        QFETCH(QStringList, messages);
        QFETCH(QString, shown);
        QWidget* w = Window(window);
        SetSize(w, QStringLiteral("1"));
        Fill(w, Rows{{a}}, {"3"}, {"2"});
        // FX1 is marked to show a zero coefficient leaves it alone. FX2 is marked to show that
        // fields beyond size 1 end up empty and disabled in every case.
        Field(w, "FX1")->setText(QStringLiteral("kept"));
        Field(w, "FX2")->setText(QStringLiteral("9"));
        MessageRecorder& recorder = Messages();
        Run(w, QStringLiteral("4"));
        QCOMPARE(recorder.Texts(), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(recorder.messages.back().title, QStringLiteral("ΣΦΑΛΜΑ"));
            QCOMPARE(recorder.messages.back().icon, nm::MessageIcon::Error);
        }
        QCOMPARE(Results(w), (QStringList{shown, "", "", "", "", "", ""}));
        QVERIFY(Field(w, "FX1")->isEnabled());
        QVERIFY(!Field(w, "FX2")->isEnabled());
    }

    void plainKeyReturnsToTheChapterMenu_data() {
        QTest::addColumn<QString>("window");
        AddWindowRows("");
    }

    // Typing M in a matrix field returns to the linear-systems menu; leaving clears the window.
    void plainKeyReturnsToTheChapterMenu() {
        QFETCH(QString, window);
        QVERIFY(Form11);
        QWidget* w = Window(window);
        w->show();
        // The window must be exposed and active so that the focus and the key click reach A11.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        SolveSmall(w);
        QLineEdit* a11 = Field(w, "A11");
        a11->setFocus();
        // The M acts as the return shortcut instead of being typed. Afterwards the size, count,
        // inputs and results are all empty and the button caption is back to OK.
        QTest::keyClick(a11, Qt::Key_M);
        QVERIFY(w->isHidden());
        QVERIFY(Form11->isVisible());
        QCOMPARE(Field(w, "Edit1")->text(), QString());
        QCOMPARE(Field(w, "Edit3")->text(), QString());
        QCOMPARE(Results(w), QStringList(7, QString()));
        QCOMPARE(a11->text(), QString());
        QVERIFY(!a11->isEnabled());
        QCOMPARE(Child<QPushButton>(w, "BitBtn1")->text(), QStringLiteral("OK"));
        Form11->hide();
    }

    void longRunCanBeStopped_data() {
        QTest::addColumn<QString>("window");
        AddWindowRows("");
    }

    // A dominance this thin keeps the iterates moving through a huge sweep count; the run shows
    // its progress and stopping it leaves the previous results.
    void longRunCanBeStopped() {
        QFETCH(QString, window);
        QWidget* w = Window(window);
        SolveSmall(w);
        const QStringList before = Results(w);
        // Both rows still pass the dominance check, since 1 > 0,9999999, so the run goes past the
        // verdict into its long sweep loop.
        Fill(w, Rows{{"1", "0,9999999"}, {"0,9999999", "1"}}, {}, {"1", "-1"});
        const ExpectModal progressIsStoppedHere;
        bool stopped = false;
        // A zero-delay timer fires once the event loop runs, which happens while the progress
        // dialog is up. It finds that dialog by object name and cancels it. If no dialog appears,
        // stopped stays false and the check below fails.
        QTimer::singleShot(0, w, [w, &stopped] {
            if (auto* progress = w->findChild<QProgressDialog*>(QStringLiteral("SweepProgress"))) {
                progress->cancel();
                stopped = true;
            }
        });
        MessageRecorder& messages = Messages();
        Run(w, QStringLiteral("2000000000"));
        QVERIFY(stopped);
        QCOMPARE(messages.Texts(), QStringList{kDominant});
        // A cancelled run restores nothing new: the SolveSmall results remain, and the dialog is
        // gone afterwards.
        QCOMPARE(Results(w), before);
        QVERIFY(!w->findChild<QProgressDialog*>(QStringLiteral("SweepProgress")));
    }
};

// The macro provides the program's main for this test class.
NM_WINDOW_TEST_MAIN(IterativeWindowsTest)
#include "iterative_windows_test.moc"
