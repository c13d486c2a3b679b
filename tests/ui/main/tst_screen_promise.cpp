// The screen's promise under thousands of random user actions: every result
// field is empty or shows what the core computes from the inputs on screen, and
// operationLabel names the operation of the shown result row.
//
// VELTRA_PROMISE_SEED and VELTRA_PROMISE_ACTIONS override the seed and the count.

#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <exception>
#include <functional>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/app/regional_settings.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/result_field.h"

namespace {

// What a result field's quantity depends on, and the indicator of its row.
struct Field {
    QString name;
    // The edits whose change must clear this field. A field whose text still shows after one of
    // them has changed breaks the promise.
    QStringList inputs;
    QString indicator;
};

// Each list is both the inputs a calculate button reads and the inputs its results depend on.
const QStringList kConv1 = {"frequencyEdit", "inductanceEdit", "capacitanceEdit"};
const QStringList kConv2 = {"frequency2Edit", "inductiveReactanceEdit", "capacitiveReactanceEdit"};
const QStringList kComplex = {"a1Edit", "b1Edit", "a2Edit", "b2Edit"};

// 14 fields. Modulus and angle of Z1 and Z2 depend only on their own pair of inputs, while the Z
// row depends on all four.
const Field kFields[] = {
    {"omegaResult", {"frequencyEdit"}, "omegaIndicator"},
    {"inductiveReactanceResult", {"frequencyEdit", "inductanceEdit"}, "inductiveReactanceIndicator"},
    {"capacitiveReactanceResult", {"frequencyEdit", "capacitanceEdit"}, "capacitiveReactanceIndicator"},
    {"omega2Result", {"frequency2Edit"}, "omega2Indicator"},
    {"inductanceResult", {"frequency2Edit", "inductiveReactanceEdit"}, "inductanceIndicator"},
    {"capacitanceResult", {"frequency2Edit", "capacitiveReactanceEdit"}, "capacitanceIndicator"},
    {"modulus1Result", {"a1Edit", "b1Edit"}, "z1Indicator"},
    {"angle1Result", {"a1Edit", "b1Edit"}, "z1Indicator"},
    {"modulus2Result", {"a2Edit", "b2Edit"}, "z2Indicator"},
    {"angle2Result", {"a2Edit", "b2Edit"}, "z2Indicator"},
    {"modulusResult", kComplex, "zIndicator"},
    {"angleResult", kComplex, "zIndicator"},
    {"aResult", kComplex, "zIndicator"},
    {"bResult", kComplex, "zIndicator"},
};

struct Button {
    QString name;
    QStringList inputs; // empty for a reset
    // For the complex buttons, op is the ComplexOp value, also used as an index into kCaptions.
    int op = -1; // complex operation, -1 for the conversions
};

// Nine buttons. A reset has no inputs, so it computes nothing and expects no box.
const Button kButtons[] = {
    {"calculateConversion1Button", kConv1},
    {"calculateConversion2Button", kConv2},
    {"addButton", kComplex, static_cast<int>(calc::ComplexOp::Sum)},
    {"subtractButton", kComplex, static_cast<int>(calc::ComplexOp::Difference)},
    {"multiplyButton", kComplex, static_cast<int>(calc::ComplexOp::Product)},
    {"divideButton", kComplex, static_cast<int>(calc::ComplexOp::Quotient)},
    {"resetConversion1Button", {}},
    {"resetConversion2Button", {}},
    {"resetComplexButton", {}},
};

// The inputs the walk types into, by a random index: a seed's walk depends on this order.
const char* const kWalkInputs[] = {
    "frequencyEdit",           "inductanceEdit", "capacitanceEdit", "frequency2Edit", "inductiveReactanceEdit",
    "capacitiveReactanceEdit", "a1Edit",         "a2Edit",          "b2Edit",         "b1Edit"};

// brokenPromise indexes this array by the ComplexOp value. Entry i must be the caption of the
// operation whose value is i.
const QString kCaptions[] = {"Z  = Z1 +  Z2 =", "Z  = Z1 -  Z2 =", "Z  = Z1 *  Z2 =", "Z  = Z1 :  Z2 ="};

// A field's text as computed at a successful click, with the inputs it came from.
struct Computed {
    QString text;
    // A snapshot of the button's inputs at the click, compared later with what the edits show.
    QMap<QString, QString> inputs;
    // -1 for conversion results, which have no operation caption.
    int op = -1;
};

std::string toStdString(const QString& s)
{
    return s.toStdString();
}

} // namespace

