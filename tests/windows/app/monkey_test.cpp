// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk over every window of the program with hostile input, as a whole class
// of students on exam day would give it: no crash, no hang, no silent INF or NAN.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#include "common/long_run.h"
#include "common/matrix_grid.h"
#include "common/string_grid.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What students type: numbers the methods accept, so that runs get deep enough to matter, and
// everything a keyboard, a clipboard or a stray paste can produce.
QStringList HostileTexts() {
    QStringList texts = {
        "",
        "-",
        ",",
        "1.5",
        "1e5",
        "1E308",
        "-1E308",
        "1E-320",
        "99999999999",
        "0",
        "0,0",
        QString(QChar(0x2212)) + "1",
        "   ",
        " 1 ",
        "αβγ",
        "abc",
        "x",
        "E",
        QString(5000, QLatin1Char('9')),
        QString("1") + QChar(0) + "2",
        QString::fromUtf8("\u05D0\u05D1 12"), // right to left
        QString::fromUtf8("\u202E123"),       // a right-to-left override before digits
        "1,7976931348623157E308",
        "4,9E-324",
        "--1",
        "1,,2",
        "2x",
        // The 32-bit bound of every count, and one past it: n + 1 or a product at the largest
        // count must not overflow.
        "2147483647",
        "2147483648",
        // The program's own exponent forms, as it writes them into cells the student may copy
        // or run on: what the program wrote must read back.
        "1E-5",
        "1E15",
        "6,103515625E-5",
    };
    return texts;
}

QStringList PlausibleTexts() {
    return {"1",  "2",    "3",       "4",     "5",    "8", "9", "10",   "100",  "0,5",
            "-1", "-2,5", "3,14159", "0,001", "1000", "7", "6", "-0,5", "2,25", "12"};
}

