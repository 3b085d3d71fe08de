/*
 * Checks the tell-a-friend logic on Referral values: which single message the validation reports
 * first, and the vendor-page URL that carries the five typed fields. Data rows start from one
 * valid referral and change single fields through a pointer-to-member helper, and each test slot
 * replays its rows through the program's functions. The URL test compares the fully encoded text
 * and also decodes it again with QUrlQuery, so a value that is encoded wrongly or lands under
 * another key fails either way.
 */
#include "app/referral.h"
#include "common/vendorpages.h"

#include <QTest>
#include <QUrlQuery>

using namespace Lumo;

// Registers Referral with the meta-type system so QTest::addColumn<Referral> and QFETCH can carry
// it in data rows.
Q_DECLARE_METATYPE(Lumo::Referral)

namespace {
// Every row that changes a field starts from this referral, so it differs from a passing row in
// that field only.
const Referral Valid{"Ann", "ann@example.com", "Try this program", "Bob", "bob@example.org"};

// The referral is taken by value, so the default copies Valid and the shared constant is never
// changed; passing another with() call as the third argument changes two fields, as the "name and
// message missing" row does.
Referral with(QString Referral::*field, const QString &value, Referral referral = Valid)
{
    referral.*field = value;
    return referral;
}

// The order in which the dialog runs the checks: the e-mail addresses first, then the rest.
QString firstFailure(const Referral &typed)
{
    const Referral referral = typed.trimmed();
    const QString emailProblem = checkEmailAddresses(referral);
    // An empty string means the address check passed, and only then does the detail check run, so
    // at most one message comes back.
    return emailProblem.isEmpty() ? checkReferralDetails(referral) : emailProblem;
}
} // namespace

class tst_TellAFriend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_data();
    void checks();
    void address_data();
    void address();
};

void tst_TellAFriend::checks_data()
{
    QTest::addColumn<Referral>("referral");
    QTest::addColumn<QString>("message");

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString name = QStringLiteral("Please Enter Your Name");
    const QString message = QStringLiteral("Please Enter Your Message");
    const QString friendName = QStringLiteral("Please Enter Your Friend's Name");
    const Referral placeholders{Placeholder::Name, Placeholder::Email, Placeholder::Message,
                                Placeholder::FriendName, Placeholder::FriendEmail};

    // clang-format off
    QTest::newRow("valid")                                << Valid                                                    << QString();
    // Two empty addresses are equal, so the distinctness check fires before any format check and
    // gives the distinct-address message.
    QTest::newRow("both e-mails empty")                   << Referral{"Ann", "", "Hi", "Bob", ""}                     << distinct;
    QTest::newRow("same e-mail twice")                    << with(&Referral::friendEmail, "ann@example.com")          << distinct;
    QTest::newRow("same e-mail once spaced")              << with(&Referral::friendEmail, "  ann@example.com ")       << distinct;
    // Every field left as its placeholder fails on the addresses, because they are checked before
    // any other field.
    QTest::newRow("all placeholders")                     << placeholders                                             << proper;
    QTest::newRow("own e-mail has no @")                  << with(&Referral::email, "ann.example.com")                << proper;
    QTest::newRow("friend's e-mail has no @")             << with(&Referral::friendEmail, "bob.example.org")          << proper;
    QTest::newRow("@ but no .")                           << with(&Referral::email, "ann@example")                    << proper;
    QTest::newRow("friend's @ but no .")                  << with(&Referral::friendEmail, "bob@example")              << proper;
    QTest::newRow("name still placeholder")               << with(&Referral::name, Placeholder::Name)                 << name;
    QTest::newRow("name spaces only")                     << with(&Referral::name, "   ")                             << name;
    // With name and message both empty, only the name message is reported, so the name is checked
    // before the message.
    QTest::newRow("name and message missing: name first") << with(&Referral::message, "", with(&Referral::name, ""))  << name;
    QTest::newRow("message empty")                        << with(&Referral::message, "")                             << message;
    // The surrounding blanks are trimmed before the comparison, so they do not make the text count
    // as a typed message.
    QTest::newRow("message still placeholder")            << with(&Referral::message, " Your Message ")               << message;
    QTest::newRow("friend's name empty")                  << with(&Referral::friendName, "")                          << friendName;
    QTest::newRow("friend's name still placeholder")      << with(&Referral::friendName, Placeholder::FriendName)     << friendName;
    // A bad address and an empty name together give the address message, which pins down the order
    // used in firstFailure.
    QTest::newRow("e-mails checked before the name")      << with(&Referral::email, "ann", with(&Referral::name, "")) << proper;
    // clang-format on
}

void tst_TellAFriend::checks()
{
    QFETCH(Referral, referral);
    QFETCH(QString, message);
    QCOMPARE(firstFailure(referral), message);
}

void tst_TellAFriend::address_data()
{
    QTest::addColumn<Referral>("referral");
    QTest::addColumn<QString>("query");

    // clang-format off
    QTest::newRow("plain")              << Valid << "taf1=Ann&taf2=ann%40example.com&taf3=Try%20this%20program&taf4=Bob&taf5=bob%40example.org";
    // Reserved query characters (&, +, #, =, comma, %, CR, LF) and a non-ASCII letter must all
    // come out percent-encoded, the last as its UTF-8 bytes, so none of them splits or ends a
    // value.
    QTest::newRow("special characters") << Referral{"Tom & Jerry", "tom+jerry@example.com", "Line one #1\r\na=b, 50% off", "Bob=Ann", "b\xc3\xb8@example.org"} << "taf1=Tom%20%26%20Jerry&taf2=tom%2Bjerry%40example.com&taf3=Line%20one%20%231%0D%0Aa%3Db%2C%2050%25%20off&taf4=Bob%3DAnn&taf5=b%C3%B8%40example.org";
    // clang-format on
}

void tst_TellAFriend::address()
{
    QFETCH(Referral, referral);
    QFETCH(QString, query);

    const QUrl url = referralUrl(referral);
    // taf6 carries the page base itself as a value, so its ':' and '/' must appear escaped inside
    // the query; encoding it here gives that expected spelling.
    const QString productFolder = QString::fromLatin1(QUrl::toPercentEncoding(vendorPageBase()));
    QCOMPARE(url.toString(QUrl::FullyEncoded), vendorPageBase() +
                                                   "ssd.php?page=velk-refer-a-friend&" + query +
                                                   "&taf6=" + productFolder);

    // The web site gets back exactly what was typed, each value under its own key.
    const QUrlQuery received(url);
    QCOMPARE(received.queryItemValue("taf1", QUrl::FullyDecoded), referral.name);
    QCOMPARE(received.queryItemValue("taf2", QUrl::FullyDecoded), referral.email);
    QCOMPARE(received.queryItemValue("taf3", QUrl::FullyDecoded), referral.message);
    QCOMPARE(received.queryItemValue("taf4", QUrl::FullyDecoded), referral.friendName);
    QCOMPARE(received.queryItemValue("taf5", QUrl::FullyDecoded), referral.friendEmail);
    QCOMPARE(received.queryItemValue("taf6", QUrl::FullyDecoded), vendorPageBase());
    // Seven items means the page key plus taf1 to taf6, so no value was split into extra items by
    // an unescaped '&'.
    QCOMPARE(received.queryItems().size(), 7);
}

QTEST_APPLESS_MAIN(tst_TellAFriend)
#include "tst_tellafriend.moc"