class TestScreenPromise : public MainWindowFixture {
    Q_OBJECT
private slots:
    void randomUserActions();

private:
    // Looks the edit up by object name on each call.
    QString inputText(const QString& name) const { return window_->findChild<QLineEdit*>(name)->text(); }
    // Does one random user action and describes it; a click whose box disagrees
    // with the core sets boxError.
    QString randomAction(QString& boxError);
    // Computes the expected outcome with the core before clicking, then checks the failure box the
    // click actually raised.
    QString clickAndCheckBox(const Button& button);
    QString brokenPromise() const;

    // Created in randomUserActions, once the fixture has built the window.
    FailureBoxWatcher* boxes_ = nullptr;
    QRandomGenerator random_;
    // Holds the last computed text per field. Resets do not remove entries: emptied fields are
    // skipped by brokenPromise.
    QMap<QString, Computed> computed_;
    int failedClicks_ = 0;
    int calculatedClicks_ = 0;
};

QString TestScreenPromise::clickAndCheckBox(const Button& button)
{
    // What the core says about the inputs on screen, before the click.
    QMap<QString, QString> texts;
    QString failure;
    QMap<QString, QString> inputs;
    // Reads the inputs before the click, so the core sees exactly the texts the window will read.
    for (const QString& name : button.inputs) {
        inputs[name] = inputText(name);
    }
    // The core throws for inputs it rejects. The message then gives the box text the window is
    // expected to show.
    try {
        if (button.name == QStringLiteral("calculateConversion1Button")) {
            const auto r = calc::CalcConversion1(
                toStdString(inputs["frequencyEdit"]), toStdString(inputs["inductanceEdit"]),
                toStdString(inputs["capacitanceEdit"]), RegionalSettings::current().decimalSeparator());
            texts = {{"omegaResult", QString::fromStdString(r.OmegaText)},
                     {"inductiveReactanceResult", QString::fromStdString(r.XLText)},
                     {"capacitiveReactanceResult", QString::fromStdString(r.XCText)}};
        } else if (button.name == QStringLiteral("calculateConversion2Button")) {
            const auto r = calc::CalcConversion2(
                toStdString(inputs["frequency2Edit"]), toStdString(inputs["inductiveReactanceEdit"]),
                toStdString(inputs["capacitiveReactanceEdit"]), RegionalSettings::current().decimalSeparator());
            texts = {{"omega2Result", QString::fromStdString(r.OmegaText)},
                     {"inductanceResult", QString::fromStdString(r.LText)},
                     {"capacitanceResult", QString::fromStdString(r.CText)}};
        } else if (button.op >= 0) {
            const auto r =
                calc::CalcComplex(calc::ComplexOp(button.op), toStdString(inputs["a1Edit"]),
                                  toStdString(inputs["b1Edit"]), toStdString(inputs["a2Edit"]),
                                  toStdString(inputs["b2Edit"]), RegionalSettings::current().decimalSeparator());
            texts = {{"modulus1Result", QString::fromStdString(r.M1Text)},
                     {"angle1Result", QString::fromStdString(r.Angle1Text)},
                     {"modulus2Result", QString::fromStdString(r.M2Text)},
                     {"angle2Result", QString::fromStdString(r.Angle2Text)},
                     {"modulusResult", QString::fromStdString(r.MText)},
                     {"angleResult", QString::fromStdString(r.AngleText)},
                     {"aResult", QString::fromStdString(r.AText)},
                     {"bResult", QString::fromStdString(r.BText)}};
        }
    } catch (const std::exception& e) {
        // An empty failure means no box is expected. That is always the case for the resets.
        failure = failureBoxText(QString::fromUtf8(e.what()));
    }

    QTest::mouseClick(window_->findChild<QAbstractButton*>(button.name), Qt::LeftButton);

    // takeSeen empties the watcher's list, so each click is judged only by the boxes it raised.
    const QList<SeenFailureBox> seen = boxes_->takeSeen();
    const QString seenText = seen.isEmpty() ? QString() : seen.first().text;
    // Fails on a second box, on a box when none was expected, on no box when one was, or on
    // different text.
    if (seen.size() > 1 || seenText != failure) {
        return QStringLiteral("box \"%1\" where the core says \"%2\"").arg(seenText, failure);
    }
    // A failed click leaves computed_ unchanged.
    if (!failure.isEmpty()) {
        ++failedClicks_;
    } else if (!texts.isEmpty()) {
        ++calculatedClicks_;
        // All results of a successful click share one input snapshot and one op.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            computed_[it.key()] = {it.value(), inputs, button.op};
        }
    }
    return {};
}

