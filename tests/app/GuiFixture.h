#pragma once
// A scratch working folder, a password store and scripted dialogs for driving the real
// windows: messages are recorded with their captions instead of shown, questions and file
// choices are answered from the script.
#include "app/AppContext.h"
#include "app/Mnemonic.h"
#include "common/TempDir.h"

#include <QApplication>
#include <QQueue>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bwtest {

// A caption as the user reads it, without its keyboard mnemonic.
inline QString shown(const QString& text)
{
    return bw::app::withoutMnemonic(text);
}

struct ShownMessage {
    bw::Message message;
    QString text; // as the user would have read it (current language)
    QString caption; // the caption of the current language
};

class ScriptedDialogs : public bw::app::Dialogs {
public:
    explicit ScriptedDialogs(const bw::LanguageSwitch& language)
        : m_language(language)
    {
    }
    using Dialogs::show;
    int show(const bw::Message& message, const bw::app::Caption& caption) override
    {
        const bool chinese = m_language.current() == bw::Language::Chinese;
        shown.push_back({message, message.text(), QString::fromUtf8(chinese ? caption.chinese : caption.english)});
        return answer;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override
    {
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString saveFileName(QWidget*, const QString&, const QString&) override
    {
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString openFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter) override
    {
        folders << folder;
        return openFileName(parent, title, filter);
    }
    QString saveFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter) override
    {
        folders << folder;
        return saveFileName(parent, title, filter);
    }

    QStringList sources() const
    {
        QStringList out;
        for (const auto& m : shown)
            out << QString::fromUtf8(m.message.source);
        return out;
    }

    QList<ShownMessage> shown;
    QQueue<QString> files;
    QStringList folders; // where each file dialog would have started
    int answer = 1;

private:
    const bw::LanguageSwitch& m_language;
};

class GuiFixture : public ::testing::Test {
protected:
    GuiFixture() { language.set(bw::Language::English); }

    // Lets posted events (language changes, queued results) reach the widgets.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Runs `answer` on the next modal window once it is open (while exec() waits); looks for it
    // every 10 ms for 2 s.
    static void whenModal(std::function<void(QWidget*)> answer) { pollForModal(std::move(answer), 0, 0); }
    static void pollForModal(std::function<void(QWidget*)> answer, int tries, int delayMs)
    {
        // Each retry is a new timer holding its own copy: nothing refers back to itself, so
        // nothing outlives the last try.
        QTimer::singleShot(delayMs, [answer = std::move(answer), tries] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                answer(w);
                return;
            }
            if (tries + 1 < 200)
                pollForModal(answer, tries + 1, 10);
        });
    }
    void switchTo(bw::Language l)
    {
        language.set(l);
        settle();
    }

    TempDir dir;
    bw::LanguageSwitch language;
    ScriptedDialogs dialogs {language};
    bw::app::PasswordStore passwords {dir.path(QStringLiteral("registry.ini"))};
    std::unique_ptr<bw::app::AppContext> app = std::make_unique<bw::app::AppContext>(language, dialogs, passwords, dir.root());
};

} // namespace bwtest
