#pragma once
// A message the user sees: its English source text (the translation key), its icon kind and
// the values put into it. Workflows hand messages to a sink; the GUI, the CLI and the tests
// each show or record them their own way, in the current language.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace bw {

enum class Icon { Information, Error, Warning, Question };

struct Message {
    const char* context = "";  // translation context (one per subsystem)
    const char* source = "";   // the English text exactly as shown
    Icon icon = Icon::Information;
    QStringList args;          // replace %1, %2 ... after translation
    QString detail;            // follows the text untranslated (an error or difference list)

    // The text in the language whose translator is installed (English when none is).
    QString text() const;
    QString english() const;
};

// Receives the messages of a workflow. `show` returns 1 when the user chose the affirmative
// button of a question, else 0.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int show(const Message& message) = 0;
};

// Keeps every message it is shown (tests, batch runs); answers questions with `answer`.
class RecordingSink : public MessageSink {
public:
    int show(const Message& message) override
    {
        messages.push_back(message);
        return answer;
    }
    QList<Message> messages;
    int answer = 1;
};

} // namespace bw
