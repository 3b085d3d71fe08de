/*
 * Checks shiftEncode and shiftDecode against a table of plain strings and their Latin-1 bytes,
 * checks decoding of input with codes that decode to nothing, and checks that every code from 0 to
 * 170 survives a round trip.
 */
#include "common/shift.h"

#include <QTest>

using namespace Lumo;

class tst_Shift : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data();
    void encode();
    void decodeDropsCodesBelowShift();
    void roundTripsEveryCodeUpTo170();
};

void tst_Shift::encode_data()
{
    // Each row pairs a plain string with the bytes its encoding must give after toLatin1, so every
    // encoded character must fit in one byte.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QByteArray>("encoded");
    // clang-format off
    QTest::newRow("abc")                   << "abc"  << QByteArray("\xB6\xB7\xB8");
    QTest::newRow("empty")                 << ""     << QByteArray();
    QTest::newRow("name")                  << "ANN"  << QByteArray("\x96\xA3\xA3");
    QTest::newRow("year")                  << "1960" << QByteArray("\x86\x8E\x8B\x85");
    // Only the first character survives here: 171 and the euro sign give no output, so the
    // encoding of the whole string is one byte.
    QTest::newRow("170 kept, 171 dropped") << QString(QChar(170)) + QChar(171) + QChar(0x20AC) << QByteArray("\xFF");
    // clang-format on
}

void tst_Shift::encode()
{
    QFETCH(QString, plain);
    QFETCH(QByteArray, encoded);
    QCOMPARE(shiftEncode(plain).toLatin1(), encoded);
}

void tst_Shift::decodeDropsCodesBelowShift()
{
    const QString encoded = QString::fromLatin1("\x96\x0D\x0A\xA3\x54\x55");
    // Codes that decode to nothing are skipped rather than ending the decode, so the encoded
    // letter after them still comes through.
    QCOMPARE(shiftDecode(encoded), QString("AN") + QChar(0));
    // A character beyond Latin-1 gives the empty text, not a replacement character.
    QCOMPARE(shiftDecode(QString(QChar(0x20AC))), QString());
}

void tst_Shift::roundTripsEveryCodeUpTo170()
{
    QString all;
    // The range stops at 170 because encoding drops 171 and above, as the "170 kept, 171 dropped"
    // row shows.
    for (int c = 0; c <= 170; ++c)
        all.append(QChar(c));
    QCOMPARE(shiftDecode(shiftEncode(all)), all);
}

QTEST_APPLESS_MAIN(tst_Shift)
#include "tst_shift.moc"