QString TestScreenPromise::randomAction(QString& boxError)
{
    // Repeated digits and commas make valid numbers likelier. Letters, a space and a stray point
    // give malformed input.
    static const QString kKeys = QStringLiteral("0123456789012345678,,,.eE-+ ax");
    // About 35 of every 100 actions click a button. The rest edit a random input.
    if (random_.bounded(100) < 35) {
        const Button& button = kButtons[random_.bounded(int(std::size(kButtons)))];
        boxError = clickAndCheckBox(button);
        return QStringLiteral("click ") + button.name;
    }
    auto* edit = window_->findChild<QLineEdit*>(kWalkInputs[random_.bounded(int(std::size(kWalkInputs)))]);
    switch (random_.bounded(4)) {
    case 0: { // a few keys where the mouse puts the caret
        // Clicking at x from 2 to width - 3 puts the caret at a random position inside the text
        // before typing.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2 + random_.bounded(edit->width() - 4), 14));
        QString keys;
        // Types one to three keys.
        for (int i = 0, n = 1 + random_.bounded(3); i < n; ++i) {
            keys += kKeys[random_.bounded(int(kKeys.size()))];
        }
        typeCharacters(edit, keys);
        return QStringLiteral("type \"%1\" into %2").arg(keys, edit->objectName());
    }
    case 1: { // a whole number
        // A quarter of the numbers are negative and half get a fraction. A fifth get an exponent
        // from -420 to 419, past the range of a double, to reach overflow and underflow.
        QString number = random_.bounded(4) == 0 ? QStringLiteral("-") : QString();
        number += QString::number(random_.bounded(1000));
        if (random_.bounded(2) == 0) {
            number += u',' + QString::number(random_.bounded(100));
        }
        if (random_.bounded(5) == 0) {
            number += QStringLiteral("E%1").arg(random_.bounded(-420, 420));
        }
        replaceText(edit, number);
        return QStringLiteral("replace %1 by \"%2\"").arg(edit->objectName(), number);
    }
    case 2: { // deleting
        // Between one and three deletions at the current caret, each a Backspace or a Delete.
        const int n = 1 + random_.bounded(3);
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(edit, random_.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        }
        return QStringLiteral("delete %1 keys in %2").arg(n).arg(edit->objectName());
    }
    default:
        // About a third of the time the edit is emptied; otherwise it is set to "0".
        replaceText(edit, random_.bounded(3) == 0 ? QString() : QStringLiteral("0"));
        return QStringLiteral("empty or zero %1").arg(edit->objectName());
    }
}

