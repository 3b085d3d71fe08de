// LumoFreeTessaray --reading, run as a person runs it: the real program, with no display in its
// environment and a home folder of its own. What it prints is compared with what the reading's
// pages show for the same person.

#include "forms/linkbutton.h"
#include "support/mainwindowfixture.h"
#include "support/savedreading.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// The twelve sign names, spelled as the JSON must give them; QStringList::contains is
// case-sensitive, so "VIRGO" in a JSON sign field would fail the check at the end of
// textAndJsonMatchThePages.
const QStringList SignNames{
    QStringLiteral("Aries"),     QStringLiteral("Taurus"),   QStringLiteral("Gemini"),
    QStringLiteral("Cancer"),    QStringLiteral("Leo"),      QStringLiteral("Virgo"),
    QStringLiteral("Libra"),     QStringLiteral("Scorpio"),  QStringLiteral("Sagittarius"),
    QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};

// What one run of the program left behind; a default-built Run, with status -1 and no output, is
// what runProgram returns for a run that did not finish in time.
struct Run
{
    // Tests expect 0 or 2, so the -1 of a run that hung always fails the comparison.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program's environment on a machine with no display: no X, no Wayland, no Qt platform, and
// a home folder that holds nothing.
QProcessEnvironment terminalEnvironment(const QString &home)
{
    // Starts from the test's own environment so PATH and the like stay, then drops the display
    // variables; the XDG folder variables go too, so that, by the XDG base directory rules,
    // configuration, data and cache paths fall back under HOME, where
    // needsNoDisplayAndWritesNoSettings can see them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                             "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

// An empty environment means "use terminalEnvironment(home)"; runningCopyIsUntouched passes its
// own non-empty one to add a runtime folder.
Run runProgram(const QStringList &arguments, const QString &home,
               const QProcessEnvironment &environment = {})
{
    QProcess program;
    program.setProcessEnvironment(environment.isEmpty() ? terminalEnvironment(home) : environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    // Twenty seconds per run; on timeout the child is killed and reaped so it cannot outlive the
    // test, and the default Run comes back.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // The exit code and both output streams are read only after the program has finished.
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

// The lines of text a page shows, top to bottom: frame titles, labels and text boxes, without
// the buttons and the vendor's links. A label beside a caption on the same row is read with it,
// as "caption: value".
QStringList shownLines(QWidget *page)
{
    // Lines are collected in the order findChildren returns the widgets, and the comparison with
    // the program's text relies on that order.
    QStringList lines;
    // Splits multi-line text and keeps only the trimmed, non-blank lines, the same rule
    // nonEmptyLines applies to the program's output.
    const auto addText = [&lines](const QString &text) {
        for (const QString &line : text.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
    };
    // The last label with text that a label to its right on the same row may still join; cleared
    // after a join, so a third label on the row starts a new line.
    const QLabel *previousLabel = nullptr;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // Widgets the page would not show are skipped, as are LinkButton widgets.
        if (!widget->isVisibleTo(page) || qobject_cast<LinkButton *>(widget))
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        // Same parent, vertical centres closer than half this label's height, and the earlier
        // label ending left of this one. Example: a caption centred at y 40 and a value of height
        // 20 centred at y 45 differ by 5, under 10, so they join; one centred at y 70 differs by
        // 30 and starts its own line.
        const bool besidePrevious =
            label && previousLabel && previousLabel->parentWidget() == label->parentWidget() &&
            qAbs(previousLabel->geometry().center().y() - label->geometry().center().y()) <
                label->height() / 2 &&
            previousLabel->geometry().right() < label->geometry().left();
        // lines.last() is the earlier label's last line, since previousLabel is only set by a
        // label whose text was non-blank and so added at least one line.
        if (besidePrevious && !label->text().isEmpty())
            lines.last() += QStringLiteral(": ") + label->text().trimmed();
        else if (label)
            addText(label->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            addText(frame->title());
        else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
            addText(box->toPlainText());
        else if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            addText(browser->toPlainText());
        // A label with blank text leaves previousLabel as it is; any other widget, a button
        // included, breaks the row.
        if (label && !label->text().trimmed().isEmpty())
            previousLabel = besidePrevious ? nullptr : label;
        else if (!label)
            previousLabel = nullptr;
    }
    return lines;
}

// Trims each line and drops blank ones, so the program's text and the page compare line for line
// whatever their indentation and spacing.
QStringList nonEmptyLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

// The word given to --reading for each reading; the JSON's "reading" field must echo the same
// word.
const QList<QPair<const char *, Reading>> ReadingWords{
    {"astrology", Reading::KarmicAstrology},     {"debt", Reading::KarmicDebtNumber},
    {"lessons", Reading::KarmicLessonNumber},    {"soulmate", Reading::ZodiacSoulmateSign},
    {"spiritual", Reading::ZodiacSpiritualSign}, {"profile", Reading::KarmicProfile}};

// The reading's display page for the person, reached through its input page as a person does.
QWidget *shownReading(Reading reading, const QString &name, const QDate &born)
{
    // Fills the input page the way a person would. When control finds a txtName box the whole name
    // goes there; otherwise it is split on spaces: "MARY ANN O'NEIL-SMITH" gives first MARY,
    // middle ANN, last O'NEIL-SMITH, and "ANN LEE" gives ANN, an empty middle and LEE.
    InputPage *input = openInputPage(reading);
    if (auto *single = control<QLineEdit>(input, "txtName")) {
        single->setText(name);
    } else {
        const QStringList words = name.split(u' ');
        control<QLineEdit>(input, "txtFirstName")->setText(words.constFirst());
        control<QLineEdit>(input, "txtMiddleName")
            ->setText(words.size() > 2 ? words.mid(1, words.size() - 2).join(u' ') : QString());
        control<QLineEdit>(input, "txtLastName")
            ->setText(words.size() > 1 ? words.constLast() : QString());
    }
    // A date the picker will not take yields nullptr, which the caller's QVERIFY(page) turns into
    // a failure.
    if (!input->pickBirthDate(born))
        return nullptr;
    // After Next, the display page now shown is the one whose lines are read.
    clickNext(input);
    return shownPage<DisplayPage>();
}

// The numbers after a caption in a line of the text, as the page shows them.
QList<int> numbersAfter(const QStringList &lines, const QString &caption)
{
    // Only the first line that starts with the caption counts, matched case-sensitively. Example:
    // "Karmic Debt Number: 13" after the caption "Karmic Debt Number:" gives {13}. A word that is
    // not a number becomes 0, and no matching line gives an empty list.
    for (const QString &line : lines) {
        if (!line.startsWith(caption))
            continue;
        QList<int> numbers;
        for (const QString &word : line.mid(caption.size()).split(u' ', Qt::SkipEmptyParts))
            numbers.append(word.toInt());
        return numbers;
    }
    return {};
}

// The sign the page names after its caption, beside it or on the next line, in whatever spelling
// the text keeps.
bool showsSign(const QStringList &lines, const QString &caption, const QString &sign)
{
    // Only the first line that starts with the caption, in any case, is checked; no such line
    // gives false.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith(caption, Qt::CaseInsensitive))
            continue;
        // A ":" follows when shownLines joined a value label to the caption; an empty rest means
        // the sign sits on the next line.
        QString shown = lines.at(i).mid(caption.size());
        if (shown.startsWith(u':'))
            shown = shown.mid(1).trimmed();
        else if (shown.isEmpty() && i + 1 < lines.size())
            shown = lines.at(i + 1);
        // Compares at most four letters, ignoring case: "Your North Node Is Placed In: VIRGO"
        // gives "VIRG", which matches "Virg". The prefixes of the twelve names all differ.
        return shown.left(4).compare(sign.left(4), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

// Each test starts the program as a separate process, with m_home as its home folder unless the
// test makes a fresh one.
class TestReadingCommand : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests in the class, so files written here by savedReadingIsOpened stay for
    // later tests; the tests that check the home folder stays empty make their own.
    QTemporaryDir m_home;

    // Every run through this helper gets the display-free environment with m_home as HOME.
    Run run(const QStringList &arguments) { return runProgram(arguments, m_home.path()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Affects only the paths this test process asks for, such as those of the windows it opens
        // itself; the child programs get theirs from terminalEnvironment.
        QStandardPaths::setTestModeEnabled(true);
    }

    // One row for each reading word and each person: 6 words times 9 people, less the 2100 birth
    // for debt and lessons, gives 52 rows, named like "debt ANN LEE 1900-01-01".
    void textAndJsonMatchThePages_data()
    {
        QTest::addColumn<QString>("word");
        // The reading is stored as an int and cast back to Reading in the test.
        QTest::addColumn<int>("reading");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("born");
        // The names are in capitals because the JSON gives the person's name back in capitals (see
        // namePartsAreTakenExactly), and the test compares it with the name given.
        const QList<QPair<QString, QDate>> people{
            {QStringLiteral("ANN LEE"), QDate(1900, 1, 1)},
            {QStringLiteral("JOSÉ MÜLLER"), QDate(1985, 3, 14)},
            {QStringLiteral("MARY ANN O'NEIL-SMITH"), QDate(2000, 2, 29)},
            {QStringLiteral("ŁUCJA STRASSE"), QDate(2047, 9, 23)},
            {QStringLiteral("PETER PAN"), QDate(2050, 12, 31)},
            {QStringLiteral("WENDY DARLING"), QDate(2100, 12, 31)},
            // Juno, the North Node and Neptune change sign on these days.
            {QStringLiteral("ANN LEE"), QDate(1900, 1, 19)},
            {QStringLiteral("ANN LEE"), QDate(1955, 4, 2)},
            {QStringLiteral("ANN LEE"), QDate(1955, 12, 24)}};
        for (const auto &[word, reading] : ReadingWords) {
            const bool numerology =
                reading == Reading::KarmicDebtNumber || reading == Reading::KarmicLessonNumber;
            for (const auto &[name, born] : people) {
                // 2050-12-31 stays, since only a year above 2050 is skipped.
                if (numerology && born.year() > 2050) // their lists end in 2050
                    continue;
                QTest::addRow("%s %s %s", word, qPrintable(name),
                              qPrintable(born.toString(Qt::ISODate)))
                    << QString::fromLatin1(word) << int(reading) << name << born;
            }
        }
    }

    void textAndJsonMatchThePages()
    {
        QFETCH(QString, word);
        QFETCH(int, reading);
        QFETCH(QString, name);
        QFETCH(QDate, born);
        const QStringList arguments{QStringLiteral("--reading"), word,
                                    QStringLiteral("--name"),    name,
                                    QStringLiteral("--born"),    born.toString(Qt::ISODate)};

        // The plain run must succeed, write nothing to standard error and end its text with a
        // newline.
        const Run text = run(arguments);
        QCOMPARE(text.status, 0);
        QVERIFY2(text.err.isEmpty(), text.err.constData());
        QVERIFY(text.out.endsWith('\n'));

        // The same arguments with --json: format 1, the reading word and the person echoed back.
        const Run json = run(arguments + QStringList{QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value(u"format").toInt(), 1);
        QCOMPARE(object.value(u"reading").toString(), word);
        QCOMPARE(object.value(u"person").toObject().value(u"born").toString(),
                 born.toString(Qt::ISODate));
        QCOMPARE(object.value(u"person").toObject().value(u"name").toString(), name);
        // The JSON's text plus one newline must be exactly what the plain run printed.
        QCOMPARE(object.value(u"text").toString() + u'\n', QString::fromUtf8(text.out));

        // The fixture stays in scope through every use of page below.
        MainWindowFixture windows;
        QWidget *page = shownReading(Reading(reading), name, born);
        QVERIFY(page);
        const QStringList shown = shownLines(page);
        // Every non-blank line the program prints must match, in order, a line the display page
        // shows.
        QCOMPARE(nonEmptyLines(QString::fromUtf8(text.out)), shown);

        // Which result keys each reading must carry: the profile carries every one, astrology both
        // nodes, each other reading only its own.
        const bool all = Reading(reading) == Reading::KarmicProfile;
        const QStringList results = object.keys();
        const auto expectsResult = [&](const char *key, Reading own) {
            return all || Reading(reading) == own ||
                   (Reading(reading) == Reading::KarmicAstrology && QByteArray(key) == "southNode");
        };
        // Checks both ways: a key must be present exactly when expected, so a Juno result in the
        // soulmate reading passes, while the same key in the debt reading fails.
        for (const auto &[key, own] :
             QList<QPair<const char *, Reading>>{{"northNode", Reading::KarmicAstrology},
                                                 {"southNode", Reading::KarmicAstrology},
                                                 {"karmicDebt", Reading::KarmicDebtNumber},
                                                 {"karmicLessons", Reading::KarmicLessonNumber},
                                                 {"juno", Reading::ZodiacSoulmateSign},
                                                 {"neptune", Reading::ZodiacSpiritualSign}})
            QVERIFY2(results.contains(QLatin1String(key)) == expectsResult(key, own), key);

        const auto sign = [&object](const char *key) {
            return object.value(QLatin1String(key)).toString();
        };
        // Each sign present must be one of the twelve exact names.
        for (const char *key : {"northNode", "southNode", "juno", "neptune"}) {
            if (results.contains(QLatin1String(key)))
                QVERIFY2(SignNames.contains(sign(key)), key);
        }
        // The south node is checked whenever the north node is present, since both belong to the
        // astrology reading.
        if (results.contains(u"northNode"_qs)) {
            QVERIFY(showsSign(shown, QStringLiteral("Your North Node Is Placed In"),
                              sign("northNode")));
            QVERIFY(showsSign(shown, QStringLiteral("Your South Node Is Placed In"),
                              sign("southNode")));
        }
        if (results.contains(u"juno"_qs))
            QVERIFY(
                showsSign(shown, QStringLiteral("Juno in your Chart is Placed in"), sign("juno")));
        if (results.contains(u"neptune"_qs))
            QVERIFY(showsSign(shown, QStringLiteral("Neptune in Your Chart is Placed in"),
                              sign("neptune")));
        // A debt of 0 must show as the page's sentence saying there is none; any other value must
        // be the only number after the caption.
        if (results.contains(u"karmicDebt"_qs)) {
            const int debt = object.value(u"karmicDebt").toInt();
            if (debt == 0)
                QVERIFY(shown.contains(
                    QStringLiteral("There is no Karmic Debt in your name and date of birth.")));
            else
                QCOMPARE(numbersAfter(shown, QStringLiteral("Karmic Debt Number:")),
                         QList<int>{debt});
        }
        // The lessons must come in ascending order; numbersAfter then needs the page to show the
        // same numbers in the same order, and an empty list needs no line at all.
        if (results.contains(u"karmicLessons"_qs)) {
            QList<int> lessons;
            for (const QJsonValue &lesson : object.value(u"karmicLessons").toArray())
                lessons.append(lesson.toInt());
            QVERIFY(std::is_sorted(lessons.cbegin(), lessons.cend()));
            if (!lessons.isEmpty())
                QCOMPARE(numbersAfter(shown, QStringLiteral("Your Karmic Lesson Number is:")),
                         lessons);
        }
    }

    // The parts of a name given one by one are taken exactly, a middle name of two words too.
    void namePartsAreTakenExactly()
    {
        // The name is given in three parts instead of --name.
        const Run run = this->run(
            {QStringLiteral("--reading"), QStringLiteral("lessons"), QStringLiteral("--first"),
             QStringLiteral("Mary"), QStringLiteral("--middle"), QStringLiteral("Ann Louise"),
             QStringLiteral("--last"), QStringLiteral("Smith"), QStringLiteral("--born"),
             QStringLiteral("1970-06-01"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonObject person =
            QJsonDocument::fromJson(run.out).object().value(u"person").toObject();
        // Each part comes back in capitals; the two-word middle stays one part, and the full name
        // joins the parts with single spaces.
        QCOMPARE(person.value(u"first").toString(), u"MARY"_qs);
        QCOMPARE(person.value(u"middle").toString(), u"ANN LOUISE"_qs);
        QCOMPARE(person.value(u"last").toString(), u"SMITH"_qs);
        QCOMPARE(person.value(u"name").toString(), u"MARY ANN LOUISE SMITH"_qs);
    }

    // Another program reads the JSON as JSON.
    void jsonReadsInPython()
    {
        // A name with letters outside ASCII, so Python has to read the JSON's encoding of them as
        // well as its structure.
        const Run json =
            run({QStringLiteral("--reading"), QStringLiteral("profile"), QStringLiteral("--name"),
                 QStringLiteral("Ægir Øster"), QStringLiteral("--born"),
                 QStringLiteral("1944-08-08"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QProcess python;
        // Python runs in the test's own environment, not the display-free one; the script also
        // reads the karmicDebt and juno keys, so a missing one makes it exit with an error.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import json,sys; d=json.load(sys.stdin); "
                                     "print(d['person']['name'], d['karmicDebt'], d['juno'])")});
        python.write(json.out);
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished());
        QCOMPARE(python.exitCode(), 0);
        // The name comes back in capitals, followed by the space print puts before the next value.
        QVERIFY(python.readAllStandardOutput().startsWith("ÆGIR ØSTER "));

        QProcess tool;
        // json.tool must accept the whole document as JSON, exiting with a nonzero code if it
        // cannot.
        tool.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool")});
        tool.write(json.out);
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
    }

    // Juno moved from Virgo into Libra at 09:58 UT on 17 September 2015. Births ten minutes
    // either side, in Universal Time and in zones far east, far west and with daylight saving,
    // get the sign of their moment; the profile says the moment in its zone and in UT.
    void timeOfBirthDecidesTheSign_data()
    {
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("juno");
        QTest::addColumn<QString>("said");
        // Builds one row; the expected sentence is UTF-8 and the rest Latin-1.
        const auto row = [](const char *name, const char *born, const char *time, const char *zone,
                            const char *juno, const char *said) {
            QTest::newRow(name) << QString::fromLatin1(born) << QString::fromLatin1(time)
                                << QString::fromLatin1(zone) << QString::fromLatin1(juno)
                                << QString::fromUtf8(said);
        };
        // Both sides of 09:58 UT: 09:48 UT gives Virgo, 10:08 UT gives Libra.
        row("UT before", "2015-09-17", "09:48", "UTC", "Virgo",
            "for 17 September 2015 at 09:48 in UTC (09:48 UT)");
        row("UT after", "2015-09-17", "10:08", "UTC", "Libra",
            "for 17 September 2015 at 10:08 in UTC (10:08 UT)");
        // Kiritimati is 14 hours ahead of UT: 23:48 there is 09:48 UT on the same day.
        row("Kiritimati before", "2015-09-17", "23:48", "Pacific/Kiritimati", "Virgo",
            "for 17 September 2015 at 23:48 in Pacific/Kiritimati (09:48 UT)");
        // Born on the 18th there, the 17th in UT.
        row("Kiritimati after", "2015-09-18", "00:08", "Pacific/Kiritimati", "Libra",
            "for 18 September 2015 at 00:08 in Pacific/Kiritimati (10:08 UT)");
        // Pago Pago is 11 hours behind UT: 22:48 on the 16th is 09:48 UT on the 17th.
        row("Pago Pago before", "2015-09-16", "22:48", "Pacific/Pago_Pago", "Virgo",
            "for 16 September 2015 at 22:48 in Pacific/Pago_Pago (09:48 UT)");
        // Born on the 16th there, the 17th in UT.
        row("Pago Pago after", "2015-09-16", "23:08", "Pacific/Pago_Pago", "Libra",
            "for 16 September 2015 at 23:08 in Pacific/Pago_Pago (10:08 UT)");
        // Madrid in summer is 2 hours ahead of UT: 11:48 there is 09:48 UT.
        row("Madrid summer before", "2015-09-17", "11:48", "Europe/Madrid", "Virgo",
            "for 17 September 2015 at 11:48 in Europe/Madrid (09:48 UT)");
        row("Madrid summer after", "2015-09-17", "12:08", "Europe/Madrid", "Libra",
            "for 17 September 2015 at 12:08 in Europe/Madrid (10:08 UT)");
        // The clocks went back from 03:00 to 02:00: 02:30 came first at 00:30 UT.
        row("Madrid repeated hour", "2015-10-25", "02:30", "Europe/Madrid", "",
            "for 25 October 2015 at 02:30 in Europe/Madrid (00:30 UT). The clocks showed 02:30 "
            "twice that day, as they went back; the signs are for the first time.");
    }

    void timeOfBirthDecidesTheSign()
    {
        QFETCH(QString, born);
        QFETCH(QString, time);
        QFETCH(QString, zone);
        QFETCH(QString, juno);
        QFETCH(QString, said);
        const Run run = this->run({QStringLiteral("--reading"), QStringLiteral("profile"),
                                   QStringLiteral("--name"), QStringLiteral("Ann Lee"),
                                   QStringLiteral("--born"), born, QStringLiteral("--time"), time,
                                   QStringLiteral("--zone"), zone, QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(run.out).object();
        if (!juno.isEmpty())
            QCOMPARE(object.value(u"juno").toString(), juno);
        // On failure the first four lines of the text are printed, where the sentence about the
        // moment is expected.
        QVERIFY2(object.value(u"text").toString().contains(said),
                 qPrintable(object.value(u"text").toString().section(u'\n', 0, 3)));
        // The time and zone given are echoed unchanged in the person.
        QCOMPARE(object.value(u"person").toObject().value(u"time").toString(), time);
        QCOMPARE(object.value(u"person").toObject().value(u"zone").toString(), zone);
    }

    // Without a time, the zone turns the local day into its span in UT, and the changes in that
    // span are said: 16 September 2015 in Pago Pago ends at 11:00 UT on the 17th.
    void zoneDecidesTheChangesOfTheDay()
    {
        // Runs the profile for 16 September 2015 with the given zone arguments and lists each Juno
        // change as "from>to@at".
        const auto junoChanges = [this](const QStringList &zone) {
            const Run run =
                this->run(QStringList{QStringLiteral("--reading"), QStringLiteral("profile"),
                                      QStringLiteral("--name"), QStringLiteral("Ann Lee"),
                                      QStringLiteral("--born"), QStringLiteral("2015-09-16"),
                                      QStringLiteral("--json")} +
                          zone);
            QStringList said;
            for (const QJsonValue &change :
                 QJsonDocument::fromJson(run.out).object().value(u"changes").toArray()) {
                const QJsonObject object = change.toObject();
                if (object.value(u"body").toString() == u"juno"_qs)
                    said.append(object.value(u"from").toString() + u'>' +
                                object.value(u"to").toString() + u'@' +
                                object.value(u"at").toString());
            }
            return said;
        };
        // Without --zone the 16th holds no Juno change.
        QCOMPARE(junoChanges({}), QStringList());
        // Pago Pago's 16th runs from 11:00 UT on the 16th to 11:00 UT on the 17th, so it takes in
        // 09:58 UT on the 17th.
        QCOMPARE(junoChanges({QStringLiteral("--zone"), QStringLiteral("Pacific/Pago_Pago")}),
                 QStringList{u"Virgo>Libra@2015-09-17T09:58Z"_qs});
        // Kiritimati's 16th runs from 10:00 UT on the 15th to 10:00 UT on the 16th and ends before
        // the change.
        QCOMPARE(junoChanges({QStringLiteral("--zone"), QStringLiteral("Pacific/Kiritimati")}),
                 QStringList());
    }

    void badInputIsRefused_data()
    {
        // Each row gives the arguments, a message the error must contain and the input it must
        // quote back.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("given");
        const QString born = QStringLiteral("--born");
        const QString name = QStringLiteral("--name");
        const QString reading = QStringLiteral("--reading");
        QTest::newRow("unknown reading")
            << QStringList{reading, QStringLiteral("tarot"),     name, QStringLiteral("Ann"),
                           born,    QStringLiteral("1960-05-05")}
            << QString() << QStringLiteral("tarot");
        QTest::newRow("unknown option")
            << QStringList{reading, QStringLiteral("debt"), QStringLiteral("--colour"),
                           QStringLiteral("red")}
            << QString() << QStringLiteral("colour");
        QTest::newRow("no name") << QStringList{reading, QStringLiteral("astrology"), born,
                                                QStringLiteral("1960-05-05")}
                                 << QStringLiteral("Please Enter Your Name") << QString();
        QTest::newRow("name of spaces")
            << QStringList{reading, QStringLiteral("soulmate"),  name, QStringLiteral("   "),
                           born,    QStringLiteral("1960-05-05")}
            << QStringLiteral("Please Enter Your Name") << QString();
        QTest::newRow("no date") << QStringList{reading, QStringLiteral("debt"), name,
                                                QStringLiteral("Ann Lee")}
                                 << QStringLiteral("Please Enter Correct Date Of Birth !")
                                 << QString();
        const auto badDate = [&](const char *date, const QString &message) {
            QTest::addRow("date %s", date)
                << QStringList{reading, QStringLiteral("profile"), name, QStringLiteral("Ann Lee"),
                               born,    QString::fromLatin1(date)}
                << message << QString::fromLatin1(date);
        };
        // One day before 1900-01-01 and one after 2100-12-31, the ends of the dates the text rows
        // use, and two dates that are not in the year-month-day form.
        for (const char *date : {"1899-12-31", "2101-01-01", "5 May 1960", "1960-5-5x"})
            badDate(date, QStringLiteral("Please Enter Correct Date Of Birth !"));
        // The profile's form says this of a day its month does not have.
        for (const char *date : {"1985-02-31", "1985-04-31", "2001-02-29"})
            badDate(date, QStringLiteral("Please Enter Correct Date Or Month"));
        // A zero among letters, quoted back as given.
        QTest::newRow("digits in a name")
            << QStringList{reading, QStringLiteral("astrology"), name, QStringLiteral("J0SE"),
                           born,    QStringLiteral("1960-05-05")}
            << QStringLiteral("Please Enter only Letters") << QStringLiteral("J0SE");
        // The name is quoted back in capitals, and each letter that cannot be counted is listed
        // once, in the order it first appears: the В of ПЕТРОВ is already listed from ИВАН.
        for (const char *word : {"debt", "lessons", "profile"})
            QTest::addRow("Cyrillic on %s", word)
                << QStringList{reading, QString::fromLatin1(word),
                               name,    QStringLiteral("Иван Петров"),
                               born,    QStringLiteral("1960-05-05")}
                << QStringLiteral("These letters cannot be counted: И, В, А, Н, П, Е, Т, Р, О. "
                                  "Please Enter the name in Latin letters.")
                << QStringLiteral("ИВАН ПЕТРОВ");
        // Madrid's spring change night, shared by the time and zone rows below.
        const QStringList annOnTheDay{reading, QStringLiteral("profile"),
                                      name,    QStringLiteral("Ann Lee"),
                                      born,    QStringLiteral("2015-03-29")};
        // The clocks went forward from 02:00 to 03:00 that night.
        QTest::newRow("skipped time")
            << annOnTheDay + QStringList{QStringLiteral("--time"), QStringLiteral("02:30"),
                                         QStringLiteral("--zone"), QStringLiteral("Europe/Madrid")}
            << QStringLiteral("There was no 02:30 on 29 March 2015 in Europe/Madrid: the clocks "
                              "went forward from 02:00 to 03:00.")
            << QStringLiteral("02:30");
        // A misspelt zone name, quoted back in the message.
        QTest::newRow("unknown zone")
            << annOnTheDay + QStringList{QStringLiteral("--zone"), QStringLiteral("Europe/Madird")}
            << QStringLiteral("\"Europe/Madird\" is not a time zone the program knows.")
            << QStringLiteral("Europe/Madird");
        // Hour 24 does not exist, so the time is refused.
        QTest::newRow("no such time")
            << annOnTheDay + QStringList{QStringLiteral("--time"), QStringLiteral("24:10")}
            << QStringLiteral("Please Enter the Time of Birth") << QStringLiteral("24:10");
        // --time is given to the soulmate reading; the message names --reading profile.
        QTest::newRow("time on another reading")
            << QStringList{reading,
                           QStringLiteral("soulmate"),
                           name,
                           QStringLiteral("Ann"),
                           born,
                           QStringLiteral("2015-03-29"),
                           QStringLiteral("--time"),
                           QStringLiteral("10:00")}
            << QStringLiteral("--reading profile") << QStringLiteral("10:00");
        QTest::newRow("no such file")
            << QStringList{reading, QStringLiteral("astrology"), QStringLiteral("--open"),
                           QStringLiteral("/nonexistent/ann.kar")}
            << QStringLiteral("Please Check The File.") << QStringLiteral("/nonexistent/ann.kar");
        QTest::newRow("file of another reading")
            << QStringList{reading, QStringLiteral("debt"), QStringLiteral("--open"),
                           QStringLiteral("ann.kar")}
            << QStringLiteral("Please Check The File.") << QStringLiteral("ann.kar");
    }

    // Every refusal exits with status 2, prints nothing on standard output, and writes exactly one
    // line to standard error, starting with the program's name and a colon and holding both the
    // message and the input given.
    void badInputIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(QString, given);
        const Run run = this->run(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        const QString error = QString::fromUtf8(run.err);
        QVERIFY2(error.endsWith(u'\n') && error.count(u'\n') == 1, qPrintable(error));
        QVERIFY2(error.startsWith(QStringLiteral("LumoFreeTessaray: ")), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains(given), qPrintable(error));
    }

    // A file that is no saved reading is refused with the reason; a saved reading is read as the
    // window's Open reads it, and gives the same reading as its name and date.
    void savedReadingIsOpened()
    {
        const QString junk = m_home.filePath(QStringLiteral("junk.kar"));
        // A line that is no saved reading, ending in CR LF.
        QVERIFY(writeFile(junk, "this is not a reading\r\n"));
        const Run refused = run({QStringLiteral("--reading"), QStringLiteral("astrology"),
                                 QStringLiteral("--open"), junk});
        QCOMPARE(refused.status, 2);
        QVERIFY(refused.out.isEmpty());
        // The refusal names the reason and the full path of the file.
        QVERIFY(refused.err.contains("Please Check The File."));
        QVERIFY(refused.err.contains(junk.toUtf8()));

        const QString saved = m_home.filePath(QStringLiteral("ann.kar"));
        // The saved reading must give the same text as the name ANN with birth 1960-05-05, which
        // the last comparison checks.
        QVERIFY(writeFile(saved, annReading()));
        const Run opened = run({QStringLiteral("--reading"), QStringLiteral("astrology"),
                                QStringLiteral("--open"), saved, QStringLiteral("--json")});
        QCOMPARE(opened.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(opened.out).object();
        QCOMPARE(object.value(u"northNode").toString(), u"Virgo"_qs);
        const Run typed =
            run({QStringLiteral("--reading"), QStringLiteral("astrology"), QStringLiteral("--name"),
                 QStringLiteral("ANN"), QStringLiteral("--born"), QStringLiteral("1960-05-05")});
        // The opened file's JSON text plus a newline must equal the plain output of the typed name
        // and date.
        QCOMPARE(object.value(u"text").toString() + u'\n', QString::fromUtf8(typed.out));
    }

    // The help, the version and a reading need no display, and leave nothing in the home folder.
    void needsNoDisplayAndWritesNoSettings()
    {
        // A fresh home, so files left in m_home by other tests do not count.
        QTemporaryDir home;
        const Run help = runProgram({QStringLiteral("--help")}, home.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--reading"));
        const Run version = runProgram({QStringLiteral("--version")}, home.path());
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("LumoFreeTessaray "));
        const Run reading = runProgram({QStringLiteral("--reading"), QStringLiteral("profile"),
                                        QStringLiteral("--name"), QStringLiteral("Ann Lee"),
                                        QStringLiteral("--born"), QStringLiteral("1960-05-05")},
                                       home.path());
        QCOMPARE(reading.status, 0);
        QVERIFY2(reading.err.isEmpty(), reading.err.constData());
        // Hidden entries are listed too, so a .config or .local folder left by the program would
        // fail the test.
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // A reading on the terminal while the window runs takes no lock, hands nothing over and
    // leaves the running copy as it was.
    void runningCopyIsUntouched()
    {
        QTemporaryDir home;
        QTemporaryDir runtime;
        // Owner-only permissions, as Qt expects of a runtime folder.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QProcessEnvironment environment = terminalEnvironment(home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcessEnvironment windowed = environment;
        // The window copy gets the offscreen platform; the reading below runs with the same
        // runtime folder but without it.
        windowed.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess window;
        window.setProcessEnvironment(windowed);
        // The window starts with no arguments, so it runs as an ordinary window.
        window.start(QStringLiteral(PROGRAM), {});
        QVERIFY(window.waitForStarted());
        const auto runtimeEntries = [&runtime] {
            return QDir(runtime.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        // Waits up to ten seconds for the running window to put something in the runtime folder,
        // then 300 ms more before the entries are recorded.
        QTRY_VERIFY_WITH_TIMEOUT(!runtimeEntries().isEmpty(), 10000);
        QTest::qWait(300);
        const QStringList entriesBefore = runtimeEntries();

        const Run reading = runProgram({QStringLiteral("--reading"), QStringLiteral("astrology"),
                                        QStringLiteral("--name"), QStringLiteral("Ann"),
                                        QStringLiteral("--born"), QStringLiteral("1960-05-05")},
                                       home.path(), environment);
        QCOMPARE(reading.status, 0);
        QVERIFY(reading.out.contains("Virgo"));
        // The reading must neither add, remove nor rename anything in the runtime folder.
        QCOMPARE(runtimeEntries(), entriesBefore);
        QTest::qWait(300);
        // After another 300 ms the window must still be running and must have printed nothing, so
        // the reading handed it nothing.
        QCOMPARE(window.state(), QProcess::Running);
        QVERIFY(window.readAllStandardOutput().isEmpty());

        // The window is asked to end and given ten seconds to finish.
        window.terminate();
        QVERIFY(window.waitForFinished(10000));
    }
};

QTEST_MAIN(TestReadingCommand)
#include "tst_readingcommand.moc"
