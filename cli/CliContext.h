#pragma once
// What every CLI command gets: its arguments, the output streams, the language and the
// link state of this process.
#include "common/Clock.h"
#include "common/Language.h"
#include "common/Message.h"
#include "link/LinkContext.h"

#include <QStringList>
#include <QTextStream>

namespace bw::cli {

struct CliContext {
    QStringList args;          // the command's own arguments (after the command words)
    QTextStream& out;
    QTextStream& err;
    LanguageSwitch language;
    link::LinkContext link;
    QString settingsPath = QStringLiteral("selfinfo.ini");
    Clock* clock = &systemClock(); // the fixed pauses of the workflows (tests: a fast clock)
};

// Prints messages as "[error] text" lines in the current language.
class TextSink : public MessageSink {
public:
    explicit TextSink(QTextStream& out) : m_out(out) {}
    int show(const Message& message) override;

private:
    QTextStream& m_out;
};

// Takes "--name value" out of `args`; returns the value or `fallback` when absent.
QString takeOption(QStringList& args, const QString& name, const QString& fallback = {});
bool takeFlag(QStringList& args, const QString& name);

// Key version 3 secret from the settings file (section Cipher, key KeyV3Secret).
void loadCipherSettings(CliContext& ctx);

} // namespace bw::cli
