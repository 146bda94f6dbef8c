/*
 * Strips a label's existing mnemonic and assigns a new one. Latin text gets an ampersand before
 * the key letter; other text, or text without that letter, gets a "(&K)" suffix. markMnemonics
 * applies this to button and action texts in place.
 */
#include "app/Mnemonic.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>

namespace bw::app {

QString withoutMnemonic(const QString& text)
{
    // Matches a trailing suffix such as " (&S)" or "(&S)", so reassigning a key never stacks two
    // suffixes.
    static const QRegularExpression suffix(QStringLiteral("\\s?\\(&[^&]\\)$"));
    QString out = text;
    out.remove(suffix);
    QString plain;
    plain.reserve(out.size());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == u'&') {
            // A doubled ampersand stands for one literal '&' and is kept as one character; a
            // single '&' is dropped.
            if (i + 1 < out.size() && out[i + 1] == u'&')
                plain += out[++i];
            continue;
        }
        plain += out[i];
    }
    return plain;
}

QString withMnemonic(const QString& text, char key)
{
    QString plain = withoutMnemonic(text);
    // Literal ampersands are escaped again so that they do not become mnemonics themselves.
    plain.replace(QStringLiteral("&"), QStringLiteral("&&"));
    // Ideographs (not the CJK punctuation an English caption may borrow, as in "Format
    // Disk、Config") make a Chinese text.
    bool latin = true;
    for (QChar c : plain)
        latin = latin && (c.unicode() < 0x2E80 || (c.unicode() >= 0x3000 && c.unicode() <= 0x303F));
    const QChar k = QChar::fromLatin1(key);
    if (latin) {
        // A word's first letter reads best; any other place of the letter will do.
        for (bool wordStart : {true, false}) {
            for (qsizetype i = 0; i < plain.size(); ++i) {
                const bool atStart = i == 0 || !plain[i - 1].isLetterOrNumber();
                // A letter right after an '&' is the second half of an escaped "&&" and is
                // skipped. Example: "Save File" with key 'f' becomes "Save &File" on the first
                // pass, which only considers word starts.
                if (plain[i].toUpper() == k.toUpper() && (i == 0 || plain[i - 1] != u'&') && (atStart || !wordStart))
                    return plain.insert(i, u'&');
            }
        }
    }
    // Blank text is returned unchanged. Otherwise the suffix is appended, for example "Load" with
    // key 'x' becomes "Load(&X)".
    return plain.trimmed().isEmpty() ? plain : plain + QStringLiteral("(&") + k.toUpper() + u')';
}

void markMnemonics(std::span<const ButtonKey> buttons)
{
    // The existing text is read back, so calling this again on the same buttons replaces the
    // mnemonic instead of adding a second one.
    for (const ButtonKey& b : buttons)
        b.button->setText(withMnemonic(b.button->text(), b.key));
}

void markMnemonics(std::span<const ActionKey> actions)
{
    for (const ActionKey& a : actions)
        a.action->setText(withMnemonic(a.action->text(), a.key));
}

} // namespace bw::app
