// SPDX-License-Identifier: GPL-3.0-or-later
// Every method window with the 32-bit bound in each of its fields: no count may overflow.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "common/long_run.h"
#include "common/method_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// The method windows of the program, by name; their graph windows come and go with them.
QStringList MethodWindowNames() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<MethodWindow*>(window) && !window->objectName().isEmpty())
            names << window->objectName();
    names.sort();
    names.removeDuplicates();
    return names;
}

QWidget* MethodWindowNamed(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && qobject_cast<MethodWindow*>(window))
            return window;
    return nullptr;
}

// Every field the student can type into gets the text, then every button is pressed once, in
// the window's own order; twice over, so that what the first round confirmed (a size, a count)
// is used by the second.
void TypeEverywhereAndPressEverything(QWidget* window, const QString& text) {
    for (int round = 0; round < 2; ++round) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly())
                field->setText(text);
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisible())
                buttons << button;
        for (const QPointer<QPushButton>& button : buttons)
            if (button && button->isEnabled())
                button->click();
    }
}

} // namespace

class CountBoundTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        EnsureWindowSet();
        // Nobody answers here: a run that would take long is stopped as soon as it shows its
        // progress box, as "Διακοπή" would stop it.
        LongRun::SetCancelWhenShown(true);
    }

    void cleanupTestCase() { LongRun::SetCancelWhenShown(false); }

    // The largest 32-bit count and one past it, in every field of every method window: counts
    // are refused or used, never wrapped round (a wrap shows as the smallest 32-bit value) and
    // never overflowed (the sanitized build stops on that).
    void largestCountsInEveryField_data() {
        EnsureWindowSet();
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        for (const QString& name : MethodWindowNames())
            for (const char* text : {"2147483647", "2147483648"})
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(text)))
                    << name << QString::fromLatin1(text);
    }

    void largestCountsInEveryField() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QWidget* shown = MethodWindowNamed(window);
        QVERIFY(shown);
        HideAllWindows();
        MessageRecorder messages;
        TerminateRecorder terminations;
        shown->show();
        shown->activateWindow();
        TypeEverywhereAndPressEverything(shown, text);
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QLineEdit* field : top->findChildren<QLineEdit*>())
                QVERIFY2(!field->text().contains(QLatin1String("-2147483648")),
                         qPrintable(top->objectName() + QLatin1Char('/') + field->objectName()));
        for (const RecordedMessage& message : messages.messages)
            QVERIFY2(message.text.size() < 200, qPrintable(message.text.left(200)));
        HideAllWindows();
        DestroyClosedWindows();
    }
};

NM_WINDOW_TEST_MAIN(CountBoundTest)
#include "count_bound_test.moc"
