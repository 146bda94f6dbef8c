#pragma once
// Shows workflow messages in message boxes: English ones captioned "Note Info", Chinese ones
// in the platform box captioned "信息提示".
#include "common/Language.h"
#include "common/Message.h"

class QWidget;

namespace bw {

class MessageBoxSink : public MessageSink {
public:
    MessageBoxSink(QWidget* parent, const LanguageSwitch& language);
    int show(const Message& message) override;

private:
    QWidget* m_parent;
    const LanguageSwitch& m_language;
};

} // namespace bw