// Returns the first broken rule as a message, or an empty string when the screen keeps the
// promise.
QString TestScreenPromise::brokenPromise() const
{
    for (const Field& field : kFields) {
        const auto* label = window_->findChild<ResultField*>(field.name);
        if (label->text().isEmpty()) {
            continue;
        }
        const QString where = label->objectName() + u' ';
        // A non-empty field with no entry here shows text that no successful click produced.
        if (!computed_.contains(field.name)) {
            return where + QStringLiteral("shows \"%1\" that no click computed").arg(label->text());
        }
        const Computed& c = computed_[field.name];
        if (label->text() != c.text) {
            return where + QStringLiteral("shows \"%1\", the core computed \"%2\"").arg(label->text(), c.text);
        }
        for (const QString& input : field.inputs) {
            // Any change to an input the field depends on must have cleared it. For example,
            // editing a2Edit may leave modulus1Result shown, but not modulusResult.
            if (inputText(input) != c.inputs[input]) {
                return where
                    + QStringLiteral("still shows \"%1\" after %2 changed from \"%3\" to \"%4\"")
                          .arg(label->text(), input, c.inputs[input], inputText(input));
            }
        }
        // Only the Z row depends on the operation. The Z1 and Z2 rows come from complex clicks
        // too, but do not depend on which operation was clicked.
        if (field.indicator == QStringLiteral("zIndicator")
            && named<AutoSizeLabel>(*window_, "operationLabel")->text() != kCaptions[c.op]) {
            return where
                + QStringLiteral("belongs to \"%1\" but operationLabel reads \"%2\"")
                      .arg(kCaptions[c.op], named<AutoSizeLabel>(*window_, "operationLabel")->text());
        }
        if (window_->findChild<PictureWidget*>(field.indicator)->isHidden()) {
            return where + QStringLiteral("is shown with its row's indicator hidden");
        }
    }
    // This holds even with every field empty: the label must always read one of the four captions.
    if (!std::count(std::begin(kCaptions), std::end(kCaptions),
                    named<AutoSizeLabel>(*window_, "operationLabel")->text())) {
        return QStringLiteral("operationLabel reads \"%1\"")
            .arg(named<AutoSizeLabel>(*window_, "operationLabel")->text());
    }
    return {};
}

void TestScreenPromise::randomUserActions()
{
    // The default seed makes a plain run repeat the same walk, and the failure message reports the
    // seed to replay it.
    const quint32 seed = qEnvironmentVariableIsSet("VELTRA_PROMISE_SEED")
        ? qEnvironmentVariableIntValue("VELTRA_PROMISE_SEED")
        : 20011214u;
    const int actions = qEnvironmentVariableIsSet("VELTRA_PROMISE_ACTIONS")
        ? qEnvironmentVariableIntValue("VELTRA_PROMISE_ACTIONS")
        : 3000;
    random_.seed(seed);

    boxes_ = new FailureBoxWatcher(window_);

    int shownChecks = 0;
    for (int i = 0; i < actions; ++i) {
        QString boxError;
        const QString action = randomAction(boxError);
        // When the box check fails, its message is reported first and the screen is not checked
        // for that action.
        const QString broken = boxError.isEmpty() ? brokenPromise() : boxError;
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(action, broken)));
        }
        // Counts the actions after which resultTexts reports any shown result.
        shownChecks += resultTexts(*window_).isEmpty() ? 0 : 1;
    }
    // The walk reached states with results on screen, and both kinds of click.
    qInfo("%d states with results, %d calculations, %d failure boxes", shownChecks, calculatedClicks_, failedClicks_);
    // With the default 3000 actions, this demands over 750 states with results, over 150
    // successful calculations and over 150 failure boxes.
    QVERIFY(shownChecks > actions / 4);
    QVERIFY(calculatedClicks_ > actions / 20);
    QVERIFY(failedClicks_ > actions / 20);
}

VELTRA_TEST_MAIN(TestScreenPromise)
#include "tst_screen_promise.moc"
