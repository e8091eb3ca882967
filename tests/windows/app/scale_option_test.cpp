// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation option "--scale F": factors from 1 to 3 are taken, anything else refused.
#include <QtTest>
#include <string>
#include <vector>

#include "app/scale_option.h"
#include "support/test_main.h"

// Table-driven test of nm::ParseScaleOption: reads_data supplies argument lists with the expected
// outcome, and reads checks each row against one of three outcomes.
class ScaleOptionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("factor"); // 0: no option, -1: refused
        QTest::newRow("none") << QStringList{} << 0.0;
        QTest::newRow("other Qt options") << QStringList{"-platform", "offscreen"} << 0.0;
        QTest::newRow("point") << QStringList{"--scale", "1.5"} << 1.5;
        // Rows "point" and "comma" both expect 1.5, so either decimal separator must be read the
        // same way.
        QTest::newRow("comma") << QStringList{"--scale", "1,5"} << 1.5;
        QTest::newRow("equals") << QStringList{"--scale=2"} << 2.0;
        // The bounds 1 and 3 are themselves accepted, so the valid range is inclusive at both
        // ends.
        QTest::newRow("smallest") << QStringList{"--scale", "1"} << 1.0;
        QTest::newRow("largest") << QStringList{"--scale", "3"} << 3.0;
        QTest::newRow("among others") << QStringList{"-platform", "xcb", "--scale", "2.25"} << 2.25;
        QTest::newRow("below one") << QStringList{"--scale", "0.5"} << -1.0;
        QTest::newRow("above three") << QStringList{"--scale", "3.5"} << -1.0;
        QTest::newRow("negative") << QStringList{"--scale", "-2"} << -1.0;
        QTest::newRow("word") << QStringList{"--scale", "big"} << -1.0;
        QTest::newRow("two points") << QStringList{"--scale", "1.2.3"} << -1.0;
        QTest::newRow("empty") << QStringList{"--scale="} << -1.0;
        QTest::newRow("missing") << QStringList{"--scale"} << -1.0;
        QTest::newRow("not a number") << QStringList{"--scale", "nan"} << -1.0;
    }
    void reads() {
        QFETCH(QStringList, arguments);
        QFETCH(double, factor);
        // The parser receives argv with the program name in front, so the "--scale" option is
        // searched among the arguments that follow it.
        std::vector<std::string> argv{"numerical-methods"};
        for (const QString& a : arguments)
            argv.push_back(a.toStdString());
        const nm::ScaleOption option = nm::ParseScaleOption(argv);
        // A negative expected factor marks a refusal: no factor is set, and the error text must
        // name both the option and the range.
        if (factor < 0) {
            QVERIFY(!option.factor);
            // The refusal says what is wanted.
            QVERIFY(option.error.find("--scale") != std::string::npos);
            QVERIFY(option.error.find("1 to 3") != std::string::npos);
        } else if (factor == 0) {
            QVERIFY(!option.factor);
            QVERIFY(option.error.empty());
        } else {
            QVERIFY(option.error.empty());
            QVERIFY(option.factor);
            // The factor is compared only after it is checked to be set, because dereferencing an
            // empty factor would be invalid.
            QCOMPARE(*option.factor, factor);
        }
    }
};

NM_WINDOW_TEST_MAIN(ScaleOptionTest)
#include "scale_option_test.moc"
