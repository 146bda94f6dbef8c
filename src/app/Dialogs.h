#pragma once
// Everything the windows ask of the user through modal boxes: messages, questions and file
// choices. The program shows real dialogs (WidgetDialogs); the GUI tests answer them from a
// script and record what would have been shown.
#include "common/Message.h"

#include <QString>

class QWidget;

namespace bw::app {

// The captions of a box in English and Chinese; the usual pair is "Note Info" / "信息提示".
struct Caption {
    const char* english = "Note Info";
    const char* chinese = "信息提示";
};

class Dialogs : public MessageSink {
public:
    // A message in the current language under the usual caption; 1 for the affirmative answer.
    int show(const Message& message) override { return show(message, Caption {}); }
    virtual int show(const Message& message, const Caption& caption) = 0;
    // A path for opening or saving a file, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The same, starting in `folder` (empty: where the platform starts).
    virtual QString openFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter)
    {
        Q_UNUSED(folder);
        return openFileName(parent, title, filter);
    }
    virtual QString saveFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter)
    {
        Q_UNUSED(folder);
        return saveFileName(parent, title, filter);
    }
};

} // namespace bw::app
