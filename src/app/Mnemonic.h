#pragma once
// Keyboard mnemonics (Alt+letter) for buttons and menus in both languages. A Latin text gets
// the ampersand before the key's first letter ("&Connect STB", also "&Format Disk、Config"); a
// text without that letter, or a Chinese one, gets the key appended in the usual form
// ("连接机顶盒(&C)"). Texts are
// re-marked after every relabel, so a caption set by a workflow keeps its key.
#include <QString>
#include <span>

class QAbstractButton;
class QAction;

namespace bw::app {

// `text` without any mnemonic mark ("(&C)" suffix or single ampersand); "&&" stays.
QString withoutMnemonic(const QString& text);
QString withMnemonic(const QString& text, char key);

struct ButtonKey {
    QAbstractButton* button;
    char key;
};
struct ActionKey {
    QAction* action;
    char key;
};

// Marks the current texts.
void markMnemonics(std::span<const ButtonKey> buttons);
void markMnemonics(std::span<const ActionKey> actions);

} // namespace bw::app