// A text matching what a result field must never show unannounced.
const QRegularExpression& NotANumberPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\b(inf|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool IsProgramWindow(QWidget* w) {
    if (!w->isWindow() || w->objectName().isEmpty())
        return false;
    return !qobject_cast<QMenu*>(w) && !qobject_cast<QMessageBox*>(w) &&
           !qobject_cast<QProgressDialog*>(w);
}

// Aborts the process with the step in hand when one step hangs far beyond the bound, so that a
// hang names its cause instead of running into the test's time limit.
class HangGuard {
  public:
    explicit HangGuard(int limitMs) : limitMs_(limitMs), thread_([this] { Watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Begin(const QString& what) {
        std::lock_guard lock(mutex_);
        what_ = what.toStdString();
        started_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    void End() {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            if (busy_ && std::chrono::steady_clock::now() - started_ >
                             std::chrono::milliseconds(3 * limitMs_)) {
                std::fprintf(stderr, "monkey: step hangs: %s\n", what_.c_str());
                std::abort();
            }
        }
    }
    int limitMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

// The offscreen platform says, for every window shown, that it cannot raise it: thousands of
// lines that would hide what matters.
QtMessageHandler previousHandler = nullptr;
void QuietPlatformHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, text);
}

// The typed fields of a window, to name the input behind a finding.
QString FieldTexts(const QString& windowName) {
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == windowName && window->isVisible())
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                if (edit->isVisible())
                    texts << edit->objectName() + QLatin1Char('=') + edit->text().left(30);
    return texts.join(QLatin1Char(' '));
}

class Monkey {
  public:
    explicit Monkey(quint32 seed) : random_(seed) {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (IsProgramWindow(w))
                original_.insert(w);
    }

    // One random act; returns what it did, for the report.
    QString Act() {
        QList<QWidget*> windows = ProgramWindows();
        QWidget* window = windows[Pick(static_cast<int>(windows.size()))];
        QString done = window->objectName() + QLatin1String(": ");
        if (!window->isVisible() || Chance(10)) {
            window->show();
            window->activateWindow();
            done += QLatin1String("show");
            return done;
        }
        if (Chance(60)) {
            if (original_.contains(window)) {
                window->hide();
                done += QLatin1String("hide");
            } else {
                window->close();
                done += QLatin1String("close");
            }
            return done;
        }
        window->activateWindow();
        return done + ActOn(window);
    }

    // Graph windows pile up, one per request: keep a few.
    void CloseSurplusWindows() {
        QList<QWidget*> extra;
        for (QWidget* w : ProgramWindows())
            if (!original_.contains(w) && w->isVisible())
                extra << w;
        for (qsizetype i = 0; i + 3 < extra.size(); ++i)
            extra[i]->close();
    }

    // Every displayed text matching INF or NAN: where it is and what it says.
    QHash<QString, QString> NotANumberTexts() const {
        QHash<QString, QString> found;
        const auto& pattern = NotANumberPattern();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Hidden ones too: a text that appears while its window is hidden is no less
            // unannounced, and one that appeared before is not new when the window is shown.
            if (!IsProgramWindow(window))
                continue;
            const QString where = window->objectName() + QLatin1Char('/');
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                if (pattern.match(edit->text()).hasMatch())
                    found.insert(where + edit->objectName(), edit->text());
            for (QLabel* label : window->findChildren<QLabel*>())
                if (pattern.match(label->text()).hasMatch())
                    found.insert(where + label->objectName(), label->text());
            for (nm::GridView* grid : window->findChildren<nm::GridView*>())
                for (auto [cell, text] : GridTexts(grid).asKeyValueRange())
                    found.insert(where + grid->objectName() + cell, text);
        }
        return found;
    }

  private:
    // A grid is read again only after its model changed: a 1000 × 1000 matrix read after
    // every step would make the walk itself the slowest part.
    const QHash<QString, QString>& GridTexts(nm::GridView* grid) const {
        if (!gridTexts_.contains(grid)) {
            QAbstractItemModel* model = grid->model();
            const auto stale = [this, grid] {
                gridTexts_.remove(grid);
                dirty_.remove(grid);
            };
            const auto watch = [&](auto signal) {
                QObject::connect(model, signal, &context_, [this, grid] { dirty_.insert(grid); });
            };
            watch(&QAbstractItemModel::dataChanged);
            watch(&QAbstractItemModel::rowsInserted);
            watch(&QAbstractItemModel::rowsRemoved);
            watch(&QAbstractItemModel::columnsInserted);
            watch(&QAbstractItemModel::columnsRemoved);
            watch(&QAbstractItemModel::modelReset);
            watch(&QAbstractItemModel::layoutChanged);
            QObject::connect(grid, &QObject::destroyed, &context_, stale);
            dirty_.insert(grid);
        }
        if (dirty_.contains(grid)) {
            dirty_.remove(grid);
            QHash<QString, QString> texts;
            const auto& pattern = NotANumberPattern();
            const nm::TextGridModel* cells = grid->Model();
            for (int r = 0; r < cells->Rows(); ++r)
                for (int c = 0; c < cells->Columns(); ++c)
                    if (const QString& text = cells->Text(r, c); pattern.match(text).hasMatch())
                        texts.insert(QStringLiteral("(%1,%2)").arg(r).arg(c), text);
            gridTexts_.insert(grid, texts);
        }
        return gridTexts_[grid];
    }

    int Pick(int count) { return static_cast<int>(random_.bounded(count)); }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }

    QList<QWidget*> ProgramWindows() {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (IsProgramWindow(w)) {
                windows << w;
                if (!order_.contains(w))
                    order_.insert(w, next_++);
            }
        // A fixed order, so that a seed replays the same walk.
        std::sort(windows.begin(), windows.end(), [this](QWidget* a, QWidget* b) {
            if (a->objectName() != b->objectName())
                return a->objectName() < b->objectName();
            return order_[a] < order_[b];
        });
        return windows;
    }

    QString Text() {
        static const QStringList hostile = HostileTexts();
        static const QStringList plausible = PlausibleTexts();
        const QStringList& from = Chance(2) ? hostile : plausible;
        return from[Pick(static_cast<int>(from.size()))];
    }

    QString Block() {
        const int rows = 1 + Pick(4), columns = 1 + Pick(4);
        QStringList lines;
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << Text().remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
            lines << cells.join(QLatin1Char('\t'));
        }
        return lines.join(Chance(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    }

    template <class T> static QList<T*> Usable(QWidget* window) {
        QList<T*> usable;
        for (T* w : window->findChildren<T*>())
            if (w->isVisible() && w->isEnabled())
                usable << w;
        return usable;
    }

    static QList<QAction*> MenuCommands(QWidget* window) {
        QList<QAction*> commands;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (QAction* top : bar->actions())
                if (top->menu())
                    for (QAction* a : top->menu()->actions())
                        if (!a->isSeparator() && !a->menu() && a->isEnabled())
                            commands << a;
        return commands;
    }

    QString ActOn(QWidget* window) {
        QList<QLineEdit*> edits;
        for (QLineEdit* e : Usable<QLineEdit>(window))
            if (!e->isReadOnly() && !qobject_cast<QAbstractItemView*>(e->parentWidget()) &&
                !qobject_cast<QComboBox*>(e->parentWidget()))
                edits << e;
        const QList<nm::GridView*> grids = Usable<nm::GridView>(window);
        const QList<QAbstractButton*> buttons = Usable<QAbstractButton>(window);
        const QList<QAction*> commands = MenuCommands(window);
        const QList<QListWidget*> lists = Usable<QListWidget>(window);
        const QList<QComboBox*> combos = Usable<QComboBox>(window);

        // Typing is what most acts are, as with a real student; a run follows often enough.
        for (int attempt = 0; attempt < 8; ++attempt) {
            switch (Pick(6)) {
            case 0:
            case 1:
                if (!edits.isEmpty()) {
                    QLineEdit* edit = edits[Pick(static_cast<int>(edits.size()))];
                    const QString text = Text();
                    edit->setFocus();
                    edit->selectAll();
                    edit->insert(text);
                    return QStringLiteral("type %1 into %2").arg(Shown(text), edit->objectName());
                }
                break;
            case 2:
                if (!grids.isEmpty()) {
                    nm::GridView* grid = grids[Pick(static_cast<int>(grids.size()))];
                    const int rows = grid->Model()->Rows(), columns = grid->Model()->Columns();
                    if (rows == 0 || columns == 0)
                        break;
                    const int r = Pick(rows), c = Pick(columns);
                    grid->setCurrentCell(r, c);
                    if (auto* matrix = qobject_cast<MatrixGrid*>(grid)) {
                        const QString block = Chance(3) ? Block() : Text();
                        matrix->PasteBlock(block);
                        return QStringLiteral("paste %1 at %2(%3,%4)")
                            .arg(Shown(block), grid->objectName())
                            .arg(r)
                            .arg(c);
                    }
                    return QStringLiteral("select %1(%2,%3)").arg(grid->objectName()).arg(r).arg(c);
                }
                break;
            case 3:
            case 4:
                if (!buttons.isEmpty()) {
                    QAbstractButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
                    const QString name = button->objectName();
                    button->click();
                    return QStringLiteral("click %1").arg(name);
                }
                break;
            case 5:
                if (!commands.isEmpty()) {
                    QAction* command = commands[Pick(static_cast<int>(commands.size()))];
                    const QString name = command->objectName();
                    command->trigger();
                    return QStringLiteral("command %1").arg(name);
                }
                if (!lists.isEmpty()) {
                    QListWidget* list = lists[Pick(static_cast<int>(lists.size()))];
                    if (list->count() > 0)
                        list->setCurrentRow(Pick(list->count()));
                    return QStringLiteral("choose in %1").arg(list->objectName());
                }
                if (!combos.isEmpty()) {
                    QComboBox* combo = combos[Pick(static_cast<int>(combos.size()))];
                    if (combo->count() > 0)
                        combo->setCurrentIndex(Pick(combo->count()));
                    return QStringLiteral("choose in %1").arg(combo->objectName());
                }
                break;
            }
        }
        return QStringLiteral("nothing");
    }

    static QString Shown(const QString& text) {
        QString shown = text.left(24);
        shown.replace(QChar(0), QLatin1String("\\0"));
        if (text.size() > 24)
            shown += QStringLiteral("…(%1)").arg(text.size());
        return QLatin1Char('"') + shown + QLatin1Char('"');
    }

    QRandomGenerator random_;
    QSet<QWidget*> original_;
    QHash<QWidget*, int> order_;
    int next_ = 0;
    mutable QHash<nm::GridView*, QHash<QString, QString>> gridTexts_;
    mutable QSet<nm::GridView*> dirty_;
    // Ends the connections above with the walk.
    mutable QObject context_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        previousHandler = qInstallMessageHandler(QuietPlatformHandler);
        EnsureWindowSet();
        // Nobody answers a progress box here: each long run is cancelled as its box appears.
        LongRun::SetCancelWhenShown(true);
    }

    void cleanupTestCase() {
        LongRun::SetCancelWhenShown(false);
        qInstallMessageHandler(previousHandler);
    }

    void walk() {
        const int steps = EnvironmentNumber("NM_MONKEY_STEPS", 3000);
        const auto seed = static_cast<quint32>(EnvironmentNumber("NM_MONKEY_SEED", 20261213));
        const int limitMs = EnvironmentNumber("NM_MONKEY_STEP_LIMIT_MS", 20000);
        qInfo("monkey: %d steps, seed %u, step limit %d ms", steps, seed, limitMs);

        MessageRecorder messages;
        TerminateRecorder terminations;
        HangGuard guard(limitMs);
        Monkey monkey(seed);
        QHash<QString, QString> shown = monkey.NotANumberTexts();
        QStringList recent;
        qint64 longest = 0;
        QString longestStep;
        for (int step = 0; step < steps; ++step) {
            messages.Clear();
            QElapsedTimer clock;
            clock.start();
            guard.Begin(QStringLiteral("step %1 after: %2").arg(step).arg(recent.join(" | ")));
            QString done;
            try {
                done = monkey.Act();
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                monkey.CloseSurplusWindows();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QStringLiteral("step %1 (%2) let an exception out: %3")
                                     .arg(step)
                                     .arg(recent.join(" | "), QString::fromUtf8(error.what()))));
            }
            guard.End();
            const qint64 elapsed = clock.elapsed();
            recent << done;
            if (recent.size() > 12)
                recent.removeFirst();
            // Slow steps are no fault below the bound, but the soak run lists them.
            if (elapsed > 500)
                qInfo("monkey: step %d took %lld ms: %s", step, static_cast<long long>(elapsed),
                      qPrintable(done));
            if (elapsed > longest) {
                longest = elapsed;
                longestStep = done;
            }
            QVERIFY2(elapsed <= limitMs, qPrintable(QStringLiteral("step %1 took %2 ms: %3")
                                                        .arg(step)
                                                        .arg(elapsed)
                                                        .arg(recent.join(" | "))));
            // A refusal says what is wrong; only a cell shown for inspection may be empty.
            for (const RecordedMessage& m : messages.messages)
                QVERIFY2(!m.title.isEmpty() &&
                             (m.icon == MessageIcon::Information || !m.text.trimmed().isEmpty()),
                         qPrintable(QStringLiteral("step %1: an empty message box after %2")
                                        .arg(step)
                                        .arg(done)));
            const QHash<QString, QString> now = monkey.NotANumberTexts();
            if (messages.messages.isEmpty())
                for (auto it = now.cbegin(); it != now.cend(); ++it)
                    QVERIFY2(shown.value(it.key()) == it.value(),
                             qPrintable(QStringLiteral("step %1: %2 shows \"%3\" unannounced; "
                                                       "fields: %4; steps: %5")
                                            .arg(step)
                                            .arg(it.key(), it.value(),
                                                 FieldTexts(it.key().section('/', 0, 0)),
                                                 recent.join(" | "))));
            shown = now;
        }
        qInfo("monkey: longest step %lld ms (%s), %d requests to end the program",
              static_cast<long long>(longest), qPrintable(longestStep), terminations.count);
    }

    // After the walk, one save as a student makes it: a table's "Αποθήκευση ως CSV..." from its
    // context menu, a file named in the save dialog. The file-access check runs the walk with a
    // folder for it and proves that this file is all the program wrote.
    void saveOneTableChosenInTheDialog() {
        const QString folder = qEnvironmentVariable("NM_MONKEY_SAVE_DIR");
        if (folder.isEmpty())
            QSKIP("no folder for a save (NM_MONKEY_SAVE_DIR)");
        const QString path = folder + QStringLiteral("/table.csv");
        nm::StringGrid* grid = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = top->findChild<nm::StringGrid*>(); found && !grid)
                grid = found;
        QVERIFY(grid);
        auto* save = grid->findChild<QAction*>(QStringLiteral("SaveCsvCommand"));
        QVERIFY(save);
        bool answered = false;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                answered = true;
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        answer.start();
        MessageRecorder messages;
        save->trigger();
        QVERIFY(answered);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.Last()));
        QVERIFY(QFile::exists(path));
    }
};

NM_WINDOW_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
