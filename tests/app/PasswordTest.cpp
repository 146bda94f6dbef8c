// The login password: its store (default, 12-byte limit) and both views of the dialog.
#include "GuiFixture.h"
#include "app/AppTexts.h"
#include "app/PasswordDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace bw;
using namespace bw::app;

namespace {

// Fixture that reads and plants the password directly in registry.ini under the test folder,
// bypassing the password store, so a test can store values that the store itself would refuse to
// write.
class Password : public bwtest::GuiFixture {
protected:
    // Finds one of the dialog's line edits by object name; findChild gives null when no child has
    // that name.
    QLineEdit* field(PasswordDialog& d, const char* name) { return d.findChild<QLineEdit*>(QLatin1String(name)); }
    QString storedValue()
    {
        // A missing key gives an invalid QVariant whose toString() is empty, which is what the
        // first test checks before any dialog exists.
        QSettings s(dir.path(QStringLiteral("registry.ini")), QSettings::IniFormat);
        return s.value(QStringLiteral("password")).toString();
    }
    void storeRaw(const QString& value)
    {
        // Writes under the same key that storedValue reads; a null QString stores an empty
        // password.
        QSettings s(dir.path(QStringLiteral("registry.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("password"), value);
    }
};

} // namespace

TEST_F(Password, MissingValueIsCreatedWithTheDefault)
{
    // Precondition: nothing is stored yet, so any value found afterwards comes from the dialog.
    EXPECT_TRUE(storedValue().isEmpty());
    PasswordDialog d(*app);
    // Building the dialog alone writes the default, before any login attempt.
    EXPECT_EQ(storedValue(), QStringLiteral("730145"));
    field(d, "loginPassword")->setText(QStringLiteral("730145"));
    // A correct entry gives result 1 and shows no message box.
    d.confirm();
    EXPECT_TRUE(d.loggedIn());
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Password, ValueTooLongForItsBufferIsReplacedByTheDefault)
{
    // Worked case: 12 characters plus the zero make 13 bytes, one too many, so read() returns the
    // default and also writes it back to the file.
    storeRaw(QStringLiteral("123456789012")); // 12 characters + terminating zero = 13 bytes
    EXPECT_EQ(passwords.read(), QStringLiteral("730145"));
    EXPECT_EQ(storedValue(), QStringLiteral("730145"));
    // 11 characters plus the zero make 12 bytes, which is within the limit and is read back
    // unchanged.
    storeRaw(QStringLiteral("12345678901")); // 11 characters fit
    EXPECT_EQ(passwords.read(), QStringLiteral("12345678901"));
    // A refused write returns false and leaves the earlier 11-character value on disk.
    EXPECT_FALSE(passwords.write(QStringLiteral("123456789012")));
    EXPECT_EQ(storedValue(), QStringLiteral("12345678901"));
}

TEST_F(Password, EmptyStoredPasswordAcceptsAnEmptyEntry)
{
    storeRaw(QString());
    PasswordDialog d(*app);
    // Confirming without typing compares an empty entry with the empty stored value.
    d.confirm();
    EXPECT_TRUE(d.loggedIn());
}

TEST_F(Password, WrongPasswordIsRefusedInEitherLanguage)
{
    // The language is switched before each dialog is built, so the refusal text comes from that
    // language; clearing shown keeps only this round's messages.
    for (Language l : {Language::English, Language::Chinese}) {
        switchTo(l);
        dialogs.shown.clear();
        PasswordDialog d(*app);
        // "73014" is the default less its last digit, so a match on a prefix alone would wrongly
        // accept it.
        field(d, "loginPassword")->setText(QStringLiteral("73014"));
        d.confirm();
        EXPECT_FALSE(d.loggedIn());
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(
            dialogs.shown[0].text, l == Language::English ? QStringLiteral("Error Password!") : QString::fromUtf8("密码不正确"));
        // The dialog is never shown here; the point is that a refusal leaves result at 0.
        EXPECT_TRUE(d.isVisible() == false && d.result() == 0);
    }
}

TEST_F(Password, EnterActsOnlyInTheLoginField)
{
    PasswordDialog d(*app);
    d.show();
    // The modify view has its own fields, and Return in them must not submit the change.
    d.showModifyView();
    field(d, "oldPassword")->setText(QStringLiteral("730145"));
    field(d, "newPassword")->setText(QStringLiteral("1"));
    QTest::keyClick(field(d, "newPassword"), Qt::Key_Return);
    // A modify attempt would have shown a message whatever its outcome, so an empty list proves
    // none ran.
    EXPECT_TRUE(dialogs.shown.isEmpty()); // no modify attempted
    EXPECT_TRUE(d.modifyViewShown());
    d.showLoginView();
    field(d, "loginPassword")->setText(QStringLiteral("730145"));
    // Return in the login field confirms just as confirm() does.
    QTest::keyClick(field(d, "loginPassword"), Qt::Key_Return);
    EXPECT_TRUE(d.loggedIn());
    EXPECT_EQ(d.result(), 1);
}

TEST_F(Password, ModifyViewChecksOldAndRepeatedPassword)
{
    // Each case gives the old entry, the new one, its repetition, the message expected and the
    // value stored afterwards.
    const struct {
        const char* old;
        const char* fresh;
        const char* again;
        const char* message;
        const char* stored;
    } cases[] = {
        {"111111", "222", "222", msg::oldPasswordWrong, "730145"},
        {"730145", "222", "2222", msg::newPasswordInconsistent, "730145"},
        {"730145", "2468", "2468", msg::passwordModified, "2468"},
    };
    for (const auto& c : cases) {
        // Restores the default before each case, because the successful case changes it.
        passwords.write(QStringLiteral("730145"));
        dialogs.shown.clear();
        PasswordDialog d(*app);
        // Enters the modify view through its button, as a user would.
        d.findChild<QPushButton*>(QStringLiteral("modifyButton"))->click();
        ASSERT_TRUE(d.modifyViewShown());
        field(d, "oldPassword")->setText(QLatin1String(c.old));
        field(d, "newPassword")->setText(QLatin1String(c.fresh));
        field(d, "newPasswordAgain")->setText(QLatin1String(c.again));
        d.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        // Exactly one message must appear, compared by its source text so the check holds in any
        // language.
        EXPECT_EQ(dialogs.sources(), QStringList {QLatin1String(c.message)});
        EXPECT_EQ(storedValue(), QLatin1String(c.stored));
        // Only a successful change goes back to the login view; a refusal keeps the modify view
        // open.
        EXPECT_EQ(d.modifyViewShown(), c.message != msg::passwordModified); // success returns to login
        // Changing the password never counts as a login.
        EXPECT_FALSE(d.loggedIn());
    }
    // A fresh dialog accepts the new password, showing the change was persisted and not merely
    // held by the dialog.
    PasswordDialog again(*app);
    field(again, "loginPassword")->setText(QStringLiteral("2468"));
    again.confirm();
    EXPECT_TRUE(again.loggedIn());
}

TEST_F(Password, LabelsFollowTheLanguage)
{
    PasswordDialog d(*app);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Password Verify"));
    // The trailing space is part of the expected English caption.
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), QStringLiteral("OK "));
    switchTo(Language::Chinese);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("密码验证"));
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), QString::fromUtf8("确  定"));
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("modifyButton"))->text(), QString::fromUtf8("修改密码"));
    // 11 characters plus the terminating zero make the 12 bytes that the store accepts.
    EXPECT_EQ(field(d, "newPassword")->maxLength(), 11);
}
