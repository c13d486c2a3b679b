/*
 * Plays user input through QTest into the main window and reads its state back as short texts.
 * Text goes in as key clicks; replacing first selects all and appending first moves to the end.
 * runSteps parses a step script into those calls and button clicks. visibleIndicators and
 * resultTexts walk their name lists in order and skip controls that are not found.
 */
#include "tests/support/main_window_driver.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "ui/main/main_window.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/result_field.h"

const QStringList kInputNames = {
    "frequencyEdit",           "inductanceEdit", "capacitanceEdit", "frequency2Edit", "inductiveReactanceEdit",
    "capacitiveReactanceEdit", "a1Edit",         "b1Edit",          "a2Edit",         "b2Edit",
};
const QStringList kResultNames = {
    "omegaResult",
    "inductiveReactanceResult",
    "capacitiveReactanceResult",
    "omega2Result",
    "inductanceResult",
    "capacitanceResult",
    "modulus1Result",
    "angle1Result",
    "modulus2Result",
    "angle2Result",
    "aResult",
    "bResult",
    "modulusResult",
    "angleResult",
};
const QStringList kIndicatorNames = {
    "omegaIndicator",
    "inductiveReactanceIndicator",
    "capacitiveReactanceIndicator",
    "omega2Indicator",
    "inductanceIndicator",
    "capacitanceIndicator",
    "z1Indicator",
    "z2Indicator",
    "zIndicator",
};

void typeCharacters(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // ASCII goes as a key click, which carries both a key code and its text; any other
        // character goes as Key_unknown with the character as its text, so the input still
        // receives it.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void replaceText(QLineEdit* edit, const QString& text)
{
    // Ctrl+A selects everything, so the first typed character replaces the whole old text; with no
    // new text, Delete removes the selection.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        typeCharacters(edit, text);
    }
}

void appendText(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_End);
    typeCharacters(edit, text);
}

void runSteps(MainWindow& window, const QString& steps)
{
    // Static, so each pattern is compiled once. A step's text cannot hold "|", since the script is
    // split first, and the empty steps left by "||" or a trailing "|" are skipped.
    static const QRegularExpression replace(QStringLiteral("^(\\w+Edit)=(.*)$"));
    static const QRegularExpression append(QStringLiteral("^(\\w+Edit)\\+(.*)$"));
    static const QRegularExpression click(QStringLiteral("^(\\w+Button)$"));
    for (const QString& step : steps.split(u'|', Qt::SkipEmptyParts)) {
        if (const auto m = replace.match(step); m.hasMatch()) {
            auto* edit = window.findChild<QLineEdit*>(m.captured(1));
            // A failed QVERIFY2 or QFAIL returns from runSteps only, so the rest of the script
            // does not run; the step itself becomes the failure message.
            QVERIFY2(edit, qPrintable(step));
            replaceText(edit, m.captured(2));
        } else if (const auto m = append.match(step); m.hasMatch()) {
            auto* edit = window.findChild<QLineEdit*>(m.captured(1));
            QVERIFY2(edit, qPrintable(step));
            appendText(edit, m.captured(2));
        } else if (const auto m = click.match(step); m.hasMatch()) {
            auto* button = window.findChild<QAbstractButton*>(m.captured(1));
            QVERIFY2(button, qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

QString visibleIndicators(const MainWindow& window)
{
    QStringList shown;
    for (const QString& name : kIndicatorNames) {
        const auto* image = window.findChild<PictureWidget*>(name);
        // isHidden reads the widget's own hidden flag, so an indicator counts even while the
        // window itself is not shown.
        if (image && !image->isHidden()) {
            shown << name;
        }
    }
    return shown.join(u' ');
}

QString resultTexts(const MainWindow& window)
{
    QStringList texts;
    for (const QString& name : kResultNames) {
        const auto* field = window.findChild<ResultField*>(name);
        if (field && !field->text().isEmpty()) {
            texts << name + u'=' + field->text();
        }
    }
    return texts.join(u' ');
}
