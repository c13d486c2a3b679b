// The one save path through the real file dialog (Qt's own on the offscreen
// platform): the chosen type's suffix appended by the dialog, the dialog's own
// question before a replace, whose "No" goes back to choosing, and nothing
// written but the file asked for: no dialog state in the user's settings.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/test_main.h"
#include "ui/app/application_setup.h"
#include "ui/app/save_file.h"

namespace {

// Answers the modal windows in turn, each step once its window is up: "No" or
// "Yes" to a question box; "type N" picks the dialog's Nth type; anything else
// is typed into the dialog's name field and confirmed with Return. Steps are
// scheduled before they run, since a step may open the next window.
struct Answerer {
    QStringList steps;
    QStringList questions; // the texts of the question boxes met
    int polls = 0;
    // Owns the pending step, so that none outlives the answerer.
    QObject alive;

    void next()
    {
        QTimer::singleShot(20, &alive, [this] { step(); });
    }

    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (++polls > 250) { // 5 s: close what is left rather than hang
            if (modal)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        if (steps.isEmpty()) {
            if (modal)
                next();
            return;
        }
        const QString answer = steps.constFirst();
        const bool toBox = answer == QStringLiteral("No") || answer == QStringLiteral("Yes");
        if (toBox ? !box : !dialog || !dialog->isVisible()) {
            next();
            return;
        }
        steps.removeFirst();
        next();
        if (box) {
            questions << box->text();
            box->button(answer == QStringLiteral("No") ? QMessageBox::No : QMessageBox::Yes)->click();
        } else if (answer.startsWith(QStringLiteral("type "))) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = types->currentIndex(); i < answer.mid(5).toInt(); ++i)
                QTest::keyClick(types, Qt::Key_Down);
        } else {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Focused as a user's typing finds it: the dialog then drops what it had selected.
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->setText(answer);
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
};

// Where Qt's file dialog would keep its state: the registry on Windows, an INI file elsewhere.
QString dialogState()
{
#ifdef Q_OS_WIN
    QSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\QtProject"), QSettings::NativeFormat);
#else
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/QtProject.conf"),
                       QSettings::IniFormat);
#endif
    QStringList state;
    for (const QString& key : settings.allKeys())
        state << key + u'=' + settings.value(key).toString();
    return state.join(u'\n');
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
public:
    static void prepareApplication(Application& app) { setUpApplication(app); }

private slots:
    void dialogAsksBeforeReplacingAndWritesOnlyTheFile_data();
    void dialogAsksBeforeReplacingAndWritesOnlyTheFile();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestSaveFile::dialogAsksBeforeReplacingAndWritesOnlyTheFile_data()
{
    QTest::addColumn<QStringList>("steps"); // names relative to the folder, which holds old.csv
    QTest::addColumn<QString>("written");    // empty: nothing
    QTest::addColumn<int>("questions");

    QTest::newRow("bare name: the type's suffix") << QStringList{"журнал"} << "журнал.csv" << 0;
    QTest::newRow("second type chosen") << QStringList{"type 1", "рисунок"} << "рисунок.svg" << 0;
    QTest::newRow("replace refused: back to choosing") << QStringList{"old", "No", "новий.csv"} << "новий.csv" << 1;
    QTest::newRow("replace agreed") << QStringList{"old.csv", "Yes"} << "old.csv" << 1;
    QTest::newRow("replace refused, then given up") << QStringList{"old", "No"} << "" << 1;
}
// clang-format on

void TestSaveFile::dialogAsksBeforeReplacingAndWritesOnlyTheFile()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, written);
    QFETCH(int, questions);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile old(folder.filePath(QStringLiteral("old.csv")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QString stateBefore = dialogState();
    Answerer answerer;
    for (const QString& step : steps)
        answerer.steps << (step.startsWith(QStringLiteral("type ")) || step == QStringLiteral("No")
                                   || step == QStringLiteral("Yes")
                               ? step
                               : folder.filePath(step));
    answerer.next();
    QStringList failures;
    const SaveRequest request{QStringLiteral("Зберегти"),
                              QStringLiteral("x.csv"),
                              {{QStringLiteral("Таблиця CSV"), QStringLiteral("csv")},
                               {QStringLiteral("Рисунок SVG"), QStringLiteral("svg")}},
                              [](const QString& path) {
                                  QFile file(path);
                                  return file.open(QIODevice::WriteOnly) && file.write("new") == 3 ? QString()
                                                                                                   : file.errorString();
                              },
                              QStringLiteral("%1: %2")};
    SaveAsking asking = saveDialogs();
    asking.reportFailure = [&failures](QWidget*, const QString&, const QString& message) { failures << message; };
    const QString path = saveFileAs(nullptr, request, asking);

    QVERIFY2(answerer.steps.isEmpty(), qPrintable(answerer.steps.join(u',')));
    QCOMPARE(path, written.isEmpty() ? QString() : folder.filePath(written));
    QCOMPARE(answerer.questions.size(), questions);
    for (const QString& question : answerer.questions)
        QVERIFY2(question.contains(QStringLiteral("old.csv")), qPrintable(question));
    QVERIFY(failures.isEmpty());
    QStringList expected{QStringLiteral("old.csv")};
    if (!written.isEmpty() && !expected.contains(written))
        expected << written;
    expected.sort();
    QCOMPARE(filesIn(folder.path()), expected);
    QFile old(folder.filePath(QStringLiteral("old.csv")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray(written == QStringLiteral("old.csv") ? "new" : "old"));
    QCOMPARE(dialogState(), stateBefore);
}

VELTRA_TEST_MAIN(TestSaveFile)
#include "tst_save_file.moc"
