/*
 * Checks that SizeCachingComboBox reports the same size hint and minimum size hint as a plain
 * QComboBox after the same sequence of changes. Each data row is a list of Steps, functions
 * applied in order to a combo box. measureThrough puts the box in a temporary window, runs each
 * step and measures after every one, returning only the last measurement. Measuring after each
 * step makes the box work out its sizes at the in-between points too, so a size kept from an
 * earlier step and not renewed shows up as a mismatch at the end.
 */
#include "forms/sizecachingcombobox.h"

#include <QComboBox>
#include <QStyleFactory>
#include <QTest>

#include <functional>

using namespace Lumo;

namespace {

using Step = std::function<void(QComboBox &)>;

// Returns the decimal texts from first to last inclusive: numbers(1900, 2100) gives 201 items, and
// first greater than last gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts.append(QString::number(n));
    return texts;
}

const QStringList Months{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// Shared by several rows: fills the list with the 201 years from 1900 to 2100.
const Step Years = [](QComboBox &c) { c.addItems(numbers(1900, 2100)); };

// The sizes a layout asks of a list.
struct Sizes
{
    QSize hint;
    QSize minimum;

    // The defaulted comparison checks both hint and minimum, which QCOMPARE needs to compare two
    // Sizes.
    friend bool operator==(const Sizes &, const Sizes &) = default;
};

// QTest finds this overload by argument-dependent lookup and prints it for both sides when a
// QCOMPARE of Sizes fails; the string is a qstrdup copy that QTest frees.
char *toString(const Sizes &s)
{
    return qstrdup(QStringLiteral("hint %1x%2, minimum %3x%4")
                       .arg(s.hint.width())
                       .arg(s.hint.height())
                       .arg(s.minimum.width())
                       .arg(s.minimum.height())
                       .toUtf8()
                       .constData());
}

Sizes measure(const QComboBox &list)
{
    return {list.sizeHint(), list.minimumSizeHint()};
}

// Shows the window the list is in.
const Step Shown = [](QComboBox &c) { c.window()->show(); };

// Goes through the steps on the list in a window of its own, measuring it after each, as layouts
// do while a page is made and shown.
Sizes measureThrough(QComboBox &list, const QList<Step> &steps)
{
    // Lives on the stack, so the list must be taken out of it before returning or the window's
    // destruction would delete a list the caller owns.
    QWidget window;
    list.setParent(&window);
    // Left default-constructed if steps is empty; every row here has at least one step.
    Sizes sizes;
    for (const Step &step : steps) {
        step(list);
        sizes = measure(list);
    }
    list.setParent(nullptr);
    return sizes;
}

} // namespace

// Registers Step with the meta-type system so QList<Step> can serve as a test data column.
Q_DECLARE_METATYPE(Step)

class tst_SizeCachingComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuresAsQComboBox_data();
    void measuresAsQComboBox();
};

void tst_SizeCachingComboBox::measuresAsQComboBox_data()
{
    QTest::addColumn<QList<Step>>("steps");

    const Step days = [](QComboBox &c) { c.addItems(numbers(1, 31)); };
    const Step sizedToContents = [](QComboBox &c) {
        c.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    };
    const Step longItem = [](QComboBox &c) {
        c.addItem(QStringLiteral("A much longer item than any year"));
    };

    // clang-format off
    QTest::newRow("days")                            << QList<Step>{days, Shown};
    QTest::newRow("months")                          << QList<Step>{[](QComboBox &c) { c.addItems(Months); }, Shown};
    QTest::newRow("years")                           << QList<Step>{Years, Shown};
    QTest::newRow("empty")                           << QList<Step>{Shown};
    // The empty first step forces a measurement while the list has no items, so any size worked
    // out then must be dropped once the years are added.
    QTest::newRow("filled before shown")             << QList<Step>{[](QComboBox &) {}, Years, Shown};
    QTest::newRow("filled after shown")              << QList<Step>{Shown, Years};
    QTest::newRow("item added before shown")         << QList<Step>{Years, longItem, Shown};
    QTest::newRow("item added after shown")          << QList<Step>{Years, Shown, longItem};
    QTest::newRow("item added, sized to contents")   << QList<Step>{[=](QComboBox &c) { sizedToContents(c); Years(c); }, Shown, longItem};
    // Index 3 is the item "1903", replaced after showing by a much longer text.
    QTest::newRow("item renamed, sized to contents") << QList<Step>{[=](QComboBox &c) { sizedToContents(c); Years(c); }, Shown, [](QComboBox &c) { c.setItemText(3, QStringLiteral("Nineteen hundred and three")); }};
    QTest::newRow("cleared and refilled")            << QList<Step>{[=](QComboBox &c) { sizedToContents(c); days(c); }, Shown, [](QComboBox &c) { c.clear(); c.addItems(Months); }};
    QTest::newRow("font")                            << QList<Step>{Years, Shown, [](QComboBox &c) { QFont font = c.font(); font.setPointSize(font.pointSize() + 8); c.setFont(font); }};
    QTest::newRow("font before shown")               << QList<Step>{Years, [](QComboBox &c) { QFont font = c.font(); font.setPointSize(font.pointSize() + 8); c.setFont(font); }, Shown};
    // Parented to the combo box so the created style is deleted along with it.
    QTest::newRow("style")                           << QList<Step>{Years, Shown, [](QComboBox &c) { QStyle *style = QStyleFactory::create(QStringLiteral("Windows")); style->setParent(&c); c.setStyle(style); }};
    QTest::newRow("editable")                        << QList<Step>{Years, Shown, [](QComboBox &c) { c.setEditable(true); }};
    QTest::newRow("placeholder")                     << QList<Step>{Years, Shown, [](QComboBox &c) { c.setPlaceholderText(QStringLiteral("Pick the year you were born in")); }};
    // Lowering the minimum contents length from 20 to 4 after showing must shrink the reported
    // sizes.
    QTest::newRow("minimum length")                  << QList<Step>{[](QComboBox &c) { c.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon); c.setMinimumContentsLength(20); Years(c); }, Shown, [](QComboBox &c) { c.setMinimumContentsLength(4); }};
    // clang-format on
}

// Measured again and again while its items and settings change, before and after it is first
// shown, the list gives the sizes QComboBox itself gives after the same steps.
void tst_SizeCachingComboBox::measuresAsQComboBox()
{
    QFETCH(QList<Step>, steps);
    QComboBox plain;
    // Measured first, so the expected sizes come from QComboBox alone.
    const Sizes expected = measureThrough(plain, steps);
    SizeCachingComboBox list;
    QCOMPARE(measureThrough(list, steps), expected);
    // Measured once more outside any window, the list must still give the same sizes.
    QCOMPARE(measure(list), expected);
}

QTEST_MAIN(tst_SizeCachingComboBox)
#include "tst_sizecachingcombobox.moc"
